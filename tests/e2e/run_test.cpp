// A montage run in the real window, driven as a user would: Start pressed with the pointer high on
// the screen, the pointer then held at row 399 and moved to row 400.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen.h"
#include "toolkit/bitmap.h"

namespace e2e {
namespace {

class MontageRun : public ::testing::TestWithParam<std::string> {
 protected:
  Desktop& desktop() { return TheScreen(XServer::Manager::Absent).desktop; }
  std::string display() { return TheScreen(XServer::Manager::Absent).server.DisplayName(); }

  // Without a window manager the outer size is the client size.
  RunGeometry Geometry(ProgramSession& s) {
    const toolkit::Rect c = s.Client();
    return GeometryOf(s.Program(), {c.Width(), c.Height()});
  }

  static std::vector<toolkit::Rect> Unjudged(const RunGeometry& g) {
    return {kStartButton,
            {g.corner_text.x, g.corner_text.y, g.corner_text.x + 24, g.corner_text.y + 16}};
  }

  // Start is drawn by itself alone: no colour of the montage reaches it.
  static bool StartIsClear(const toolkit::Pixmap& client) {
    if (Shows(client, kStartButton, kFill) || Shows(client, kStartButton, kTinyPhotoColor)) {
      return false;
    }
    for (const toolkit::TColor c : kFrameColors) {
      if (Shows(client, kStartButton, c)) return false;
    }
    return Shows(client, kStartButton, toolkit::RGB(0, 0, 0));  // its caption
  }
};

TEST_P(MontageRun, ClickDrawsFramesAndStampsUntilThePointerReachesRow400) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::TinySolid);
  const RunGeometry g = Geometry(s);
  const toolkit::Rect frame6 =
      Intersect(FrameRect(g, 6), {0, 0, s.Client().Width(), s.Client().Height()});

  s.ClickStart();
  ASSERT_TRUE(WaitUntil([&] { return Shows(s.CaptureClient(), frame6, kFrameColors[5]); }, 60s))
      << "frame 6 never appeared";

  const toolkit::Rect client = s.Client();
  desktop().MovePointer(client.left + client.Width() / 2, 399);
  const toolkit::Pixmap at399 = s.CaptureClient();
  EXPECT_TRUE(WaitUntil([&] { return Differences(at399, s.CaptureClient(), {}) > 0; }, 10s))
      << "no new stamp while the pointer rests at row 399";

  desktop().MovePointer(client.left + client.Width() / 2, 400);
  const toolkit::Pixmap at400 = s.CaptureClient();
  ASSERT_TRUE(s.WaitUntilAnswering(20s)) << "the run did not end at row 400";
  const toolkit::Pixmap after = s.CaptureClient();
  // The pass under way when the pointer moved may still stamp once, nothing more.
  EXPECT_LE(Differences(at400, after, kStartButton), kTinyPhotoSize * kTinyPhotoSize);

  const Verdict v = Judge(after, g, 6, Unjudged(g));
  EXPECT_EQ(v.wrong_pixels, 0) << "first at " << v.first_wrong.x << "," << v.first_wrong.y;
  EXPECT_GT(v.stamp_pixels, 0);
  EXPECT_EQ(v.misplaced_stamp_pixels, 0);
  EXPECT_TRUE(StartIsClear(after)) << "the montage drew over Start";

  // A second press repaints the fill over the old montage, and frame 6 comes back only later.
  s.ClickStart();
  EXPECT_TRUE(WaitUntil([&] { return !Shows(s.CaptureClient(), frame6, kFrameColors[5]); }, 10s));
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
  const toolkit::TPoint middle{client.Width() / 2, client.Height() / 2};
  ASSERT_TRUE(WaitUntil([&] { return s.CaptureClient().At(middle.x, middle.y) == kFill; }, 10s));
  ASSERT_TRUE(s.WaitUntilAnswering(10s));

