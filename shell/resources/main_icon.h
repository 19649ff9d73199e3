#pragma once
// The programs' main icon, 32 × 32 in 16 colours: the montage's nested frames around a photograph.
// The desktop theme's PNG is made from the same data at build time (icon_png).

#include "toolkit/core/pixmap.h"

namespace shell {

// The icon as an XPM file declares it.
extern const char* const* const kMainIcon;

// Its pixels, as the programs hand the icon to the toolkit.
toolkit::Pixmap MainIcon();

}  // namespace shell
