// strike_tool FACE_FILE HEIGHT TABLE_NAME TABLE.cpp [WEB_FONT.ttf]
// Writes the strike of the bitmap face FACE_FILE that the raster draws a font of HEIGHT with (as
// a Windows font request has it: negative for the character height) as a C++ table named
// TABLE_NAME, for a platform that draws it without the file, and as a TrueType font of its pixels
// for a browser page's own text.

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/strike/tool/strike_reading.h"
#include "toolkit/strike/tool/table_writer.h"
#include "toolkit/strike/tool/web_font_writer.h"

namespace {

// Written whole or not at all: a build stopped half-way leaves no half a table to compile.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, path);
}

int Height(std::string_view text) {
  int height = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), height);
  if (error != std::errc() || end != text.data() + text.size() || height == 0) {
    throw std::runtime_error("the height " + std::string(text) + " is not a font height");
  }
  return height;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr,
                 "usage: strike_tool FACE_FILE HEIGHT TABLE_NAME TABLE.cpp [WEB_FONT.ttf]\n");
    return 2;
  }
  try {
    const std::string face_file = argv[1];
    const strike_tool::ReadStrike strike = strike_tool::ReadStrikeOf(face_file, Height(argv[2]));
    std::ostringstream table;
    // The file's name, not its folder: the table is the same wherever the face is installed.
    strike_tool::WriteTable(table, strike, argv[3],
                            std::filesystem::path(face_file).filename().string());
    WriteFile(argv[4], table.str());
    if (argc == 6) WriteFile(argv[5], strike_tool::WebFont(strike));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "strike_tool: %s\n", e.what());
    return 1;
  }
  return 0;
}
