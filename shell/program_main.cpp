// Each program's entry, written once: its window unit (image5.cpp or image4.cpp, which the build
// links with it) started as program.h describes the program. The build names the program,
// VORLENTA_PROGRAM_NAME, by its target's name, and the compiler finds it in shell::kPrograms, so a
// name program.h does not describe stops the build.

#include <string_view>

#include "shell/form1.h"
#include "shell/program.h"
#include "shell/resources/main_icon.h"
#include "toolkit/forms/application.h"

namespace {

consteval const shell::Program& Described(std::string_view name) {
  for (const shell::Program* program : shell::kPrograms) {
    if (program->name == name) return *program;
  }
  throw "VORLENTA_PROGRAM_NAME is no program shell/program.h describes";
}

constexpr const shell::Program& kProgram = Described(VORLENTA_PROGRAM_NAME);

}  // namespace

using toolkit::Application;

int main() {
  Application.StartUp({.icon = shell::MainIcon(),
                       .look = kProgram.look,
                       .name = kProgram.name,
                       .stop_row = kProgram.variant.stop_row});
  Application.Initialize();
  Application.CreateForm(Form1);
  Application.Run();
  return 0;
}
