#pragma once
// What the suites of both platforms wait for a run to show in a session's window. On a timeout the
// last capture is left as evidence, as SeenWithin leaves it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/e2e/montage_picture.h"
#include "tests/e2e/session.h"

namespace e2e {

// The run's fill in the middle of the client area.
::testing::AssertionResult FillWithin(Session& s, std::chrono::milliseconds limit);

// A whole stamp of the sample photograph, pixel for pixel, from an origin in `g`'s placement range;
// the capture is labelled `label`.
::testing::AssertionResult SampleStampedWithin(Session& s, const RunGeometry& g,
                                               std::chrono::milliseconds limit, std::string label);

}  // namespace e2e
