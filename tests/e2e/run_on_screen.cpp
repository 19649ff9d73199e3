#include "tests/e2e/run_on_screen.h"

#include <utility>

#include "tests/e2e/evidence.h"
#include "toolkit/bitmap.h"

namespace e2e {

::testing::AssertionResult FillWithin(Session& s, std::chrono::milliseconds limit) {
  return SeenWithin(
      limit, "the run's fill", [&] { return s.CaptureClient(); }, ShowsFill);
}

::testing::AssertionResult SampleStampedWithin(Session& s, const RunGeometry& g,
                                               std::chrono::milliseconds limit, std::string label) {
  toolkit::TBitmap photo(toolkit::Edition::Five);
  photo.LoadFromFile(SamplePhotoPath().string());
  return SeenWithin(
      limit, std::move(label), [&] { return s.CaptureClient(); },
      [&](const toolkit::Pixmap& seen) {
        return ShowsWholeStamp(seen, photo.Pixels(), g.stamp_origins, kStartButton);
      });
}

}  // namespace e2e
