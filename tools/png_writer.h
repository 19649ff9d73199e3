#pragma once

#include <string>

#include "toolkit/core/pixmap.h"

namespace tools {

// Writes the pixels as an 8-bit RGB PNG to the descriptor. Throws std::system_error when writing
// fails, std::runtime_error when libpng does.
void WritePng(const toolkit::Pixmap& pixels, int fd);

// Writes the pixels as PNG in place of the regular file `path`, or as a new file, whole or not at
// all (see ReplaceOutput). Throws OutputError.
void WritePng(const toolkit::Pixmap& pixels, const std::string& path);

}  // namespace tools
