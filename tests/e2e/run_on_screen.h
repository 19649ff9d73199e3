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

// Rests the pointer at screen row 399, the last that lets a run go on, and waits, at most `limit`,
// for the next stamp to change the client area.
::testing::AssertionResult StampsOnAtRow399(Desktop& desktop, Session& s,
                                            std::chrono::milliseconds limit);

// Waits, at most `limit`, for a whole stamp of the sample photograph, pixel for pixel, from an
// origin in `g`'s placement range; the capture is labelled `label`.
::testing::AssertionResult SampleStampedWithin(Session& s, const RunGeometry& g,
                                               std::chrono::milliseconds limit, std::string label);

// `after`, a capture of a run that has ended with `frames` frames down: every pixel is the fill,
// one of those frames or a stamp from the placement range, and Start is clear. Stamps show exactly
// when a pass ran, that is when a frame is down.
::testing::AssertionResult ShowsAFinishedRun(const Shot& after, const RunGeometry& g, int frames);

}  // namespace e2e
