// A montage run in the Windows program under Wine, driven as a user would: Start pressed with the
// pointer high on the screen, the drawing watched while the run goes on, the pointer then moved to
// row 400; or Space on the focused button with the pointer low.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/run_on_screen.h"
#include "tests/e2e_windows/wine_fixture.h"
#include "tests/e2e_windows/wine_session.h"

namespace e2e {
namespace {

class MontageRun : public OnWineScreen<::testing::TestWithParam<std::string>> {};

TEST_P(MontageRun, ClickShowsTheMontageWhileItRunsUntilThePointerReachesRow400) {
  WineSession s(desktop(), wine(), GetParam(), Photo::TinySolid);
  const RunGeometry g = s.Geometry();
  const toolkit::Rect client = s.Client();
  const toolkit::Rect visible{0, 0, client.Width(), client.Height()};
  const toolkit::Rect frame6 = Intersect(FrameRect(g, 6), visible);
  const auto capture = [&] { return s.CaptureClient(); };

  s.ClickStart();
  // Each operation reaches the screen as it is made, not when the handler returns.
  ASSERT_TRUE(SeenWithin(60s, "frame 6", capture, [&](const toolkit::Pixmap& seen) {
    return Shows(seen, frame6, kFrameColors[5]);
  })) << "frame 6 never appeared";
  EXPECT_TRUE(StampsOnAtRow399(desktop(), s, 10s))
      << "no new stamp while the pointer rests at row 399";
  const Shot during("during the run", s.CaptureClient());
  EXPECT_TRUE(during.Holds(StartIsClear(during))) << "the montage drew over Start during the run";
  // The handler has not returned: the form answers no message.
  EXPECT_FALSE(s.Answers()) << "the program serves its messages during the run";

  desktop().MovePointer(client.left + client.Width() / 2, 400);
  ASSERT_TRUE(s.WaitUntilAnswering(20s)) << "the run did not end at row 400";
  EXPECT_TRUE(s.Answers());
  const Shot after("after", s.CaptureClient());
  EXPECT_TRUE(ShowsAFinishedRun(after, g, 6));
}

TEST_P(MontageRun, SpaceOnTheFocusedStartRunsItWithThePointerLow) {
  WineSession s(desktop(), wine(), GetParam(), Photo::TinySolid);
  const RunGeometry g = s.Geometry();

  s.MovePointerToRow(700);
  desktop().Focus(s.MainWindow());
  // Nothing was clicked: Space reaches Start only because it holds the focus from the start.
  desktop().PressKey(XK_space);
  ASSERT_TRUE(FillWithin(s, 10s)) << "Space started no run";
  ASSERT_TRUE(s.WaitUntilAnswering(10s));

  const Shot after("after", s.CaptureClient());
  EXPECT_TRUE(ShowsAFinishedRun(after, g, 0)) << "with the pointer below row 400";
  // GDI draws the corner text from sserife.fon's 13-pixel strike, as the Linux edition draws it.
  // vorlenta4's, at (994, 678) of its fixed area, is outside its form.
  if (GetParam() == "vorlenta5") {
    const int differences = CornerTextDifferences(after, g);
    EXPECT_TRUE(after.Holds(differences == 0))
        << differences << " pixels of the corner text are not \"qo\" in the form's face";
  }
}

// The sample photograph arrives on screen pixel for pixel, through GDI, inside the placement range.
TEST_P(MontageRun, TheSamplePhotographIsStampedUnchanged) {
  WineSession s(desktop(), wine(), GetParam(), Photo::Sample);
  const RunGeometry g = s.Geometry();
  s.ClickStart();
  EXPECT_TRUE(SampleStampedWithin(s, g, 20s, "stamps"))
      << "no whole stamp of the photograph within the placement range";
  desktop().MovePointer(s.Client().left + 5, 400);
  EXPECT_TRUE(s.WaitUntilAnswering(20s));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MontageRun, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
