// The main window as the programs show it, with no window manager to move or frame it.

#include <gtest/gtest.h>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

struct Layout {
  std::string program;
  toolkit::TSize client;  // without a frame, vorlenta4's outer size is its client size
};

class MainWindow : public ::testing::TestWithParam<Layout> {
 protected:
  Desktop& desktop() { return TheScreen(XServer::Manager::Absent).desktop; }
  std::string display() { return TheScreen(XServer::Manager::Absent).server.DisplayName(); }
};

TEST_P(MainWindow, ShowsTheStoredLayoutWithItsCaptionIconAndClass) {
  ProgramSession s(desktop(), display(), GetParam().program, Photo::Sample);
  const toolkit::Rect client = s.Client();
  EXPECT_EQ(client.left, 192);
  EXPECT_EQ(client.top, 114);
  EXPECT_EQ(client.Width(), GetParam().client.cx);
  EXPECT_EQ(client.Height(), GetParam().client.cy);
  EXPECT_EQ(desktop().Name(s.MainWindow()), kCaption);
  EXPECT_EQ(desktop().Instance(s.MainWindow()), GetParam().program);
  EXPECT_EQ(desktop().IconSize(s.MainWindow()), (toolkit::TSize{32, 32}));

  // Start is a child window of its own at the stored place, so drawing on the form is clipped.
  const auto children = desktop().Children(s.MainWindow());
  ASSERT_EQ(children.size(), 1u);
  const toolkit::Rect button = desktop().ClientRect(children[0]);
  EXPECT_EQ(button,
            (toolkit::Rect{client.left + kStartButton.left, client.top + kStartButton.top,
                           client.left + kStartButton.right, client.top + kStartButton.bottom}));
}

TEST_P(MainWindow, ClosingTheWindowEndsTheProgramWithExitCodeZero) {
  ProgramSession s(desktop(), display(), GetParam().program, Photo::Sample);
  desktop().RequestClose(s.MainWindow());
  EXPECT_EQ(s.Process().WaitForExit(10s), 0);
}

// Screen coordinates start at the primary monitor's corner: the window opens at the stored place
// on the primary monitor, and the pointer's y there, not on the whole desktop, decides the run.
TEST(MonitorAboveThePrimary, PlacesTheWindowAndEndsTheRunInPrimaryMonitorCoordinates) {
  TestScreen& screen = TheScreen(XServer::Manager::Absent);
  constexpr int kUpperHeight = 400;
  const MonitorAbove monitors(screen.desktop.Raw(), kUpperHeight);
  ProgramSession s(screen.desktop, screen.server.DisplayName(), "vorlenta5", Photo::TinySolid);
  const toolkit::Rect client = s.Client();
  EXPECT_EQ(client.left, 192);
  EXPECT_EQ(client.top, kUpperHeight + 114);

  // Start sits at a root y above 400, but at a screen y well under it.
  const auto capture = [&] { return s.CaptureClient(); };
  s.ClickStart();
  ASSERT_TRUE(SeenWithin(10s, "the run's fill", capture, [&](const toolkit::Pixmap& seen) {
    return Shows(seen, {0, 0, 60, 60}, kFill);
  })) << "the click started no run";
  const toolkit::Rect frame1 =
      Intersect(FrameRect(GeometryOf("vorlenta5", {client.Width(), client.Height()}), 1),
                {0, 0, client.Width(), client.Height()});
  EXPECT_TRUE(SeenWithin(20s, "frame 1", capture, [&](const toolkit::Pixmap& seen) {
    return Shows(seen, frame1, kFrameColors[0]);
  })) << "the run ended at once";

  // On the upper monitor the pointer's y is negative: the run goes on.
  screen.desktop.MovePointer(client.left + 300, kUpperHeight / 2);
  const Shot above("upper monitor", s.CaptureClient());
  EXPECT_TRUE(SeenWithin(
      20s, "later on the upper monitor", capture,
      [&](const toolkit::Pixmap& seen) { return Differences(above, seen, {}) > 0; }, {above}))
      << "no new pass with the pointer on the upper monitor";

  screen.desktop.MovePointer(client.left + 300, kUpperHeight + 399);
  const Shot at399("at row 399", s.CaptureClient());
  EXPECT_TRUE(SeenWithin(
      20s, "later at row 399", capture,
      [&](const toolkit::Pixmap& seen) { return Differences(at399, seen, {}) > 0; }, {at399}))
      << "no new pass with the pointer at screen row 399";
  screen.desktop.MovePointer(client.left + 300, kUpperHeight + 400);
  EXPECT_TRUE(s.WaitUntilAnswering(20s)) << "the run did not end at screen row 400";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MainWindow,
                         ::testing::Values(Layout{"vorlenta5", {680, 442}},
                                           Layout{"vorlenta4", {696, 480}}),
                         [](const auto& test) { return test.param.program; });

}  // namespace
}  // namespace e2e
