// The screenshot judge's verdict on Start, on hand-built captures: Start in each look the
// platforms give it is clear, and so it stays only while nothing of the montage reaches it and its
// caption shows.

#include <gtest/gtest.h>

#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"

namespace e2e {
namespace {

struct Look {
  const char* name;
  toolkit::TColor face;
  toolkit::TColor caption;
};

void PrintTo(const Look& l, std::ostream* out) { *out << l.name; }

// A client area in the fill with Start drawn on it: its face, and a caption-sized block of ink in
// its middle.
toolkit::Pixmap ClientWithStart(const Look& look) {
  toolkit::Pixmap client(200, 100, kFill);
  for (int y = kStartButton.top; y < kStartButton.bottom; ++y) {
    for (int x = kStartButton.left; x < kStartButton.right; ++x) client.Row(y)[x] = look.face;
  }
  for (int y = 28; y < 36; ++y) {
    for (int x = 50; x < 70; x += 2) client.Row(y)[x] = look.caption;
  }
  return client;
}

class StartLook : public ::testing::TestWithParam<Look> {};

TEST_P(StartLook, IsClearWithItsCaptionAndNothingOfTheMontage) {
  EXPECT_TRUE(StartIsClear(ClientWithStart(GetParam())));
}

TEST_P(StartLook, IsNotClearWithoutItsCaption) {
  const Look blank{"blank", GetParam().face, GetParam().face};
  EXPECT_FALSE(StartIsClear(ClientWithStart(blank)));
}

TEST_P(StartLook, IsNotClearOnceAColourOfTheMontageReachesIt) {
  for (const toolkit::TColor c :
       {kFill, kTinyPhotoColor, kFrameColors[0], kFrameColors[2], kFrameColors[5]}) {
    toolkit::Pixmap client = ClientWithStart(GetParam());
    client.Row(kStartButton.bottom - 1)[kStartButton.right - 1] = c;
    EXPECT_FALSE(StartIsClear(client)) << std::hex << c;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, StartLook,
    ::testing::Values(Look{"classic_face", kFace, toolkit::RGB(0, 0, 0)},
                      Look{"themed_released", toolkit::RGB(253, 253, 253), toolkit::RGB(0, 0, 0)},
                      // Wine's theme draws a pressed button blue with a white caption.
                      Look{"themed_pressed", toolkit::RGB(41, 121, 255),
                           toolkit::RGB(255, 255, 255)}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace e2e
