// Loading a picture on every platform: the sample photograph, files that hold no bitmap, and what
// a failed load leaves; the platforms' own open errors are tested beside this file.
#include "toolkit/bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/toolkit/bitmap_file_test.h"
#include "toolkit/error_report.h"
#include "toolkit/exceptions.h"

namespace toolkit {
namespace {

// Four pixels stand for the whole picture: three corners and one inside point. A flipped, shifted
// or skewed load would move at least one of them. The expected colours come straight from the
// file's bytes, so no second decoder is involved.
TEST_F(BitmapFileTest, LoadsTheSamplePhotograph) {
  const std::vector<char> file = SamplePhotograph();
  TBitmap picture(MessageWording::Detailed);
  picture.LoadFromFile(Write("photo.bmp", file));
  ASSERT_EQ(picture.Width(), 286);
  ASSERT_EQ(picture.Height(), 215);
  // Rows are stored bottom-up in blue, green, red order, padded to 4 bytes.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(file.at(i)); };
  // A row holds 286 * 3 = 858 bytes, rounded up to 860.
  const std::size_t stride = (286 * 3 + 3) / 4 * 4;
  for (const auto& [x, y] : {std::pair{0, 0}, {285, 0}, {0, 214}, {140, 100}}) {
    // The last row of the picture comes first in the file, so y = 214 starts at byte 54, right
    // after the headers, and y = 0 at 54 + 214 * 860 = 184094.
    const std::size_t at = 54 + static_cast<std::size_t>(214 - y) * stride + 3 * x;
    EXPECT_EQ(picture.Pixels().At(x, y), RGB(byte(at + 2), byte(at + 1), byte(at)));
  }
}

TEST_F(BitmapFileTest, ContentThatIsNoBitmapIsAnInvalidGraphicInBothWordings) {
  std::vector<char> truncated = SamplePhotograph();
  // Half the file still has complete headers, so the load has to notice that the pixel data runs
  // out.
  truncated.resize(truncated.size() / 2);
  const std::string files[] = {Write("empty.bmp", {}), Write("text.bmp", {'h', 'e', 'l', 'l', 'o'}),
                               Write("half.bmp", truncated)};
  for (const std::string& file : files) {
    TBitmap detailed(MessageWording::Detailed);
    TBitmap brief(MessageWording::Brief);
    try {
      detailed.LoadFromFile(file);
      // Reached only when the load did not throw; the failure is recorded and the remaining files
      // still run.
      ADD_FAILURE() << file << " loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), "Image de bitmap non valide");
    }
    try {
      brief.LoadFromFile(file);
      ADD_FAILURE() << file << " loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), "Image bitmap incorrecte");
    }
  }
}

TEST_F(BitmapFileTest, AFailedLoadKeepsThePreviousPicture) {
  TBitmap picture(MessageWording::Brief);
  picture.LoadFromFile(Write("photo.bmp", SamplePhotograph()));
  // The two bytes are a valid signature with nothing after it.
  EXPECT_THROW(picture.LoadFromFile(Write("bad.bmp", {'B', 'M'})), EInvalidGraphic);
  EXPECT_EQ(picture.Width(), 286);
  EXPECT_EQ(picture.Height(), 215);
}

// The last byte decides: '/' is the first character above '.', while '-', ')', '"' and '!' lie
// below it. The final UTF-8 byte of é is 0xA9, which counts as above only when compared as
// unsigned. An empty message stays empty.
TEST(ReportTextTest, AddsAFullStopAfterCharactersSortingAboveIt) {
  const struct {
    const char* message;
    const char* report;
  } cases[] = {{"Image bitmap incorrecte", "Image bitmap incorrecte."},
               {"Already closed.", "Already closed."},
               {"Quoted \"x\"", "Quoted \"x\""},
               {"Ends in !", "Ends in !"},
               {"(x)", "(x)"},
               {"dash-", "dash-"},
               {"slash/", "slash/."},
               {"digit 7", "digit 7."},
               {"accent é", "accent é."},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(ReportText(Exception(c.message)), c.report) << c.message;
}

}  // namespace
}  // namespace toolkit
