#pragma once
// A bitmap face's strike carried in the program: its glyphs as 1-bit rows, read from the face's
// file when the program is built (tool/), so that a platform without the file, or without FreeType,
// draws the very pixels the raster draws from it. The tables themselves are generated sources.

#include <cstdint>
#include <span>
#include <vector>

namespace toolkit {

struct StrikeGlyph {
  char32_t code_point;
  std::int16_t advance;
  // The ink's box: from the pen across, from the cell's top down.
  std::int16_t left;
  std::int16_t top;
  std::int16_t width;
  std::int16_t height;
  // Where its rows start in Strike::bits: (width + 7) / 8 bytes a row, the leftmost pixel in the
  // top bit, as FreeType renders a 1-bit glyph.
  std::uint32_t bits;
};

// A row's stretch of set pixels: where it starts, counted from the top-left corner of what holds it
// (a glyph's ink box, a text's cell), and how many pixels it covers.
struct InkRun {
  std::int32_t x;
  std::int32_t y;
  std::int32_t width;
  friend bool operator==(const InkRun&, const InkRun&) = default;
};

struct Strike {
  // The cell's height, internal leading included, and its baseline, from its top.
  int height;
  int ascent;
  // Ordered by code point; a character missing from them draws `missing`, the strike's default
  // glyph, as FreeType gives it for a code the strike lacks.
  std::span<const StrikeGlyph> glyphs;
  StrikeGlyph missing;
  std::span<const std::uint8_t> bits;

  const StrikeGlyph& Glyph(char32_t code_point) const;
  bool Ink(const StrikeGlyph& glyph, int x, int y) const;
  // The glyph's set pixels as runs from its ink box's corner, row by row, each row left to right.
  std::vector<InkRun> Runs(const StrikeGlyph& glyph) const;
};

}  // namespace toolkit
