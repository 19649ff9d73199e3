#pragma once
// The PNG writer: pixels in, PNG bytes out. It writes to a descriptor because its users (the
// renderer, the icon theme's build step, the tests' pictures) each decide where the bytes go and
// what a failed write leaves behind.

#include "toolkit/core/pixmap.h"

namespace png {

// Writes the pixels as an 8-bit RGB PNG to the descriptor. Throws std::system_error when writing
// fails, std::runtime_error when libpng does.
void Write(const toolkit::Pixmap& pixels, int fd);

}  // namespace png
