#pragma once
// What the suites of both platforms wait for a run to show in a session's window, and how they
// judge it once it has ended. A failure leaves the capture it judged as evidence.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/session.h"

namespace e2e {

// Waits, at most `limit`, for the run's fill in the middle of the client area.
::testing::AssertionResult FillWithin(Session& s, std::chrono::milliseconds limit);

// Rests the pointer at `at` on the root window and waits, at most `limit`, for the next stamp to
// change the client area; `where` names the captures.
::testing::AssertionResult StampsOnWithThePointerAt(Desktop& desktop, Session& s,
                                                    toolkit::TPoint at, const std::string& where,
                                                    std::chrono::milliseconds limit);

// The same with the pointer over the window's middle at screen row 399, the last that lets a run
// go on; the screen's coordinates start at root row `screen_top`, the primary monitor's top.
::testing::AssertionResult StampsOnAtRow399(Desktop& desktop, Session& s,
                                            std::chrono::milliseconds limit, int screen_top = 0);

// Waits, at most `limit`, for a whole stamp of the sample photograph, pixel for pixel, from an
// origin in `g`'s placement range; the capture is labelled `label`.
::testing::AssertionResult SampleStampedWithin(Session& s, const RunGeometry& g,
                                               std::chrono::milliseconds limit, std::string label);

// `after`, a capture of a run that has ended with `frames` frames down: every pixel is the fill,
// one of those frames or a stamp from the placement range, and Start is clear. Stamps show exactly
// when a pass ran, that is when a frame is down.
::testing::AssertionResult ShowsAFinishedRun(const Shot& after, const RunGeometry& g, int frames);

}  // namespace e2e
