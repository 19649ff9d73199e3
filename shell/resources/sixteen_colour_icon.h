#pragma once
// Writes a picture as a Windows icon file (.ico) in the 16-colour format the Windows programs
// carry as their main icon, so that the icon resource is made from the same picture as the X11
// window icon and the desktop theme's PNG.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "toolkit/core/pixmap.h"

namespace shell {

class IconError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One image, 4 bits per pixel. The palette holds the picture's own colours in the order they
// first appear (rows top-down, each left to right), padded with black to its 16 entries, so no
// pixel changes colour; the mask leaves every pixel opaque. Throws IconError when the picture has
// more than 16 colours or a side outside 1..256.
std::vector<std::uint8_t> SixteenColourIcon(const toolkit::Pixmap& picture);

}  // namespace shell
