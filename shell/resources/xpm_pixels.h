#pragma once
// Reads the programs' icon data, kept as XPM (a picture written as C source, so the programs carry
// it compiled in), into pixels, so that the icon the programs give the toolkit and the icon files
// other places want (the desktop theme's PNG, the Windows icon) are all that one picture.

#include <stdexcept>

#include "toolkit/core/pixmap.h"

namespace shell {

class XpmError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `xpm` is the array an XPM file declares. Only what our icon uses is read: one character per
// pixel and colours written as #RRGGBB. Throws XpmError on anything else.
toolkit::Pixmap XpmPixels(const char* const* xpm);

}  // namespace shell
