#pragma once
// What the suites on Wayland desktops (weston, mutter, KWin) wait for and judge. There the
// desktop places a window itself and tells Xwayland afterwards, tells Xwayland where the pointer
// is only while it is over one of Xwayland's windows, and gives the keyboard to the window its
// shell activates; Xwayland keeps each window's pixels, so a covered window shows again at once,
// busy program or not. A failure leaves what the desktop shows as evidence.

#include <gtest/gtest.h>
// Xlib's macros must come after gtest's names.
#include <X11/Xlib.h>

#include <chrono>
#include <string>

#include "tests/e2e/desktop.h"
#include "tests/e2e/program_session.h"

namespace e2e::wayland {

// Waits until the desktop shows the form where Xwayland says it is: a click aimed before that
// would miss Start. The client area's corners show the form's face, and Start's caption sits in
// Start.
::testing::AssertionResult ShownWhereXSays(ProgramSession& s);

// Presses Start with the pointer once Xwayland has it over Start: a button pressed before the
// pointer has reached Start, as the desktop sees it, may go elsewhere.
::testing::AssertionResult ClickStart(Desktop& desktop, ProgramSession& s);

// Whether the run is over within `limit`. Covering Start, as WaitUntilAnswering does, shows it
// again at once, busy or not (measured under weston: it "answered" during a run). A probe in the
// middle of the client area asks the server to expose it instead: a busy form presents the montage
// there again, an idle one paints its plain face, as nothing of the montage is kept after a run.
::testing::AssertionResult RunEndsWithin(Desktop& desktop, ProgramSession& s,
                                         std::chrono::milliseconds limit);

// Rests the pointer over the form's middle at screen row `row`, and waits until Xwayland, which
// reports what the desktop tells it, says it is there.
::testing::AssertionResult PointerAtRow(Desktop& desktop, ProgramSession& s, int row);

// With a run going on: two more stamps with the pointer at row 399 over the window (every pass
// ends by asking where the pointer is, so the run went on past at least one look there), then the
// run's end once it is at row 400. Fails the test where either does not come.
void GoesOnAtRow399AndEndsAt400(Desktop& desktop, ProgramSession& s);

// Waits until the desktop has given `w` the keyboard: its window manager sets the X focus on the
// window its shell activates.
::testing::AssertionResult HasTheKeyboard(Desktop& desktop, Window w);

// With `program`'s error box `box` up, reporting a photograph that is missing: it shows the French
// message and gets the keyboard, Return closes it, and then the run ends and the form has the
// keyboard back. Fails the test where any of it does not come.
void FrenchReportClosedWithReturn(Desktop& desktop, ProgramSession& s, const std::string& program,
                                  Window box);

// A failure that saves what the desktop shows, labelled `label`.
::testing::AssertionResult FailureShowingTheScreen(Desktop& desktop, const std::string& label);

// Whether a capture of the error box shows the start of its French message in the form's font.
bool ShowsFrench(const toolkit::Pixmap& box);

}  // namespace e2e::wayland
