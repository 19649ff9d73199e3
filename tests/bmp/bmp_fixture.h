#pragma once
// Writes small BMP files in memory, field by field, so a test shows exactly which bytes it feeds
// the reader. Nothing here validates: tests build broken files on purpose. Every test folder that
// needs a bitmap, the end-to-end tests included, writes it here, and so does the decoder's
// benchmark.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "toolkit/bmp/bmp_decoder.h"
#include "toolkit/core/color.h"
#include "toolkit/core/pixmap.h"

namespace bmp_test {

using Bytes = std::vector<std::uint8_t>;

// Palette colours the fixtures use; index 0 gets a colour of its own so that pixels an RLE stream
// skips are visible, and K is what an index past the palette must decode to.
inline constexpr toolkit::TColor Z = toolkit::RGB(9, 9, 9);
inline constexpr toolkit::TColor A = toolkit::RGB(255, 0, 0);
inline constexpr toolkit::TColor B = toolkit::RGB(0, 255, 0);
inline constexpr toolkit::TColor C = toolkit::RGB(0, 0, 255);
inline constexpr toolkit::TColor K = toolkit::RGB(0, 0, 0);
inline constexpr toolkit::TColor W = toolkit::RGB(255, 255, 255);

inline constexpr std::uint32_t kBiRgb = 0;
inline constexpr std::uint32_t kBiRle8 = 1;
inline constexpr std::uint32_t kBiRle4 = 2;
inline constexpr std::uint32_t kBiBitfields = 3;

struct BmpLayout {
  std::int32_t width = 1;
  std::int32_t height = 1;
  std::uint16_t bits = 24;
  std::uint32_t compression = kBiRgb;
  std::uint32_t header_bytes = 40;  // 12 writes a core header
  std::uint16_t planes = 1;
  std::uint32_t colors_used = 0;
  std::vector<toolkit::TColor> palette;               // written as-is, 3 or 4 bytes per entry
  std::optional<std::array<std::uint32_t, 3>> masks;  // red, green, blue at offset 54
  std::optional<std::uint32_t> pixel_offset;  // default: after the palette; earlier cuts it there
  Bytes pixels;                               // exactly as stored
};

inline void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  if (b.size() < at + 2) b.resize(at + 2);
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

inline Bytes BuildBmp(const BmpLayout& s) {
  Bytes b(14 + s.header_bytes, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 14, s.header_bytes);
  if (s.header_bytes == 12) {
    Put16(b, 18, static_cast<std::uint32_t>(s.width));
    Put16(b, 20, static_cast<std::uint32_t>(s.height));
    Put16(b, 22, s.planes);
    Put16(b, 24, s.bits);
  } else {
    Put32(b, 18, static_cast<std::uint32_t>(s.width));
    Put32(b, 22, static_cast<std::uint32_t>(s.height));
    Put16(b, 26, s.planes);
    Put16(b, 28, s.bits);
    Put32(b, 30, s.compression);
    Put32(b, 46, s.colors_used);
  }
  if (s.masks) {
    for (int i = 0; i < 3; ++i) Put32(b, 54 + 4 * static_cast<std::size_t>(i), (*s.masks)[i]);
  }
  for (const toolkit::TColor c : s.palette) {
    b.insert(b.end(), {toolkit::GetBValue(c), toolkit::GetGValue(c), toolkit::GetRValue(c)});
    if (s.header_bytes != 12) b.push_back(0);
  }
  const std::size_t offset = s.pixel_offset.value_or(b.size());
  if (b.size() < offset) b.resize(offset, 0);
  Put32(b, 10, static_cast<std::uint32_t>(offset));
  b.resize(offset);
  b.insert(b.end(), s.pixels.begin(), s.pixels.end());
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  return b;
}

// Pads the last of the stored rows in `rows`, all before it padded already, with zeros to the
// 4-byte boundary the format requires.
inline void PadRow(Bytes& rows) { rows.resize(rows.size() + (4 - rows.size() % 4) % 4, 0); }

// Stored rows, each padded.
inline Bytes PaddedRows(std::initializer_list<Bytes> rows) {
  Bytes out;
  for (const Bytes& row : rows) {
    out.insert(out.end(), row.begin(), row.end());
    PadRow(out);
  }
  return out;
}

// A 24-bit picture of one colour, as the end-to-end tests give the programs to stamp.
inline Bytes SolidBmp(std::int32_t width, std::int32_t height, toolkit::TColor color) {
  BmpLayout layout;
  layout.width = width;
  layout.height = height;
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      layout.pixels.insert(
          layout.pixels.end(),
          {toolkit::GetBValue(color), toolkit::GetGValue(color), toolkit::GetRValue(color)});
    }
    PadRow(layout.pixels);
  }
  return BuildBmp(layout);
}

inline toolkit::Pixmap Decoded(std::span<const std::uint8_t> file) {
  toolkit::Pixmap out;
  bmp::Decode(file, out);
  return out;
}

// The picture's pixels, top row first, for whole-picture comparisons that print on failure.
inline std::vector<toolkit::TColor> PixelsOf(const toolkit::Pixmap& p) {
  const auto pixels = p.Pixels();
  return {pixels.begin(), pixels.end()};
}

}  // namespace bmp_test