  const toolkit::Pixmap after = s.CaptureClient();
  const Verdict v = Judge(after, g, 0, Unjudged(g));
  EXPECT_EQ(v.wrong_pixels, 0) << "first at " << v.first_wrong.x << "," << v.first_wrong.y;
  EXPECT_EQ(v.stamp_pixels, 0) << "a pass ran although the pointer was below row 400";
  const toolkit::Rect text{g.corner_text.x, g.corner_text.y, g.corner_text.x + 24,
                           g.corner_text.y + 16};
  const bool text_visible = Contains({0, 0, client.Width(), client.Height()}, text.left, text.top);
  EXPECT_EQ(Shows(after, text, toolkit::RGB(0, 0, 0)), text_visible);
  EXPECT_TRUE(StartIsClear(after));

  // Covering and uncovering shows the plain window again: nothing of the drawing is kept.
  const toolkit::Rect covered{0, 0, 320, 240};
  desktop().CoverAndUncover(
      {client.left, client.top, client.left + covered.right, client.top + covered.bottom});
  EXPECT_TRUE(WaitUntil([&] { return !Shows(s.CaptureClient(), covered, kFill); }, 10s));
  const toolkit::Pixmap repainted = s.CaptureClient();
  EXPECT_TRUE(StartIsClear(repainted));
  for (const auto& [x, y] : {std::pair{5, 5}, {200, 100}, {310, 230}, {5, 230}}) {
    EXPECT_EQ(repainted.At(x, y), kFace) << x << "," << y;
  }
}

// The sample photograph arrives on screen pixel for pixel, inside the placement range, whichever
// way the program presents its drawing.
TEST_P(MontageRun, TheSamplePhotographIsStampedUnchanged) {
  toolkit::TBitmap photo(toolkit::Edition::Five);
  photo.LoadFromFile(SamplePhotoPath().string());
  for (const Presenting presenting : {Presenting::SharedMemory, Presenting::PlainRequests}) {
    const bool shared = presenting == Presenting::SharedMemory;
    SCOPED_TRACE(shared ? "shared memory" : "plain requests");
    ProgramSession s(desktop(), display(), GetParam(), Photo::Sample,
                     Launch{.folder = {}, .presenting = presenting});
    const RunGeometry g = Geometry(s);
    const toolkit::Rect client = s.Client();
    s.ClickStart();
    EXPECT_TRUE(WaitUntil(
        [&] {
          return ShowsWholeStamp(s.CaptureClient(), photo.Pixels(), g.stamp_origins, kStartButton);
        },
        20s))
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

  s.ClickStart();
  ASSERT_TRUE(WaitUntil([&] { return Shows(s.CaptureClient(), frame6, kFrameColors[5]); }, 60s))
      << "the click started no run, or it drew no sixth frame";
  // From the sixth frame on, passes only stamp: the montage can only gain stamps from here.
  const toolkit::Pixmap before = s.CaptureClient();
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
  EXPECT_FALSE(Shows(s.CaptureClient(), part, kFace)) << "the server repainted a busy window";
  EXPECT_TRUE(WaitUntil(
      [&] {
        const toolkit::Pixmap seen = s.CaptureClient();
        return shows_the_montage(seen, part) && shows_the_montage(seen, by_start);
      },
      10s))
      << "an uncovered part kept the covering window's pixels instead of the montage";
  const toolkit::Pixmap busy = s.CaptureClient();
  EXPECT_EQ(
      Differences(Crop(busy, start_corner),
                  toolkit::Pixmap(start_corner.Width(), start_corner.Height(), kCoverColor), {}),
      0)
      << "Start was repainted, or drawn over, during the run";

  desktop().MovePointer(client.left + 5, 400);
  // Start's own expose was left for the loop.
  EXPECT_TRUE(WaitUntil([&] { return !Shows(s.CaptureClient(), start_corner, kCoverColor); }, 20s))
      << "Start was not repainted once the run was over";
  ASSERT_TRUE(s.WaitUntilAnswering(20s));
  desktop().CoverAndUncover(on_screen(part));
  EXPECT_TRUE(WaitUntil(
      [&] {
        const toolkit::Pixmap seen = s.CaptureClient();
        return seen.At(part.left, part.top) == kFace &&
               seen.At(part.right - 1, part.bottom - 1) == kFace;
      },
      10s))
      << "an idle window did not repaint plain";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MontageRun, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
