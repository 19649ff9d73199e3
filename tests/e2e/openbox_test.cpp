// The programs under a window manager, which frames the window: the stored position is the
// frame's corner, vorlenta4's stored size is the outer size, and vorlenta5's run takes W and H from
// the outer size, so its frames' right and bottom margins shrink by the frame's thickness.

#include <gtest/gtest.h>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen_fixture.h"

namespace e2e {
namespace {

class UnderOpenbox : public OnScreen<> {
 protected:
  XServer::Manager Manager() const override { return XServer::Manager::Openbox; }

  // The whole window, frame included, on the screen.
  toolkit::Rect OuterRect(ProgramSession& s) {
    const auto e = desktop().BorderExtents(s.MainWindow());
    EXPECT_TRUE(e) << "openbox put no _NET_FRAME_EXTENTS on the window";
    const toolkit::BorderExtents f = e.value_or(toolkit::BorderExtents{});
    const toolkit::Rect c = s.Client();
    return {c.left - f.left, c.top - f.top, c.right + f.right, c.bottom + f.bottom};
  }
};

TEST_F(UnderOpenbox, TheFrameSitsAtTheStoredPositionAndVorlenta4KeepsItsOuterSize) {
  for (const std::string program : {"vorlenta5", "vorlenta4"}) {
    SCOPED_TRACE(program);
    ProgramSession s(desktop(), display(), program, Photo::TinySolid);
    const toolkit::Rect outer = OuterRect(s);
    EXPECT_EQ(outer.left, 192);
    EXPECT_EQ(outer.top, 114);
    if (program == "vorlenta4") {
      EXPECT_EQ(outer.Width(), 696);
      EXPECT_EQ(outer.Height(), 480);
    } else {
      EXPECT_EQ(s.Client().Width(), 680);
      EXPECT_EQ(s.Client().Height(), 442);
    }
  }
}

TEST_F(UnderOpenbox, Vorlenta5FramesFollowTheOuterSize) {
  ProgramSession s(desktop(), display(), "vorlenta5", Photo::TinySolid);
  const toolkit::Rect outer = OuterRect(s);
  const int W = outer.Width();
  const int H = outer.Height();
  ASSERT_GT(W, s.Client().Width()) << "openbox added no frame";
  const RunGeometry g = GeometryOf("vorlenta5", {W, H});
  const toolkit::Rect client = s.Client();
  const toolkit::Rect frame6 = Intersect(FrameRect(g, 6), {0, 0, client.Width(), client.Height()});

  const auto capture = [&] { return s.CaptureClient(); };
  s.ClickStart();
  ASSERT_TRUE(SeenWithin(20s, "the run's fill", capture, [&](const toolkit::Pixmap& seen) {
    return Shows(seen, {0, 0, 60, 60}, kFill);
  })) << "the click started no run";
  ASSERT_TRUE(
      SeenWithin(60s, "frame 6", capture,
                 [&](const toolkit::Pixmap& seen) { return Shows(seen, frame6, kFrameColors[5]); }))
      << "frame 6 is not where outer size " << W << "x" << H << " puts it";
  desktop().MovePointer(client.left + 300, 600);
  ASSERT_TRUE(s.WaitUntilAnswering(20s));
  const Shot after("after", s.CaptureClient());

  // Frame 1 ends at x = W - 35 and y = H - 65 in client coordinates; stamps may dot its edges.
  const auto red_or_stamp = [&](int x, int y) {
    return after.At(x, y) == kFrameColors[0] || after.At(x, y) == kTinyPhotoColor;
  };
  const auto fill_or_stamp = [&](int x, int y) {
    return after.At(x, y) == kFill || after.At(x, y) == kTinyPhotoColor;
  };
  for (int y = 40; y < H - 70; y += 17) {
    EXPECT_TRUE(after.Holds(red_or_stamp(W - 36, y))) << "y " << y;
    EXPECT_TRUE(after.Holds(fill_or_stamp(W - 35, y))) << "y " << y;
  }
  for (int x = 40; x < W - 70; x += 17) {
    EXPECT_TRUE(after.Holds(red_or_stamp(x, H - 66))) << "x " << x;
    EXPECT_TRUE(after.Holds(fill_or_stamp(x, H - 65))) << "x " << x;
  }
  const Verdict v = Judge(after, g, 6, Unjudged(g));
  EXPECT_TRUE(after.Holds(v.wrong_pixels == 0)) << v;
  EXPECT_TRUE(after.Holds(v.misplaced_stamp_pixels == 0)) << v;
}

}  // namespace
}  // namespace e2e
