// The programs on the Wayland desktops Linux users run: GNOME's compositor (mutter, headless, the
// tests' pointer and keys going to its Xwayland) and KDE's (KWin, nested on the tests' Xvfb, as
// weston is). The build makes one test program of this file for each desktop, naming it in
// VORLENTA_E2E_DESKTOP. Both compositors keep a window's pixels: a covered form shows its montage
// again, and only a repaint of the program's shows the plain window.

#include <gtest/gtest.h>
// Xlib's macros must come after gtest's names.
#include <X11/keysym.h>

#include <string>

#include "tests/e2e/evidence.h"
#include "tests/e2e/font_ink.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/on_wayland.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen_fixture.h"

namespace e2e {
namespace {

using namespace wayland;

class UnderACompositor : public OnScreen<::testing::TestWithParam<std::string>> {
 protected:
  XServer::Manager Manager() const override { return XServer::Manager::VORLENTA_E2E_DESKTOP; }
  const std::string& Program() const { return GetParam(); }

  // Waits for frame 1 and then a stamp: a run that goes on, not one that ended at its first look
  // at the pointer with only the fill.
  ::testing::AssertionResult ARealRun(ProgramSession& s) {
    const auto capture = [&] { return s.CaptureClient(); };
    if (auto fill = SeenWithin(
            20s, "the run's fill", capture,
            [&](const toolkit::Pixmap& seen) { return seen.At(seen.Width() / 2, 5) == kFill; });
        !fill) {
      return fill << "; no run started";
    }
    if (auto frame =
            SeenWithin(30s, "frame 1", capture,
                       [&](const toolkit::Pixmap& seen) {
                         return Shows(seen, {0, 0, seen.Width(), seen.Height()}, kFrameColors[0]);
                       });
        !frame) {
      return frame << "; the run drew no frame";
    }
    return SeenWithin(30s, "a stamp", capture, [&](const toolkit::Pixmap& seen) {
      return Shows(seen, {0, 0, seen.Width(), seen.Height()}, kTinyPhotoColor);
    });
  }
};

TEST_P(UnderACompositor, TheWindowMapsWithItsCaptionAtItsPlace) {
  ProgramSession s(desktop(), display(), Program(), Photo::TinySolid);
  ASSERT_TRUE(ShownWhereXSays(s));
  EXPECT_TRUE(desktop().Viewable(s.MainWindow()));
  EXPECT_EQ(desktop().Name(s.MainWindow()), kCaption);
  // The frame's corner at the stored place, whatever frame the desktop draws.
  const auto frame = desktop().BorderExtents(s.MainWindow());
  ASSERT_TRUE(frame) << "the desktop put no _NET_FRAME_EXTENTS on the window";
  const toolkit::Rect c = s.Client();
  EXPECT_EQ(c.left - frame->left, 192);
  EXPECT_EQ(c.top - frame->top, 114);
}

// Xwayland knows where the pointer is only once the desktop has told it, which at start it has
// not: a Space pressed then makes a real run, and the run ends with the pointer moved over the
// window to row 400.
TEST_P(UnderACompositor, SpaceRightAfterStartMakesARealRunThatEndsAtRow400OverTheWindow) {
  ProgramSession s(desktop(), display(), Program(), Photo::TinySolid);
  ASSERT_TRUE(ShownWhereXSays(s));
  ASSERT_TRUE(HasTheKeyboard(desktop(), s.MainWindow())) << "the desktop did not focus the form";
  desktop().PressKey(XK_space);
  ASSERT_TRUE(ARealRun(s)) << "Space started no real run";
  GoesOnAtRow399AndEndsAt400(desktop(), s);
}

// A click on Start runs; once the run is over, minimising and restoring the window shows the plain
// window and Start, though the compositor kept the montage's pixels.
TEST_P(UnderACompositor, AClickRunsAndAfterAMinimiseAndRestoreThePlainWindowShows) {
  ProgramSession s(desktop(), display(), Program(), Photo::TinySolid);
  ASSERT_TRUE(ShownWhereXSays(s));
  ASSERT_TRUE(ClickStart(desktop(), s));
  ASSERT_TRUE(ARealRun(s)) << "the click started no real run";
  ASSERT_TRUE(PointerAtRow(desktop(), s, 450));
  ASSERT_TRUE(RunEndsWithin(desktop(), s, 20s)) << "the run did not end at row 450";
  const Shot after("after the run", s.CaptureClient());
  ASSERT_TRUE(after.Holds(Shows(after, {0, 0, 60, 60}, kFill))) << "the montage is not shown";

  const Window w = s.MainWindow();
  desktop().Minimise(w);
  ASSERT_TRUE(WaitUntil([&] { return desktop().Minimised(w); }, 10s))
      << "the desktop did not minimise the window";
  desktop().Restore(w);
  ASSERT_TRUE(WaitUntil([&] { return !desktop().Minimised(w) && desktop().Viewable(w); }, 10s))
      << "the desktop did not restore the window";
  static const toolkit::Pixmap caption = InkOf("Start");
  EXPECT_TRUE(SeenWithin(
      10s, "restored", [&] { return s.CaptureClient(); },
      [&](const toolkit::Pixmap& seen) {
        const toolkit::Rect all{0, 0, seen.Width(), seen.Height()};
        return !Shows(seen, all, kFill) && seen.At(seen.Width() / 2, seen.Height() / 2) == kFace &&
               HoldsInk(Crop(seen, kStartButton), caption);
      }))
      << "the restored window does not show the plain window and Start";
}

// The report of a photograph that is missing, in French, gets the keyboard; once it is closed,
// the form has it again.
TEST_P(UnderACompositor, TheErrorBoxIsFocusedAndTheFormHasTheKeyboardAfterIt) {
  ProgramSession s(desktop(), display(), Program(), Photo::Missing);
  ASSERT_TRUE(ShownWhereXSays(s));
  ASSERT_TRUE(ClickStart(desktop(), s));
  const auto box = desktop().WaitForWindow(Program(), Program(), 10s);
  ASSERT_TRUE(box) << "no error box";
  FrenchReportClosedWithReturn(desktop(), s, Program(), *box);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, UnderACompositor,
                         ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
