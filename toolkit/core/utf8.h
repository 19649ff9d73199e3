#pragma once
// Texts are UTF-8 everywhere in the toolkit. Every device that draws glyphs itself decodes them
// here, so that a malformed sequence comes out as the same glyph on every platform.

#include <cstddef>
#include <string_view>

namespace toolkit {

// Decodes the code point at i and advances i past it; a malformed sequence yields U+FFFD.
inline char32_t NextCodePoint(std::string_view s, std::size_t& i) {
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

}  // namespace toolkit
