#include "tests/e2e/run_on_screen.h"

#include <utility>

#include "toolkit/bitmap.h"

namespace e2e {

::testing::AssertionResult FillWithin(Session& s, std::chrono::milliseconds limit) {
  return SeenWithin(
      limit, "the run's fill", [&] { return s.CaptureClient(); }, ShowsFill);
}

::testing::AssertionResult StampsOnWithThePointerAt(Desktop& desktop, Session& s,
                                                    toolkit::TPoint at, const std::string& where,
                                                    std::chrono::milliseconds limit) {
  desktop.MovePointer(at.x, at.y);
  const Shot before(where, s.CaptureClient());
  return SeenWithin(
      limit, "later " + where, [&] { return s.CaptureClient(); },
      [&](const toolkit::Pixmap& seen) { return Differences(before, seen, {}) > 0; }, {before});
}

::testing::AssertionResult StampsOnAtRow399(Desktop& desktop, Session& s,
                                            std::chrono::milliseconds limit, int screen_top) {
  const toolkit::Rect client = s.Client();
  return StampsOnWithThePointerAt(desktop, s, {client.left + client.Width() / 2, screen_top + 399},
                                  "at row 399", limit);
}

::testing::AssertionResult SampleStampedWithin(Session& s, const RunGeometry& g,
                                               std::chrono::milliseconds limit, std::string label) {
  toolkit::TBitmap photo(toolkit::MessageWording::Detailed);
  photo.LoadFromFile(SamplePhotoPath().string());
  return SeenWithin(
      limit, std::move(label), [&] { return s.CaptureClient(); },
      [&](const toolkit::Pixmap& seen) {
        return ShowsWholeStamp(seen, photo.Pixels(), g.stamp_origins, kStartButton);
      });
}

::testing::AssertionResult ShowsAFinishedRun(const Shot& after, const RunGeometry& g, int frames) {
  const Verdict v = Judge(after, g, frames, Unjudged(g));
  if (v.wrong_pixels > 0 || v.misplaced_stamp_pixels > 0) return after.Holds(false) << v;
  if (frames > 0 && v.stamp_pixels == 0) return after.Holds(false) << "no stamp; " << v;
  if (frames == 0 && v.stamp_pixels > 0) return after.Holds(false) << "a pass ran; " << v;
  if (!StartIsClear(after)) return after.Holds(false) << "the montage drew over Start";
  return ::testing::AssertionSuccess();
}

}  // namespace e2e
