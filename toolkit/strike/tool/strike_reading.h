#pragma once
// A bitmap face's strike as FreeType reads it from the face's file, every glyph the raster could
// draw from it, for the files written from it at build time.

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/strike/strike.h"

namespace strike_tool {

struct ReadStrike {
  std::string family;
  std::string copyright;  // the face's own line, as its file has it
  int height = 0;
  int ascent = 0;
  int em = 0;  // the character height: the cell less its internal leading, as Windows sizes a font
  std::vector<toolkit::StrikeGlyph> glyphs;  // by code point
  toolkit::StrikeGlyph missing{};
  std::vector<std::uint8_t> bits;

  // A view of it, as the program's table has it.
  toolkit::Strike View() const { return {height, ascent, glyphs, missing, bits}; }
};

// The strike of `file` the raster draws a font of `height` with (named_face.h's FindStrike), with
// the Unicode code points the raster finds a glyph for, each with that glyph.
ReadStrike ReadStrikeOf(const std::string& file, int height);

}  // namespace strike_tool
