#include "tools/png_file.h"

#include "toolkit/png/png_writer.h"
#include "tools/output_file.h"

namespace tools {

void WritePngFile(const toolkit::Pixmap& pixels, const std::string& out, const std::string& photo) {
  ReplaceOutput(out, photo, [&](int fd) { png::Write(pixels, fd); });
}

}  // namespace tools
