#include "toolkit/forms/dialog_place.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace toolkit {
namespace {

Rect Area(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

Monitor At(int x, int y, int width, int height, bool primary = false) {
  return {Area(x, y, width, height), primary};
}

TEST(OwnerMonitorTest, IsTheMonitorHoldingMostOfTheOwnerElseThePrimary) {
  const Rect screen = Area(0, 0, 2048, 768);
  const std::vector<Monitor> left_and_primary = {At(0, 0, 1024, 768), At(1024, 0, 1024, 768, true)};
  const struct {
    std::string layout;
    std::vector<Monitor> monitors;
    Rect owner;
    Rect monitor;
  } cases[] = {
      {"no RandR", {}, Area(192, 114, 680, 442), screen},
      {"owner on the primary, right of another", left_and_primary, Area(1216, 114, 680, 442),
       Area(1024, 0, 1024, 768)},
      {"owner wholly on the other", left_and_primary, Area(100, 100, 680, 442),
       Area(0, 0, 1024, 768)},
      {"owner across both, most on the other", left_and_primary, Area(500, 100, 680, 442),
       Area(0, 0, 1024, 768)},
      {"owner across both, most on the primary", left_and_primary, Area(700, 100, 680, 442),
       Area(1024, 0, 1024, 768)},
      {"owner across both, a wide part on one, a tall part on the other",
       {At(0, 0, 1024, 300), At(0, 300, 1024, 468, true)},
       Area(0, 200, 1024, 150),  // 100 rows above, 50 below
       Area(0, 0, 1024, 300)},
      {"owner off every monitor", left_and_primary, Area(3000, 100, 680, 442),
       Area(1024, 0, 1024, 768)},
      {"no owner", left_and_primary, Rect{}, Area(1024, 0, 1024, 768)},
      {"no owner, none primary",
       {At(0, 0, 1024, 768), At(1024, 0, 1024, 768)},
       Rect{},
       Area(0, 0, 1024, 768)},
      {"a tie goes to the first listed", left_and_primary, Area(1024 - 340, 0, 680, 442),
       Area(0, 0, 1024, 768)},
      // As Xvfb lists its output's monitor beside two a user defined over its halves.
      {"a monitor over two others is the desktop, not a monitor",
       {At(1024, 0, 1024, 768, true), At(0, 0, 1024, 768), At(0, 0, 2048, 768)},
       Area(500, 100, 680, 442),
       Area(0, 0, 1024, 768)},
      {"even when it is the primary",
       {At(0, 0, 2048, 768, true), At(1024, 0, 1024, 768), At(0, 0, 1024, 768)},
       Rect{},
       Area(1024, 0, 1024, 768)},
      {"mirrored monitors stay, the first listed taking the owner",
       {At(0, 0, 1024, 768), At(0, 0, 1024, 768, true)},
       Area(192, 114, 680, 442),
       Area(0, 0, 1024, 768)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OwnerMonitor(c.monitors, c.owner, screen), c.monitor) << c.layout;
  }
}

TEST(WidestDialogTest, IsThreeQuartersOfTheMonitor) {
  EXPECT_EQ(WidestDialog(Area(1024, 0, 1024, 768)), 768);
  EXPECT_EQ(WidestDialog(Area(0, 0, 1366, 768)), 1024);  // rounded down, never past
}

TEST(DialogPlaceTest, IsCentredOnTheMonitorAndInsideIt) {
  const Rect monitor = Area(1024, 100, 1024, 768);
  const struct {
    std::string dialog;
    TSize size;
    Rect place;
  } cases[] = {
      {"small", {484, 91}, Area(1024 + 270, 100 + 338, 484, 91)},
      {"an odd pixel left over goes right and down",
       {485, 93},
       Area(1024 + 269, 100 + 337, 485, 93)},
      {"as large as the monitor", {1024, 768}, monitor},
      {"taller than the monitor keeps its top on it",
       {600, 1000},
       Area(1024 + 212, 100, 600, 1000)},
      {"wider than the monitor keeps its left on it", {1200, 91}, Area(1024, 100 + 338, 1200, 91)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DialogPlace(monitor, c.size), c.place) << c.dialog;
  }
}

TEST(DialogPlaceTest, RefusesADialogOfNoSize) {
  EXPECT_THROW(DialogPlace(Area(0, 0, 1024, 768), {0, 91}), std::invalid_argument);
}

}  // namespace
}  // namespace toolkit
