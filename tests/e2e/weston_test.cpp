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
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen_fixture.h"

namespace e2e {
namespace {

class UnderWeston : public OnScreen<::testing::TestWithParam<std::string>> {
 protected:
  XServer::Manager Manager() const override { return XServer::Manager::Weston; }

  // Waits until weston shows the form where Xwayland says it is: weston places a new window
  // itself and tells Xwayland afterwards, and a click aimed before that would miss Start. The
  // client area's corners show the form's face, and Start's caption sits in Start.
  ::testing::AssertionResult ShownWhereXSays(ProgramSession& s) {
    static const toolkit::Pixmap caption = InkOf("Start");
    return SeenWithin(
        10s, "the form where Xwayland says it is", [&] { return s.CaptureClient(); },
        [&](const toolkit::Pixmap& seen) {
          const int r = seen.Width() - 1;
          const int b = seen.Height() - 1;
          return seen.At(0, 0) == kFace && seen.At(r, 0) == kFace && seen.At(0, b) == kFace &&
                 seen.At(r, b) == kFace && HoldsInk(Crop(seen, kStartButton), caption);
        });
  }

  // Presses Start with the pointer once Xwayland has it over Start: weston tells Xwayland where
  // the pointer is as it moves over its windows, and a button pressed before the pointer has
  // reached Start, as weston sees it, may go elsewhere.
  ::testing::AssertionResult ClickStart(ProgramSession& s) {
    const toolkit::TPoint centre = s.StartCentre();
    desktop().MovePointer(centre.x, centre.y);
    toolkit::TPoint seen{};
    if (!WaitUntil([&] { return (seen = desktop().Pointer()) == centre; }, 5s)) {
      return FailureShowingTheScreen("pointer to Start")
             << "; Xwayland says the pointer is at " << seen.x << "," << seen.y
             << ", not on Start at " << centre.x << "," << centre.y;
    }
    desktop().Click();
    return ::testing::AssertionSuccess();
  }

  // A probe in the middle of the client area, clear of Start.
  static toolkit::Rect Probe(ProgramSession& s) {
    const toolkit::Rect c = s.Client();
    return {c.Width() / 2 - 10, c.Height() / 2 - 10, c.Width() / 2 + 10, c.Height() / 2 + 10};
  }

  // Whether the run is over. Xwayland keeps each window's pixels, so Start covered and uncovered,
  // as WaitUntilAnswering does it, shows again at once, busy program or not (measured: it
  // "answered" during a run). The probe asks the server to expose a part of the form instead: a
  // busy form presents the montage there again, an idle one paints its plain face, as nothing of
  // the montage is kept after a run.
  ::testing::AssertionResult RunEndsWithin(ProgramSession& s, std::chrono::milliseconds limit) {
    const toolkit::Rect probe = Probe(s);
    return SeenWithin(
        limit, "the form after the run",
        [&] {
          desktop().ExposeArea(s.MainWindow(), probe);
          return s.CaptureClient();
        },
        [&](const toolkit::Pixmap& seen) {
          return seen.At(probe.left + probe.Width() / 2, probe.top + probe.Height() / 2) == kFace;
        });
  }

  // The pointer over the form at screen row `row`, where Xwayland, which reports what weston
  // tells it, says it is.
  ::testing::AssertionResult PointerAtRow(ProgramSession& s, int row) {
    const toolkit::Rect c = s.Client();
    if (c.top > row || c.bottom <= row) {
      return FailureShowingTheScreen("placed")
             << "; weston put the window at rows " << c.top << " to " << c.bottom - 1
             << ", not across row " << row;
    }
    const toolkit::TPoint want{c.left + c.Width() / 2, row};
    desktop().MovePointer(want.x, want.y);
    toolkit::TPoint seen{};
    if (!WaitUntil([&] { return (seen = desktop().Pointer()) == want; }, 5s)) {
      return FailureShowingTheScreen("pointer")
             << "; Xwayland says the pointer is at " << seen.x << "," << seen.y << ", not "
             << want.x << "," << want.y;
    }
    return ::testing::AssertionSuccess();
  }

