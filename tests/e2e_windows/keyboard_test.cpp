// The keyboard on the Windows programs: the focused Start answers Return as it answers Space,
// Escape does nothing, and the focus is back on Start once the error box has been closed and once
// the form has been minimised and restored.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/run_on_screen.h"
#include "tests/e2e_windows/wine_fixture.h"
#include "tests/e2e_windows/wine_session.h"

namespace e2e {
namespace {

class Keyboard : public OnWineScreen<::testing::TestWithParam<std::string>> {
 protected:
  // A key for the form, with the pointer resting at screen row `y`: below row 400 a run draws
  // only its fill; above it, it goes on to the photograph.
  void PressOnTheForm(WineSession& s, unsigned long key, int y = 700) {
    s.MovePointerToRow(y);
    desktop().Focus(s.MainWindow());
    desktop().PressKey(key);
  }
};

TEST_P(Keyboard, EscapeDoesNothingAndReturnOnStartRunsIt) {
  WineSession s(desktop(), wine(), GetParam(), Photo::TinySolid);
  PressOnTheForm(s, XK_Escape);
  EXPECT_FALSE(s.Process().WaitForExit(1500ms)) << "Escape ended the program";
  EXPECT_TRUE(desktop().Viewable(s.MainWindow()));
  const Shot idle("after Escape", s.CaptureClient());
  EXPECT_TRUE(idle.Holds(!ShowsFill(idle))) << "Escape started a run";

  PressOnTheForm(s, XK_Return);
  EXPECT_TRUE(FillWithin(s, 10s)) << "Return on Start started no run";
  EXPECT_TRUE(s.WaitUntilAnswering(10s));
}

TEST_P(Keyboard, TheFocusIsBackOnStartOnceTheErrorBoxIsClosed) {
  WineSession s(desktop(), wine(), GetParam(), Photo::Missing);
  const std::string title = GetParam();
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE("Return on Start, time " + std::to_string(press));
    // Nothing was clicked: Return reaches Start only because the focus is on it.
    PressOnTheForm(s, XK_Return, 300);
    const auto box = desktop().WaitForWindow(title + ".exe", title, 10s);
    ASSERT_TRUE(box) << "no error box";
    // As in the error box tests: without a window manager Wine may spend a first key on
    // activating the box.
    bool closed = false;
    for (int attempt = 0; attempt < 2 && !closed; ++attempt) {
      desktop().Focus(*box);
      desktop().PressKey(XK_Return);
      closed = WaitUntil([&] { return !desktop().Viewable(*box); }, 3s);
    }
    ASSERT_TRUE(closed) << "Return did not close the box";
    ASSERT_TRUE(s.WaitUntilAnswering(10s));
  }
}

TEST_P(Keyboard, SpaceOnStartRunsItAfterTheFormIsMinimisedAndRestored) {
  WineSession s(desktop(), wine(), GetParam(), Photo::TinySolid);
  ASSERT_TRUE(s.MinimiseAndRestore());
  ASSERT_TRUE(WaitUntil([&] { return desktop().Viewable(s.MainWindow()); }, 10s))
      << "the restored form is not shown";
  // openbox shows the form again growing from where its icon would be: the pointer is aimed at it
  // once it is in its place.
  ASSERT_TRUE(WaitUntilSettled([&] { return s.Client(); }, 10s))
      << "the restored form did not come to rest";
  PressOnTheForm(s, XK_space);
  EXPECT_TRUE(FillWithin(s, 10s)) << "Space on Start started no run";
  EXPECT_TRUE(s.WaitUntilAnswering(10s));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Keyboard, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
