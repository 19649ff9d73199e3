#include "shell/resources/sixteen_colour_icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace shell {
namespace {

using toolkit::RGB;

std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return bytes.at(offset) | bytes.at(offset + 1) << 8 | bytes.at(offset + 2) << 16 |
         static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24;
}

// 3 × 2 is narrower than a padded row, so padding and the order of rows and nibbles all show.
TEST(SixteenColourIconTest, WritesPaletteRowsAndMaskOfASmallPicture) {
  const toolkit::TColor red = RGB(0xC8, 0x14, 0x14);
  const toolkit::TColor blue = RGB(0x28, 0xA7, 0xFF);
  const toolkit::TColor white = RGB(0xFF, 0xFF, 0xFF);
  toolkit::Pixmap picture(3, 2);
  picture.Row(0)[0] = red;
  picture.Row(0)[1] = blue;
  picture.Row(0)[2] = red;
  picture.Row(1)[0] = white;
  picture.Row(1)[1] = white;
  picture.Row(1)[2] = blue;

  const std::vector<std::uint8_t> icon = SixteenColourIcon(picture);
  // clang-format off
  const std::vector<std::uint8_t> directory = {
      0, 0, 1, 0, 1, 0,                    // ICONDIR: one icon
      3, 2, 16, 0, 1, 0, 4, 0,             // 3 × 2, 16 colours, 1 plane, 4 bits
      40 + 64 + 16, 0, 0, 0, 22, 0, 0, 0,  // the image's size and where it starts
  };
  // clang-format on
  ASSERT_EQ(icon.size(), 22u + 40 + 64 + 16);
  EXPECT_EQ(std::vector<std::uint8_t>(icon.begin(), icon.begin() + 22), directory);

  const std::size_t header = 22;
  EXPECT_EQ(U32(icon, header), 40u);
  EXPECT_EQ(U32(icon, header + 4), 3u);
  EXPECT_EQ(U32(icon, header + 8), 4u);            // the colour bitmap and the mask together
  EXPECT_EQ(U32(icon, header + 12), 0x00040001u);  // 1 plane, 4 bits per pixel
  EXPECT_EQ(U32(icon, header + 20), 16u);          // the two bitmaps' bytes

  // The picture's colours in order of first appearance, each 0x00RRGGBB once read; then black.
  const std::size_t palette = header + 40;
  const std::vector<std::uint32_t> expected_palette = {0x00C81414, 0x0028A7FF, 0x00FFFFFF};
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(U32(icon, palette + 4 * i), i < 3 ? expected_palette[i] : 0u) << "entry " << i;
  }

  // clang-format off
  const std::vector<std::uint8_t> bitmaps = {
      0x22, 0x10, 0, 0,  // bottom row first: white white blue
      0x01, 0x00, 0, 0,  // red blue red
      0, 0, 0, 0,        // the mask: every pixel opaque
      0, 0, 0, 0,
  };
  // clang-format on
  EXPECT_EQ(std::vector<std::uint8_t>(icon.begin() + palette + 64, icon.end()), bitmaps);
}

TEST(SixteenColourIconTest, RefusesWhatTheFormatCannotHold) {
  toolkit::Pixmap seventeen(17, 1);
  for (int x = 0; x < 17; ++x) seventeen.Row(0)[x] = RGB(static_cast<std::uint8_t>(x), 0, 0);
  toolkit::Pixmap sixteen(16, 1);
  for (int x = 0; x < 16; ++x) sixteen.Row(0)[x] = RGB(static_cast<std::uint8_t>(x), 0, 0);

  EXPECT_THROW(SixteenColourIcon(seventeen), IconError);
  EXPECT_NO_THROW(SixteenColourIcon(sixteen));
  EXPECT_THROW(SixteenColourIcon(toolkit::Pixmap(257, 1)), IconError);
  EXPECT_THROW(SixteenColourIcon(toolkit::Pixmap(1, 257)), IconError);
  EXPECT_THROW(SixteenColourIcon(toolkit::Pixmap()), IconError);
  // The directory writes a side of 256 as 0.
  const std::vector<std::uint8_t> largest = SixteenColourIcon(toolkit::Pixmap(256, 256));
  EXPECT_EQ(largest.at(6), 0);
  EXPECT_EQ(largest.at(7), 0);
}

}  // namespace
}  // namespace shell
