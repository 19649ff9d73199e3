#pragma once
// A picture written as a PNG file by the rules of vorlenta-render's output: whole or not at all,
// and only in place of a regular file (see output_file.h).

#include <string>

#include "toolkit/core/pixmap.h"

namespace tools {

// Writes the pixels as PNG in place of the regular file `out`, or as a new file; never over
// `photo`, the photograph a run reads (empty: there is none). Throws OutputError.
void WritePngFile(const toolkit::Pixmap& pixels, const std::string& out,
                  const std::string& photo = "");

}  // namespace tools
