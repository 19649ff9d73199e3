#pragma once
// Reads the programs' icon data, kept as XPM (the form the window system takes an icon in), into
// pixels, so that the icon files other places want (the desktop theme's PNG) are made from that
// one picture at build time.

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
