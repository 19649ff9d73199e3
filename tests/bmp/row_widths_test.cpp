// Every row width from 1 to 70 pixels at each fast-path depth. The row loops convert blocks of 4
// and 16 pixels with vector instructions and finish with a scalar tail, so widths around those
// block sizes are where an off-by-one would hide. Expected pixels are read off the bytes one pixel
// at a time, the plain way.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/bmp/bmp_fixture.h"
#include "toolkit/bmp/bmp_decoder.h"

namespace {

using bmp_test::BmpLayout;
using bmp_test::Bytes;
using toolkit::RGB;
using toolkit::TColor;

// Decodes pictures made of random bytes and checks each pixel against a simple per-depth lambda
// that reads the same stored bytes. One test body serves all depths: it builds three rows, pads
// them into the file, decodes it and maps stored rows back to picture rows before comparing. The
// generator is seeded from the depth alone, so a failure repeats on the next run, and the three
// 32-bit cases decode identical bytes under different channel layouts.
constexpr int kHeight = 3;

// The pixel function is the reference reading. It receives the row without padding and must not
// share code with the decoder, or both could be wrong together.
struct DepthCase {
  std::string name;
  std::uint16_t bits;
  std::uint32_t compression;
  std::optional<std::array<std::uint32_t, 3>> masks;
  // The colour of pixel x in a stored row, given the palette.
  std::function<TColor(const Bytes& row, int x, const std::vector<TColor>& palette)> pixel;
};

// Masks apply to a little-endian integer, so mask 0x0000FF00 selects byte 1; that is why
// Xrgb32Masks reads red, green and blue from bytes 1, 2 and 3. For 1-bit rows, x = 9 reads bit 6
// of byte 1.
const DepthCase kDepths[] = {
    {"Bgr24", 24, bmp_test::kBiRgb, std::nullopt,
     [](const Bytes& r, int x, const auto&) { return RGB(r[3 * x + 2], r[3 * x + 1], r[3 * x]); }},
    {"Bgrx32", 32, bmp_test::kBiRgb, std::nullopt,
     [](const Bytes& r, int x, const auto&) { return RGB(r[4 * x + 2], r[4 * x + 1], r[4 * x]); }},
    {"Rgbx32Masks", 32, bmp_test::kBiBitfields,
     std::array<std::uint32_t, 3>{0x000000FF, 0x0000FF00, 0x00FF0000},
     [](const Bytes& r, int x, const auto&) { return RGB(r[4 * x], r[4 * x + 1], r[4 * x + 2]); }},
    {"Xrgb32Masks", 32, bmp_test::kBiBitfields,
     std::array<std::uint32_t, 3>{0x0000FF00, 0x00FF0000, 0xFF000000},
     [](const Bytes& r, int x, const auto&) {
       return RGB(r[4 * x + 1], r[4 * x + 2], r[4 * x + 3]);
     }},
    {"Indexed8", 8, bmp_test::kBiRgb, std::nullopt,
     [](const Bytes& r, int x, const auto& p) { return p[r[x]]; }},
    {"Indexed4", 4, bmp_test::kBiRgb, std::nullopt,
     [](const Bytes& r, int x, const auto& p) { return p[(r[x / 2] >> (x % 2 ? 0 : 4)) & 15]; }},
    {"Indexed1", 1, bmp_test::kBiRgb, std::nullopt,
     [](const Bytes& r, int x, const auto& p) { return p[(r[x / 8] >> (7 - x % 8)) & 1]; }},
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class RowWidths : public testing::TestWithParam<DepthCase> {};

TEST_P(RowWidths, EveryWidthMatchesAPixelByPixelReading) {
  const DepthCase& c = GetParam();
  std::mt19937 random(static_cast<unsigned>(c.bits) * 7919u);
  std::vector<TColor> palette;
  if (c.bits <= 8) {
    // The palette is full, so any random index has an entry. Masking clears the top byte, which
    // decoded colours leave at zero.
    for (int i = 0; i < (1 << c.bits); ++i) palette.push_back(random() & 0xFFFFFF);
  }
  for (const bool top_down : {false, true}) {
    for (int width = 1; width <= 70; ++width) {
      // Rounds up to whole bytes: 11 pixels at 1 bit take (11 + 7) / 8 = 2 bytes.
      const std::size_t row_bytes = (static_cast<std::size_t>(width) * c.bits + 7) / 8;
      std::vector<Bytes> rows(kHeight, Bytes(row_bytes));
      BmpLayout s;
      s.width = width;
      s.height = top_down ? -kHeight : kHeight;
      s.bits = c.bits;
      s.compression = c.compression;
      s.masks = c.masks;
      s.palette = palette;
      for (Bytes& row : rows) {
        for (std::uint8_t& b : row) b = static_cast<std::uint8_t>(random());
        s.pixels.insert(s.pixels.end(), row.begin(), row.end());
        // The outer % 4 keeps an already aligned row from gaining four bytes: 6 bytes get 2 more,
        // 8 get none.
        s.pixels.resize(s.pixels.size() + (4 - row_bytes % 4) % 4, 0xEE);  // padding is ignored
      }

      const toolkit::Pixmap out = bmp_test::Decoded(bmp_test::BuildBmp(s));
      ASSERT_EQ(out.Width(), width);
      ASSERT_EQ(out.Height(), kHeight);
      for (int stored = 0; stored < kHeight; ++stored) {
        // In a bottom-up file stored row 0 is the lowest, so it is compared at y = 2.
        const int y = top_down ? stored : kHeight - 1 - stored;
        for (int x = 0; x < width; ++x) {
          ASSERT_EQ(out.At(x, y), c.pixel(rows[stored], x, palette))
              << "width " << width << ", pixel (" << x << ", " << y << ")"
              << (top_down ? ", top-down" : "");
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, RowWidths, testing::ValuesIn(kDepths),
                         [](const auto& test) { return test.param.name; });

}  // namespace
