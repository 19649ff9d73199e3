#include "toolkit/forms/screen_origin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toolkit {
namespace {

Monitor At(int x, int y, int width, int height, bool primary = false) {
  return {{x, y, x + width, y + height}, primary};
}

TEST(ScreenOriginTest, IsThePrimaryMonitorsCornerWhenThereAreSeveral) {
  const struct {
    std::string layout;
    std::vector<Monitor> monitors;
    TPoint origin;
  } cases[] = {
      {"no RandR", {}, {0, 0}},
      {"one primary monitor", {At(0, 0, 1920, 1080, true)}, {0, 0}},
      {"one monitor, none primary", {At(0, 0, 1280, 1024)}, {0, 0}},
      {"one monitor off the root's corner", {At(0, 200, 1280, 1024, true)}, {0, 0}},
      {"primary left of another", {At(0, 0, 1920, 1080, true), At(1920, 0, 1280, 1024)}, {0, 0}},
      {"primary right of another",
       {At(0, 0, 1280, 1024), At(1280, 0, 1920, 1080, true)},
       {1280, 0}},
      // The pointer's y on the primary monitor then starts at 0, not at the upper monitor's height.
      {"primary below another", {At(0, 0, 1920, 1080), At(0, 1080, 1920, 1200, true)}, {0, 1080}},
      {"primary below and right of two",
       {At(0, 0, 1024, 768), At(1024, 0, 1024, 768), At(512, 768, 1920, 1080, true)},
       {512, 768}},
      {"several, none primary", {At(0, 0, 1920, 1080), At(0, 1080, 1920, 1080)}, {0, 0}},
      {"primary listed last of three",
       {At(0, 0, 800, 600), At(800, 0, 800, 600), At(1600, 0, 800, 600, true)},
       {1600, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenOrigin(c.monitors), c.origin) << c.layout;
  }
}

}  // namespace
}  // namespace toolkit
