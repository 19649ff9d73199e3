// A montage run in the real window, driven as a user would: Start pressed with the pointer high on
// the screen, the pointer then held at row 399 and moved to row 400.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/run_on_screen.h"
#include "tests/e2e/screen_fixture.h"

namespace e2e {
namespace {

class MontageRun : public OnScreen<::testing::TestWithParam<std::string>> {
 protected:
  // Without a window manager the outer size is the client size.
  RunGeometry Geometry(ProgramSession& s) {
    const toolkit::Rect c = s.Client();
    return GeometryOf(s.Program(), {c.Width(), c.Height()});
  }
};

TEST_P(MontageRun, ClickDrawsFramesAndStampsUntilThePointerReachesRow400) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::TinySolid);
  const RunGeometry g = Geometry(s);
  const toolkit::Rect frame6 =
      Intersect(FrameRect(g, 6), {0, 0, s.Client().Width(), s.Client().Height()});
  const auto capture = [&] { return s.CaptureClient(); };
  const auto shows_frame6 = [&](const toolkit::Pixmap& seen) {
    return Shows(seen, frame6, kFrameColors[5]);
  };

  s.ClickStart();
  ASSERT_TRUE(SeenWithin(60s, "frame 6", capture, shows_frame6)) << "frame 6 never appeared";

  const toolkit::Rect client = s.Client();
  EXPECT_TRUE(StampsOnAtRow399(desktop(), s, 10s))
      << "no new stamp while the pointer rests at row 399";

  desktop().MovePointer(client.left + client.Width() / 2, 400);
  const Shot at400("at row 400", s.CaptureClient());
  ASSERT_TRUE(s.WaitUntilAnswering(20s)) << "the run did not end at row 400";
  const Shot after("after", s.CaptureClient());
  // The pass under way when the pointer moved may still stamp once, nothing more.
  const int late = Differences(at400, after, kStartButton);
  EXPECT_TRUE(Holds(late <= kTinyPhotoSize * kTinyPhotoSize, {at400, after}))
      << late << " pixels changed after the pointer reached row 400";

  EXPECT_TRUE(ShowsAFinishedRun(after, g, 6));

  // A second press repaints the fill over the old montage, and frame 6 comes back only later.
  s.ClickStart();
  EXPECT_TRUE(SeenWithin(10s, "after the second press", capture,
                         [&](const toolkit::Pixmap& seen) { return !shows_frame6(seen); }));
  desktop().MovePointer(client.left + client.Width() / 2, 400);
  EXPECT_TRUE(s.WaitUntilAnswering(20s));
}

TEST_P(MontageRun, SpaceWithThePointerLowDrawsOnlyTheFillAndTheCornerText) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::TinySolid);
  const RunGeometry g = Geometry(s);
  const toolkit::Rect client = s.Client();

  desktop().MovePointer(client.left + client.Width() / 2, 700);
  desktop().Focus(s.MainWindow());
  // Nothing was clicked: Space reaches Start only because it holds the focus from the start.
  desktop().PressKey(XK_space);
  const auto capture = [&] { return s.CaptureClient(); };
  ASSERT_TRUE(FillWithin(s, 10s));
  ASSERT_TRUE(s.WaitUntilAnswering(10s));

  const Shot after("after", s.CaptureClient());
  EXPECT_TRUE(ShowsAFinishedRun(after, g, 0)) << "with the pointer below row 400";
  const toolkit::Rect text = CornerTextArea(g);
  const bool text_visible = Contains({0, 0, client.Width(), client.Height()}, text.left, text.top);
  EXPECT_TRUE(after.Holds(Shows(after, text, toolkit::RGB(0, 0, 0)) == text_visible))
      << (text_visible ? "no corner text" : "a corner text outside the window");
  if (text_visible) {
    const int differences = CornerTextDifferences(after, g);
    EXPECT_TRUE(after.Holds(differences == 0))
        << differences << " pixels of the corner text are not \"qo\" in the form's face";
  }

  // Covering and uncovering shows the plain window again: nothing of the drawing is kept.
  const toolkit::Rect covered{0, 0, 320, 240};
  desktop().CoverAndUncover(
      {client.left, client.top, client.left + covered.right, client.top + covered.bottom});
  EXPECT_TRUE(SeenWithin(10s, "uncovered", capture, [&](const toolkit::Pixmap& seen) {
    return !Shows(seen, covered, kFill);
  }));
  const Shot repainted("repainted", s.CaptureClient());
  EXPECT_TRUE(repainted.Holds(StartIsClear(repainted)));
  for (const auto& [x, y] : {std::pair{5, 5}, {200, 100}, {310, 230}, {5, 230}}) {
    EXPECT_TRUE(repainted.Holds(repainted.At(x, y) == kFace))
        << "not the face colour at " << x << "," << y;
  }
}

