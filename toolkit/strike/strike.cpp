#include "toolkit/strike/strike.h"

#include <algorithm>

namespace toolkit {

const StrikeGlyph& Strike::Glyph(char32_t code_point) const {
  const auto found = std::lower_bound(
      glyphs.begin(), glyphs.end(), code_point,
      [](const StrikeGlyph& glyph, char32_t wanted) { return glyph.code_point < wanted; });
  return found != glyphs.end() && found->code_point == code_point ? *found : missing;
}

bool Strike::Ink(const StrikeGlyph& glyph, int x, int y) const {
  const int pitch = (glyph.width + 7) / 8;
  const std::uint8_t row_byte = bits[glyph.bits + static_cast<std::size_t>(y * pitch + x / 8)];
  return (row_byte & (0x80 >> (x % 8))) != 0;
}

std::vector<InkRun> Strike::Runs(const StrikeGlyph& glyph) const {
  std::vector<InkRun> runs;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width;) {
      if (!Ink(glyph, x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < glyph.width && Ink(glyph, x, y)) ++x;
      runs.push_back({start, y, x - start});
    }
  }
  return runs;
}

}  // namespace toolkit
