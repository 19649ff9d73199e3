// Prints what shell/program.h says of one program, as CMake set() commands, for the build to
// configure the program's manual page and desktop entry with, or with --edition what it says of
// them all, for the editions' papers:
//   program_facts PROGRAM|--edition BUILT...
// BUILT are all the programs the build makes, which must be exactly those program.h describes:
// the build and the description cannot name different programs.

#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>

#include "shell/facts/program_facts.h"
#include "shell/program.h"

namespace {

const shell::Program& Described(const std::string& name) {
  for (const shell::Program* program : shell::kPrograms) {
    if (program->name == name) return *program;
  }
  throw std::invalid_argument(name + " is no program shell/program.h describes");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: program_facts PROGRAM|--edition BUILT...\n", stderr);
    return 2;
  }
  try {
    const std::set<std::string> built(argv + 2, argv + argc);
    for (const std::string& name : built) Described(name);
    const std::string asked = argv[1];
    const bool edition = asked == "--edition";
    if (built.size() != shell::kPrograms.size() || (!edition && !built.contains(asked))) {
      throw std::invalid_argument("the build makes other programs than shell/program.h describes");
    }
    const std::string facts =
        edition ? shell::EditionFacts(shell::kPrograms) : shell::ProgramFacts(Described(asked));
    if (std::fwrite(facts.data(), 1, facts.size(), stdout) != facts.size() ||
        std::fflush(stdout) != 0) {
      throw std::runtime_error("cannot write the facts");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "program_facts: %s\n", e.what());
    return 1;
  }
  return 0;
}
