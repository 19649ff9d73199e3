#include "toolkit/raster/font_face.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/face/strike_reference.h"
#include "tests/toolkit/device_cases.h"
#include "toolkit/raster/surface.h"

namespace toolkit {
namespace {

using face_reference::kInk;
using face_reference::kPaper;

// The face's pixels for `text` with the cell's top-left corner at (pad, pad).
Surface Drawn(FontFace& face, const std::string& text, int pad = 3) {
  const TSize cell = face.Extent(text);
  Surface surface(cell.cx + 2 * pad, cell.cy + 2 * pad, kPaper);
  face.Draw(surface, pad, pad, text, kInk);
  return surface;
}

TEST(FormFaceTest, DrawsTheThirteenPixelStrikeOfItsFile) {
  FontFace face("MS Sans Serif", -11);
  for (const char* text : {"qo", "Start", "OK", "Impossible d'ouvrir"}) {
    const Pixmap expected = face_reference::StrikeCell(text);
    ASSERT_EQ(face.Extent(text), (TSize{expected.Width(), expected.Height()})) << text;
    const int pad = 3;
    const Surface seen = Drawn(face, text, pad);
    for (int y = 0; y < seen.Height(); ++y) {
      for (int x = 0; x < seen.Width(); ++x) {
        const bool in_cell =
            x >= pad && x < pad + expected.Width() && y >= pad && y < pad + expected.Height();
        const TColor want = in_cell ? expected.At(x - pad, y - pad) : kPaper;
        ASSERT_EQ(seen.At(x, y), want) << text << " at " << x << "," << y;
      }
    }
  }
}

struct HeightCase {
  const char* name;
  int height;  // as a Windows font request has it
  int cell;    // the cell drawn
};

// The strikes are 13, 16 and 20 pixels with 2, 3 and 4 of internal leading; other heights take the
// nearest strike, the smaller on a tie.
constexpr HeightCase kHeightCases[] = {
    {"EightPoints", -11, 13}, {"TenPoints", -13, 16}, {"TwelvePoints", -16, 20},
    {"CellThirteen", 13, 13}, {"CellTwenty", 20, 20}, {"Tiny", -4, 13},
    {"Between", -12, 13},     {"Huge", -30, 20},      {"CellBetween", 18, 16},
};

class FormFaceHeightTest : public testing::TestWithParam<HeightCase> {};

TEST_P(FormFaceHeightTest, ChoosesTheStrikeAWindowsFontMapperWould) {
  const HeightCase& c = GetParam();
  FontFace face("MS Sans Serif", c.height);
  EXPECT_EQ(face.Extent("qo").cy, c.cell);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormFaceHeightTest, testing::ValuesIn(kHeightCases),
                         device_cases::CaseName<HeightCase>);

TEST(FormFaceTest, ReadsTextAsUnicodeThroughTheStrikesCodePage) {
  FontFace face("MS Sans Serif", -11);
  const auto pixels = [&](const std::string& text) {
    const Surface s = Drawn(face, text);
    return std::vector<TColor>(s.Pixels().Pixels().begin(), s.Pixels().Pixels().end());
  };
  // "é" is Latin-1's 0xE9 in the strike; "’" is 0x92, where Windows-1252 puts it; a character the
  // code page lacks is the strike's default glyph, which neither is.
  const auto missing = pixels("\xE4\xB8\x80");  // U+4E00
  EXPECT_NE(pixels("\xC3\xA9"), pixels("e"));
  EXPECT_NE(pixels("\xC3\xA9"), missing);
  EXPECT_NE(pixels("\xE2\x80\x99"), missing);
  EXPECT_NE(pixels("\xE2\x80\x99"), pixels("'"));
}

TEST(FormFaceTest, WithoutItsFileDrawsAnotherFaceAndSaysSoOncePerFile) {
  const std::string folder = testing::TempDir() + "/no-such-face-folder";
  testing::internal::CaptureStderr();
  FontFace first("MS Sans Serif", -11, folder);
  const TSize cell = first.Extent("qo");
  FontFace second("MS Sans Serif", -11, folder);
  second.Extent("qo");
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_GT(cell.cx, 0);
  EXPECT_GT(cell.cy, 0);
  const std::string file = folder + "/sserife.fon";
  EXPECT_NE(said.find(file), std::string::npos) << said;
  EXPECT_NE(said.find("MS Sans Serif"), std::string::npos) << said;
  EXPECT_EQ(said.find(file), said.rfind(file)) << "said more than once: " << said;
}

}  // namespace
}  // namespace toolkit
