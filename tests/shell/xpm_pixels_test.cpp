#include "shell/resources/xpm_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/resources/main_icon.h"

namespace shell {
namespace {

using toolkit::RGB;

TEST(XpmPixelsTest, ReadsEachPixelThroughItsKey) {
  const char* const xpm[] = {"3 2 2 1", "a c #FF8000", "b c #0010FE", "aba", "bba"};
  const toolkit::Pixmap pixels = XpmPixels(xpm);
  ASSERT_EQ(pixels.Width(), 3);
  ASSERT_EQ(pixels.Height(), 2);
  const toolkit::TColor a = RGB(0xFF, 0x80, 0x00);
  const toolkit::TColor b = RGB(0x00, 0x10, 0xFE);
  EXPECT_EQ(pixels.Row(0)[0], a);
  EXPECT_EQ(pixels.Row(0)[1], b);
  EXPECT_EQ(pixels.Row(0)[2], a);
  EXPECT_EQ(pixels.Row(1)[0], b);
  EXPECT_EQ(pixels.Row(1)[2], a);
}

TEST(XpmPixelsTest, RefusesWhatItDoesNotRead) {
  const std::vector<std::vector<const char*>> cases = {
      {"2 1 1 2", "aa c #000000", "aaaa"},  // two characters per pixel
      {"2 1 1 1", "a c None", "aa"},        // transparency
      {"2 1 1 1", "a c red", "aa"},         // a colour by name
      {"2 1 1 1", "a c #00000", "aa"},      // a short colour
      {"2 1 1 1", "a c #000000", "a"},      // a short row
      {"2 1 1 1", "a c #000000", "ab"},     // an undeclared key
      {"0 1 1 1", "a c #000000", ""},       // no width
  };
  for (const auto& xpm : cases) {
    EXPECT_THROW(XpmPixels(xpm.data()), XpmError) << xpm[0] << " / " << xpm[1] << " / " << xpm[2];
  }
}

// The icon files made at build time come from this data: it must stay within what the desktop's
// 32 x 32, 16-colour icon format holds.
TEST(XpmPixelsTest, MainIconIs32By32InAtMost16Colours) {
  const toolkit::Pixmap icon = XpmPixels(kMainIcon);
  EXPECT_EQ(icon.Width(), 32);
  EXPECT_EQ(icon.Height(), 32);
  std::vector<toolkit::TColor> seen;
  for (int y = 0; y < icon.Height(); ++y) {
    for (int x = 0; x < icon.Width(); ++x) {
      if (std::find(seen.begin(), seen.end(), icon.Row(y)[x]) == seen.end()) {
        seen.push_back(icon.Row(y)[x]);
      }
    }
  }
  EXPECT_LE(seen.size(), 16u);
}

}  // namespace
}  // namespace shell
