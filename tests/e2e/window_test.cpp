// The main window as the programs show it, with no window manager to move or frame it.

#include <gtest/gtest.h>
// Xlib's macros must come after gtest's names.
#include <X11/keysym.h>

#include <vector>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/run_on_screen.h"
#include "tests/e2e/screen_fixture.h"

namespace e2e {
namespace {

struct Layout {
  std::string program;
  toolkit::TSize client;  // without a frame, vorlenta4's outer size is its client size
};

class MainWindow : public OnScreen<::testing::TestWithParam<Layout>> {};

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

class MonitorAboveThePrimary : public OnScreen<> {};

// Screen coordinates start at the primary monitor's corner: the window opens at the stored place
// on the primary monitor, and the pointer's y there, not on the whole desktop, decides the run.
TEST_F(MonitorAboveThePrimary, PlacesTheWindowAndEndsTheRunInPrimaryMonitorCoordinates) {
  constexpr int kUpperHeight = 400;
  const MonitorAbove monitors(desktop().Raw(), kUpperHeight);
  ProgramSession s(desktop(), display(), "vorlenta5", Photo::TinySolid);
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
  EXPECT_TRUE(StampsOnWithThePointerAt(desktop(), s, {client.left + 300, kUpperHeight / 2},
                                       "on the upper monitor", 20s))
      << "no new pass with the pointer on the upper monitor";
  EXPECT_TRUE(StampsOnAtRow399(desktop(), s, 20s, kUpperHeight))
      << "no new pass with the pointer at screen row 399";
  desktop().MovePointer(client.left + 300, kUpperHeight + 400);
  EXPECT_TRUE(s.WaitUntilAnswering(20s)) << "the run did not end at screen row 400";
}

struct BoxCase {
  std::string name;
  std::vector<MonitorArea> monitors;  // on the tests' 1280 x 1024 screen
  toolkit::Rect box_monitor;          // the one the form's error box belongs on
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class ErrorBoxOnSeveralMonitors : public OnScreen<::testing::TestWithParam<BoxCase>> {};

// The box opens on the monitor that holds most of its form, centred and whole, and no wider than
// three quarters of that monitor; not across the whole desktop. The form opens at (192, 114) from
// the primary monitor's corner.
TEST_P(ErrorBoxOnSeveralMonitors, OpensCentredOnTheFormsMonitor) {
  const BoxCase& c = GetParam();
  const Monitors monitors(desktop().Raw(), c.monitors);
  ProgramSession s(desktop(), display(), "vorlenta5", Photo::Missing);
  s.ClickStart();
  const auto box = desktop().WaitForWindow("vorlenta5", "vorlenta5", 10s);
  ASSERT_TRUE(box) << "no error box";
  const toolkit::Rect placed = desktop().ClientRect(*box);
  const toolkit::Rect& m = c.box_monitor;
  EXPECT_EQ(Intersect(placed, m), placed) << "the box is not wholly on the form's monitor";
  EXPECT_NEAR(placed.left + placed.right, m.left + m.right, 1) << "not centred across";
  EXPECT_NEAR(placed.top + placed.bottom, m.top + m.bottom, 1) << "not centred down";
  EXPECT_LE(placed.Width(), m.Width() * 3 / 4);

  desktop().Focus(*box);
  desktop().PressKey(XK_Return);
  EXPECT_TRUE(WaitUntil([&] { return !desktop().FindWindow("vorlenta5", "vorlenta5"); }, 10s))
      << "the box did not close";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ErrorBoxOnSeveralMonitors,
    ::testing::Values(
        // The form, at root x 592, on the primary monitor; the whole desktop's centre is left of
        // the primary monitor's.
        BoxCase{"primary_right_of_another",
                {{{0, 0, 400, 1024}, false}, {{400, 0, 1280, 1024}, true}},
                {400, 0, 1280, 1024}},
        BoxCase{"primary_below_another",
                {{{0, 0, 1280, 400}, false}, {{0, 400, 1280, 1024}, true}},
                {0, 400, 1280, 1024}},
        // The form spans root x 192 to 872: most of it is on the other monitor.
        BoxCase{"form_mostly_right_of_the_primary",
                {{{0, 0, 256, 1024}, true}, {{256, 0, 1280, 1024}, false}},
                {256, 0, 1280, 1024}},
        // Most of the form is on a primary monitor narrower than the box would be elsewhere: the
        // message wraps at three quarters of it.
        BoxCase{"narrow_primary_left_of_another",
                {{{0, 0, 540, 1024}, true}, {{540, 0, 1280, 1024}, false}},
                {0, 0, 540, 1024}}),
    [](const auto& test) { return test.param.name; });

INSTANTIATE_TEST_SUITE_P(BothPrograms, MainWindow,
                         ::testing::Values(Layout{"vorlenta5", {680, 442}},
                                           Layout{"vorlenta4", {696, 480}}),
                         [](const auto& test) { return test.param.program; });

}  // namespace
}  // namespace e2e
