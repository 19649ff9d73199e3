#pragma once
// The form's face, MS Sans Serif at 8 points, as the Linux raster draws it: the 13-pixel strike of
// fonts-wine's sserife.fon, read at build time (CMakeLists.txt) and compiled in, since a browser
// has neither the file nor FreeType. The canvas draws every text in it: the programs name no other
// face.

#include "toolkit/strike/strike.h"

namespace toolkit {

extern const Strike kFormStrike;

}  // namespace toolkit
