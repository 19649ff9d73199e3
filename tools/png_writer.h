#pragma once

#include <string>

#include "toolkit/pixmap.h"

namespace tools {

// Writes the pixels as an 8-bit RGB PNG. The file appears whole or not at all: it is written
// beside the target and renamed into place. Throws std::runtime_error on failure.
void WritePng(const toolkit::Pixmap& pixels, const std::string& path);

}  // namespace tools
