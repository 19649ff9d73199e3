#pragma once
// The programs' main icon, 32 × 32 in 16 colours: the montage's nested frames around a photograph.
// The same picture is installed for the desktop from vorlenta.xpm.

namespace shell {

extern const char* const* const kMainIcon;

}  // namespace shell