  // A failure that saves what weston shows, labelled `label`.
  ::testing::AssertionResult FailureShowingTheScreen(const std::string& label) {
    Display* d = desktop().Raw();
    const Shot screen(label, desktop().Capture({0, 0, DisplayWidth(d, DefaultScreen(d)),
                                                DisplayHeight(d, DefaultScreen(d))}));
    return screen.Holds(false);
  }

  // Waits until weston has given `w` the keyboard: its window manager sets the X focus on the
  // window its shell activates.
  ::testing::AssertionResult HasTheKeyboard(Window w) {
    if (WaitUntil([&] { return desktop().FocusedWindow() == w; }, 10s)) {
      return ::testing::AssertionSuccess();
    }
    return FailureShowingTheScreen("focus") << "; the focus is on window 0x" << std::hex
                                            << desktop().FocusedWindow() << ", not 0x" << w;
  }

  // Whether a capture of the box shows the start of its French message in the form's font.
  static bool ShowsFrench(const toolkit::Pixmap& box) {
    static const toolkit::Pixmap words = InkOf("Impossible d'ouvrir");
    return HoldsInk(box, words);
  }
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
  ASSERT_TRUE(ClickStart(s));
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

  // Every pass ends by asking where the pointer is: two more stamps after the move mean the run
  // went on past at least one look at row 399.
  ASSERT_TRUE(PointerAtRow(s, 399));
  for (int stamp = 1; stamp <= 2; ++stamp) {
    const Shot before("before stamp " + std::to_string(stamp) + " at row 399", s.CaptureClient());
    EXPECT_TRUE(SeenWithin(
        20s, "stamp " + std::to_string(stamp) + " at row 399", capture,
        [&](const toolkit::Pixmap& seen) { return Differences(before, seen, kStartButton) > 0; },
        {before}))
        << "the run did not go on with the pointer at row 399";
  }

  ASSERT_TRUE(PointerAtRow(s, 400));
  EXPECT_TRUE(RunEndsWithin(s, 20s)) << "the run did not end with the pointer at row 400";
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
  ASSERT_TRUE(ClickStart(s));
  for (int shown = 1; shown <= 2; ++shown) {
    SCOPED_TRACE("report " + std::to_string(shown));
    const auto box = desktop().WaitForWindow(GetParam(), title, 10s);
    ASSERT_TRUE(box) << "no error box";
    EXPECT_TRUE(SeenWithin(
        10s, "error box", [&] { return desktop().Capture(desktop().ClientRect(*box)); },
        ShowsFrench))
        << "the box does not say \"Impossible d'ouvrir\"";
    desktop().MovePointer(c.left + c.Width() / 2, c.top + 100);
    ASSERT_TRUE(HasTheKeyboard(*box)) << "weston did not activate the box";
    desktop().PressKey(XK_Return);
    ASSERT_TRUE(WaitUntil([&] { return !desktop().FindWindow(GetParam(), title); }, 10s))
        << "Return did not close the box";
    ASSERT_TRUE(RunEndsWithin(s, 10s));
    ASSERT_TRUE(HasTheKeyboard(s.MainWindow())) << "the form did not get the keyboard back";
    desktop().PressKey(XK_Return);
  }
  const auto box = desktop().WaitForWindow(GetParam(), title, 10s);
  ASSERT_TRUE(box) << "Return after the second report started no run";
  ASSERT_TRUE(HasTheKeyboard(*box)) << "weston did not activate the third box";
  desktop().PressKey(XK_Escape);
  EXPECT_TRUE(WaitUntil([&] { return !desktop().FindWindow(GetParam(), title); }, 10s))
      << "Escape did not close the third box";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, UnderWeston, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
