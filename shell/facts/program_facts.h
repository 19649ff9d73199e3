#pragma once
// What shell/program.h says of one program, or of all of them, as CMake variables. The build
// configures each program's manual page and desktop entry, and the editions' papers, with them, so
// that none writes it a second time.

#include <span>
#include <string>

#include "shell/program.h"

namespace shell {

// A CMake script of set() commands:
//   PROGRAM_NAME, PROGRAM_CAPTION, PROGRAM_STOP_ROW,
//   PHOTO_FILE_NAME                                          plain text, for any file
//   MAN_TITLE, MAN_CAPTION, MAN_VARIANT, MAN_OPEN_ERROR,
//   MAN_INVALID_GRAPHIC, MAN_OUT_OF_MEMORY, MAN_SEE_ALSO      groff source, for the manual page
// The messages are the ones the program's errors show (toolkit/message_wording.h), as its error
// box words them.
std::string ProgramFacts(const Program& program);

// What the papers of an edition of `programs` (README, copyright, installer, index page) name, as
// a CMake script of set() commands, plain text all:
//   PROGRAMS                        the programs' names, a CMake list in the order given
//   PROGRAM_CAPTION, STOP_ROW,      what they share: the papers speak of one stop row, so
//   PHOTO_FILE_NAME                 programs that stop at different rows are refused
//   PROGRAM_<name>_FIXED_AREA       "W x H", the area its montage is laid out for, or empty
//   PROGRAM_<name>_PAUSE_STEPS      the pause between its stamps, in counting steps
std::string EditionFacts(std::span<const Program* const> programs);

}  // namespace shell
