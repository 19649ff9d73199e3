#pragma once
// What shell/program.h says of one program, as CMake variables. The build configures each
// program's manual page and desktop entry with them, so that neither writes it a second time.

#include <string>

#include "shell/program.h"

namespace shell {

// A CMake script of set() commands:
//   PROGRAM_NAME, PROGRAM_CAPTION, PROGRAM_STOP_ROW          plain text, for any file
//   MAN_TITLE, MAN_CAPTION, MAN_VARIANT, MAN_OPEN_ERROR,
//   MAN_INVALID_GRAPHIC, MAN_OUT_OF_MEMORY, MAN_SEE_ALSO      groff source, for the manual page
// The messages are the ones the program's errors show (toolkit/message_wording.h), as its error
// box words them.
std::string ProgramFacts(const Program& program);

}  // namespace shell
