/*
 * Drives and judges the programs on a Wayland desktop, where they run through Xwayland. Input goes
 * out through Desktop, and the helpers wait for the X server or the screen to show its effect
 * before the next step relies on it. Waits on a picture go through SeenWithin, which saves the
 * last capture on a timeout; waits on the pointer or focus save the whole screen through
 * FailureShowingTheScreen. The two void functions chain these helpers into complete scenarios, and
 * a failed ASSERT_TRUE leaves only that function, not its caller.
 */
#include "tests/e2e/on_wayland.h"

#include <X11/keysym.h>

#include "tests/e2e/evidence.h"
#include "tests/e2e/font_ink.h"
#include "tests/e2e/montage_picture.h"

namespace e2e::wayland {

namespace {

// A probe in the middle of the client area, clear of Start.
toolkit::Rect Probe(ProgramSession& s) {
  const toolkit::Rect c = s.Client();
  // Relative to the client area, not the screen: a client of 1024 × 768 gives 502, 374, 522, 394.
  return {c.Width() / 2 - 10, c.Height() / 2 - 10, c.Width() / 2 + 10, c.Height() / 2 + 10};
}

}  // namespace

::testing::AssertionResult ShownWhereXSays(ProgramSession& s) {
  static const toolkit::Pixmap caption = InkOf("Start");
  return SeenWithin(
      10s, "the form where Xwayland says it is", [&] { return s.CaptureClient(); },
      [&](const toolkit::Pixmap& seen) {
        const int r = seen.Width() - 1;
        const int b = seen.Height() - 1;
        // The corners tie the capture to the form's edges, while the caption is searched for
        // throughout the button's crop, so its exact place there does not matter.
        return seen.At(0, 0) == kFace && seen.At(r, 0) == kFace && seen.At(0, b) == kFace &&
               seen.At(r, b) == kFace && HoldsInk(Crop(seen, kStartButton), caption);
      });
}

::testing::AssertionResult ClickStart(Desktop& desktop, ProgramSession& s) {
  const toolkit::TPoint centre = s.StartCentre();
  desktop.MovePointer(centre.x, centre.y);
  toolkit::TPoint seen{};
  // The click goes wherever the pointer is, so it must wait for the move to arrive. `seen` keeps
  // the last position polled for the failure message.
  if (!WaitUntil([&] { return (seen = desktop.Pointer()) == centre; }, 5s)) {
    return FailureShowingTheScreen(desktop, "pointer to Start")
           << "; Xwayland says the pointer is at " << seen.x << "," << seen.y
           << ", not on Start at " << centre.x << "," << centre.y;
  }
  desktop.Click();
  // Success means the click was sent, not that a run has started; callers have to check that
  // themselves.
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult RunEndsWithin(Desktop& desktop, ProgramSession& s,
                                         std::chrono::milliseconds limit) {
  const toolkit::Rect probe = Probe(s);
  return SeenWithin(
      limit, "the form after the run",
      [&] {
        // Exposed anew before each capture, since the form can repaint the probe only once the run
        // lets it handle events again. The face colour there then tells that the run is over.
        desktop.ExposeArea(s.MainWindow(), probe);
        return s.CaptureClient();
      },
      [&](const toolkit::Pixmap& seen) {
        return seen.At(probe.left + probe.Width() / 2, probe.top + probe.Height() / 2) == kFace;
      });
}

::testing::AssertionResult PointerAtRow(Desktop& desktop, ProgramSession& s, int row) {
  const toolkit::Rect c = s.Client();
  // The bottom is exclusive: a client from row 0 to bottom 400 holds row 399 but not row 400. Such
  // a placement fails here, before the pointer is moved off the form.
  if (c.top > row || c.bottom <= row) {
    return FailureShowingTheScreen(desktop, "placed")
           << "; the desktop put the window at rows " << c.top << " to " << c.bottom - 1
           << ", not across row " << row;
  }
  const toolkit::TPoint want{c.left + c.Width() / 2, row};
  desktop.MovePointer(want.x, want.y);
  toolkit::TPoint seen{};
  if (!WaitUntil([&] { return (seen = desktop.Pointer()) == want; }, 5s)) {
    return FailureShowingTheScreen(desktop, "pointer")
           << "; Xwayland says the pointer is at " << seen.x << "," << seen.y << ", not " << want.x
           << "," << want.y;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult HasTheKeyboard(Desktop& desktop, Window w) {
  // The desktop hands over the focus in its own time, so the window is polled for rather than read
  // once.
  if (WaitUntil([&] { return desktop.FocusedWindow() == w; }, 10s)) {
    return ::testing::AssertionSuccess();
  }
  return FailureShowingTheScreen(desktop, "focus")
         << "; the focus is on window 0x" << std::hex << desktop.FocusedWindow() << ", not 0x" << w;
}

::testing::AssertionResult FailureShowingTheScreen(Desktop& desktop, const std::string& label) {
  Display* d = desktop.Raw();
  // The whole screen is taken, not just the form, because a stray pointer or focus may be
  // explained by something outside it.
  const Shot screen(label, desktop.Capture({0, 0, DisplayWidth(d, DefaultScreen(d)),
                                            DisplayHeight(d, DefaultScreen(d))}));
  return screen.Holds(false);
}

void GoesOnAtRow399AndEndsAt400(Desktop& desktop, ProgramSession& s) {
  ASSERT_TRUE(PointerAtRow(desktop, s, 399));
  for (int stamp = 1; stamp <= 2; ++stamp) {
    // Taken afresh each turn with the pointer already at row 399, so only drawing done after that
    // counts. The second turn shows that the run went on beyond one change.
    const Shot before("before stamp " + std::to_string(stamp) + " at row 399", s.CaptureClient());
    EXPECT_TRUE(SeenWithin(
        20s, "stamp " + std::to_string(stamp) + " at row 399", [&] { return s.CaptureClient(); },
        [&](const toolkit::Pixmap& seen) { return Differences(before, seen, kStartButton) > 0; },
        {before}))
        << "the run did not go on with the pointer at row 399";
  }
  // One row lower is the boundary: the same run that went on at 399 must now end.
  ASSERT_TRUE(PointerAtRow(desktop, s, 400));
  EXPECT_TRUE(RunEndsWithin(desktop, s, 20s)) << "the run did not end with the pointer at row 400";
}

void FrenchReportClosedWithReturn(Desktop& desktop, ProgramSession& s, const std::string& program,
                                  Window box) {
  EXPECT_TRUE(SeenWithin(
      10s, "error box", [&] { return desktop.Capture(desktop.ClientRect(box)); }, ShowsFrench))
      << "the box does not say \"Impossible d'ouvrir\"";
  // Keys go to the focused window, so Return may be pressed only once the box has the focus. The
  // message is judged before that, while the box is still there.
  ASSERT_TRUE(HasTheKeyboard(desktop, box)) << "the desktop did not focus the box";
  desktop.PressKey(XK_Return);
  // The box's title is the program's.
  ASSERT_TRUE(WaitUntil([&] { return !desktop.FindWindow(program, program); }, 10s))
      << "Return did not close the box";
  ASSERT_TRUE(RunEndsWithin(desktop, s, 10s));
  ASSERT_TRUE(HasTheKeyboard(desktop, s.MainWindow())) << "the form did not get the keyboard back";
}

bool ShowsFrench(const toolkit::Pixmap& box) {
  static const toolkit::Pixmap words = InkOf("Impossible d'ouvrir");
  // HoldsInk wants a border without ink around the words, so other text may follow them only after
  // a clear column.
  return HoldsInk(box, words);
}

}  // namespace e2e::wayland
