#include "toolkit/strike/strike_text.h"

namespace toolkit {

namespace {

// Decodes one code point and advances i as the raster's text does, so that a malformed sequence
// (U+FFFD, the strike's default glyph) comes out the same on every platform.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + extra > s.size()) return U'\uFFFD';
  char32_t code_point = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if ((byte(i) & 0xC0) != 0x80) return U'\uFFFD';
    code_point = code_point << 6 | (byte(i++) & 0x3F);
  }
  return code_point;
}

}  // namespace

TSize StrikeExtent(const Strike& strike, std::string_view utf8) {
  int width = 0;
  for (std::size_t i = 0; i < utf8.size();) width += strike.Glyph(NextCodePoint(utf8, i)).advance;
  return {width, strike.height};
}

std::vector<InkRun> StrikeInk(const Strike& strike, std::string_view utf8) {
  std::vector<InkRun> runs;
  int pen = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const StrikeGlyph& glyph = strike.Glyph(NextCodePoint(utf8, i));
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width;) {
        if (!strike.Ink(glyph, x, y)) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < glyph.width && strike.Ink(glyph, x, y)) ++x;
        runs.push_back({pen + glyph.left + start, glyph.top + y, x - start});
      }
    }
    pen += glyph.advance;
  }
  return runs;
}

}  // namespace toolkit