// The sample photograph arrives on screen pixel for pixel, inside the placement range, whichever
// way the program presents its drawing.
TEST_P(MontageRun, TheSamplePhotographIsStampedUnchanged) {
  for (const Presenting presenting : {Presenting::SharedMemory, Presenting::PlainRequests}) {
    const bool shared = presenting == Presenting::SharedMemory;
    SCOPED_TRACE(shared ? "shared memory" : "plain requests");
    ProgramSession s(desktop(), display(), GetParam(), Photo::Sample,
                     Launch{.folder = {}, .presenting = presenting});
    const RunGeometry g = Geometry(s);
    const toolkit::Rect client = s.Client();
    s.ClickStart();
    EXPECT_TRUE(
        SampleStampedWithin(s, g, 20s, shared ? "stamps, shared memory" : "stamps, plain requests"))
        << "no whole stamp of the photograph within the placement range";
    EXPECT_EQ(s.AttachedSharedMemory(), shared);
    desktop().MovePointer(client.left + 5, 400);
    EXPECT_TRUE(s.WaitUntilAnswering(20s));
  }
}

// Nothing repaints a busy window the usual way: a part of the form uncovered during a run shows the
// montage as it stands, as under a compositor, and Start, in a window of its own, waits for the
// loop. Once the run is over, an uncovered part is plain again.
TEST_P(MontageRun, ExposedPartsKeepTheMontageDuringARunOnly) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::TinySolid);
  const RunGeometry g = Geometry(s);
  const toolkit::Rect client = s.Client();
  const auto on_screen = [&](const toolkit::Rect& r) {
    return toolkit::Rect{client.left + r.left, client.top + r.top, client.left + r.right,
                         client.top + r.bottom};
  };
  const toolkit::Rect part{300, 150, 420, 250};
  // Start's lower right corner with the montage beside and below it.
  const toolkit::Rect by_start{60, 30, 160, 90};
  const toolkit::Rect start_corner = Intersect(by_start, kStartButton);
  const toolkit::Rect frame6 = Intersect(FrameRect(g, 6), {0, 0, client.Width(), client.Height()});

  const auto capture = [&] { return s.CaptureClient(); };
  s.ClickStart();
  ASSERT_TRUE(SeenWithin(60s, "frame 6", capture, [&](const toolkit::Pixmap& seen) {
    return Shows(seen, frame6, kFrameColors[5]);
  })) << "the click started no run, or it drew no sixth frame";
  // From the sixth frame on, passes only stamp: the montage can only gain stamps from here.
  const Shot before("before covering", s.CaptureClient());
  const auto shows_the_montage = [&](const toolkit::Pixmap& seen, const toolkit::Rect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (Contains(kStartButton, x, y)) continue;
        const toolkit::TColor c = seen.At(x, y);
        if (c != before.At(x, y) && c != kTinyPhotoColor) return false;
      }
    }
    return true;
  };
  desktop().CoverAndUncover(on_screen(part));
  desktop().CoverAndUncover(on_screen(by_start));
  const Shot uncovered("uncovered while busy", s.CaptureClient());
  EXPECT_TRUE(uncovered.Holds(!Shows(uncovered, part, kFace)))
      << "the server repainted a busy window";
  EXPECT_TRUE(SeenWithin(10s, "uncovered parts while busy", capture,
                         [&](const toolkit::Pixmap& seen) {
                           return shows_the_montage(seen, part) &&
                                  shows_the_montage(seen, by_start);
                         },
                         {before}))
      << "an uncovered part kept the covering window's pixels instead of the montage";
  const Shot busy("Start while busy", s.CaptureClient());
  const int repainted =
      Differences(Crop(busy, start_corner),
                  toolkit::Pixmap(start_corner.Width(), start_corner.Height(), kCoverColor), {});
  EXPECT_TRUE(busy.Holds(repainted == 0))
      << repainted << " pixels of Start's corner were repainted, or drawn over, during the run";

  desktop().MovePointer(client.left + 5, 400);
  // Start's own expose was left for the loop.
  EXPECT_TRUE(SeenWithin(20s, "Start after the run", capture, [&](const toolkit::Pixmap& seen) {
    return !Shows(seen, start_corner, kCoverColor);
  })) << "Start was not repainted once the run was over";
  ASSERT_TRUE(s.WaitUntilAnswering(20s));
  desktop().CoverAndUncover(on_screen(part));
  EXPECT_TRUE(SeenWithin(10s, "uncovered when idle", capture, [&](const toolkit::Pixmap& seen) {
    return seen.At(part.left, part.top) == kFace &&
           seen.At(part.right - 1, part.bottom - 1) == kFace;
  })) << "an idle window did not repaint plain";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MontageRun, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
