// The programs on a Wayland desktop: weston 10 with its Xwayland, weston's x11 back end nested on
// the tests' Xvfb. Input goes to the Xvfb and reaches the programs as a Wayland desktop's input
// does, through weston: the keyboard reaches the window weston activated, and the programs learn
// where the pointer is only while it is over one of their windows. Captures read what weston shows.

#include <gtest/gtest.h>
// Xlib's macros must come after gtest's names.
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "tests/e2e/evidence.h"
#include "tests/e2e/font_ink.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/on_wayland.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen_fixture.h"

namespace e2e {
namespace {

using namespace wayland;

class UnderWeston : public OnScreen<::testing::TestWithParam<std::string>> {
 protected:
  XServer::Manager Manager() const override { return XServer::Manager::Weston; }
};

TEST_P(UnderWeston, TheWindowMapsWithItsCaption) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::TinySolid);
  ASSERT_TRUE(ShownWhereXSays(s));
  EXPECT_TRUE(desktop().Viewable(s.MainWindow()));
  // The name weston's frame and window lists show.
  EXPECT_EQ(desktop().Name(s.MainWindow()), kCaption);
  const Shot seen("form", s.CaptureClient());
  EXPECT_TRUE(seen.Holds(HoldsInk(seen, InkOf("Start")))) << "Start's caption is not shown";
}

TEST_P(UnderWeston, AClickOnStartDrawsAndTheRunEndsAtRow400OverTheWindow) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::TinySolid);
  ASSERT_TRUE(ShownWhereXSays(s));
  const auto capture = [&] { return s.CaptureClient(); };
  ASSERT_TRUE(ClickStart(desktop(), s));
  ASSERT_TRUE(SeenWithin(
      20s, "the run's fill", capture,
      [&](const toolkit::Pixmap& seen) { return seen.At(seen.Width() / 2, 5) == kFill; }))
      << "the click started no run; Start's centre " << s.StartCentre().x << ","
      << s.StartCentre().y << ", the pointer at " << desktop().Pointer().x << ","
      << desktop().Pointer().y << " as Xwayland says, display " << display();
  ASSERT_TRUE(SeenWithin(30s, "frame 1", capture, [&](const toolkit::Pixmap& seen) {
    return Shows(seen, {0, 0, seen.Width(), seen.Height()}, kFrameColors[0]);
  })) << "no frame drawn";
  ASSERT_TRUE(SeenWithin(30s, "a stamp", capture, [&](const toolkit::Pixmap& seen) {
    return Shows(seen, {0, 0, seen.Width(), seen.Height()}, kTinyPhotoColor);
  })) << "no photograph stamped";

  GoesOnAtRow399AndEndsAt400(desktop(), s);
}

// The report of a photograph that is missing, in French; once it is closed, the form has the
// keyboard again: the first key reaches Start, and Return starts a run, which reports again.
// weston hands the keyboard back to the form only once the box's closing fade has ended, whatever
// the program asks (see GiveFocusBack): the key waits for the form to have the focus, as a user
// waits for the box to be gone.
TEST_P(UnderWeston, TheErrorBoxShowsAndTheFirstKeyAfterItReachesTheForm) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::Missing);
  ASSERT_TRUE(ShownWhereXSays(s));
  const std::string title = GetParam();
  // Over the form, clear of Start and high on the screen: keys reach the programs through
  // weston's focus alone, and a run goes on to the photograph.
  const toolkit::Rect c = s.Client();
  ASSERT_TRUE(ClickStart(desktop(), s));
  for (int shown = 1; shown <= 2; ++shown) {
    SCOPED_TRACE("report " + std::to_string(shown));
    const auto box = desktop().WaitForWindow(GetParam(), title, 10s);
    ASSERT_TRUE(box) << "no error box";
    desktop().MovePointer(c.left + c.Width() / 2, c.top + 100);
    ASSERT_NO_FATAL_FAILURE(FrenchReportClosedWithReturn(desktop(), s, GetParam(), *box));
    desktop().PressKey(XK_Return);
  }
  const auto box = desktop().WaitForWindow(GetParam(), title, 10s);
  ASSERT_TRUE(box) << "Return after the second report started no run";
  ASSERT_TRUE(HasTheKeyboard(desktop(), *box)) << "weston did not activate the third box";
  desktop().PressKey(XK_Escape);
  EXPECT_TRUE(WaitUntil([&] { return !desktop().FindWindow(GetParam(), title); }, 10s))
      << "Escape did not close the third box";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, UnderWeston, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
