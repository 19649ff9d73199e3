#include "tests/e2e/file_changes.h"

#include <fstream>
#include <stdexcept>

namespace e2e {

namespace {

// Reading is what a program may do freely; these are the open flags that may change a file.
constexpr const char* kChangingOpenFlags[] = {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC",
                                              "O_TMPFILE"};

}  // namespace

std::vector<std::string> TracedBy(const std::filesystem::path& log) {
  return {"strace", "-f", "-qq", "-e", "signal=none",
          // Each call with an "at" twin is named twice: either may be the one a library uses.
          "-e",
          "trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,"
          "symlink,symlinkat,unlink,unlinkat",
          "-o", log.string()};
}

std::vector<std::string> TracedCalls(const std::filesystem::path& log) {
  std::ifstream in(log);
  if (!in) throw std::runtime_error("no strace log at " + log.string());
  std::vector<std::string> calls;
  for (std::string line; std::getline(in, line);) calls.push_back(line);
  return calls;
}

bool ChangesAFile(const std::string& call) {
  std::size_t at = call.find_first_not_of("0123456789 ");  // -f puts the thread's id first
  if (at == std::string::npos) return false;
  // A call another thread interrupted is logged twice: first with its arguments, then as
  // "<... openat resumed>" with its result only. The first line is the one judged.
  if (call.compare(at, 4, "<...") == 0) return false;
  const std::string name = call.substr(at, call.find('(', at) - at);
  if (!name.starts_with("open")) return true;
  for (const char* flag : kChangingOpenFlags) {
    if (call.find(flag) != std::string::npos) return true;
  }
  return false;
}

}  // namespace e2e
