#pragma once
// The programs' main icon, 32 × 32 in 16 colours: the montage's nested frames around a photograph.
// The desktop theme's PNG is made from the same data at build time (icon_png).

namespace shell {

extern const char* const* const kMainIcon;

}  // namespace shell
