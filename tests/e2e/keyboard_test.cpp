// The keyboard: the focused Start answers Space and Return as a push button of the classic desktop
// does and nothing else a user types ends the program, with no window manager; and the focus comes
// back to Start once the error report has been closed, with openbox and without a window manager.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/run_on_screen.h"
#include "tests/e2e/screen_fixture.h"

namespace e2e {
namespace {

class Keyboard : public OnScreen<::testing::TestWithParam<std::string>> {
 protected:
  // Still running a while after the keys, with its window on screen.
  ::testing::AssertionResult StillShown(ProgramSession& s) {
    if (s.Process().WaitForExit(1500ms)) return ::testing::AssertionFailure() << "it ended";
    if (!desktop().Viewable(s.MainWindow())) {
      return ::testing::AssertionFailure() << "its window was closed";
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_P(Keyboard, EscapeNeitherClosesTheWindowWhenIdleNorOnceARunEnds) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::TinySolid);
  desktop().Focus(s.MainWindow());
  desktop().PressKey(XK_Escape);
  ASSERT_TRUE(StillShown(s)) << "after Escape when idle";

  // Pressed while a run keeps the loop waiting, Escape reaches the program when the run ends.
  s.ClickStart();
  ASSERT_TRUE(FillWithin(s, 20s)) << "the click started no run";
  desktop().PressKey(XK_Escape);
  desktop().MovePointer(s.Client().left + 300, 600);
  ASSERT_TRUE(s.WaitUntilAnswering(20s)) << "the run did not end";
  EXPECT_TRUE(StillShown(s)) << "after Escape during a run";
}

TEST_P(Keyboard, ReturnOnTheFocusedStartStartsARunAndOtherKeysDoNothing) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::TinySolid);
  // Low on the screen, so a run draws only its fill and ends at once.
  desktop().MovePointer(s.Client().left + 300, 700);
  desktop().Focus(s.MainWindow());
  for (const unsigned long key : {XK_a, XK_Tab, XK_Escape, XK_Delete, XK_F1, XK_Down}) {
    desktop().PressKey(key);
  }
  ASSERT_TRUE(StillShown(s)) << "after keys other than Space and Return";
  ASSERT_TRUE(s.WaitUntilAnswering(10s));
  const Shot idle("after other keys", s.CaptureClient());
  EXPECT_TRUE(idle.Holds(!ShowsFill(idle))) << "a key other than Space or Return started a run";

  desktop().PressKey(XK_Return);
  EXPECT_TRUE(FillWithin(s, 10s)) << "Return started no run";
  EXPECT_TRUE(s.WaitUntilAnswering(10s));
}

struct ReportCase {
  XServer::Manager manager;
  std::string program;
  std::string name;
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class KeyboardAfterTheErrorReport : public OnScreen<::testing::TestWithParam<ReportCase>> {
 protected:
  XServer::Manager Manager() const override { return GetParam().manager; }

  // A window manager gives a new window the focus; without one, the user's click on it does.
  void FocusUnlessManaged(Window box) {
    if (GetParam().manager == XServer::Manager::Absent) desktop().Focus(box);
  }
};

// Once the report is closed, the focus comes back to the form (by way of the window manager, if
// any), and the form hands it on to Start.
TEST_P(KeyboardAfterTheErrorReport, StartHasTheFocusAgain) {
  const std::string& program = GetParam().program;
  ProgramSession s(desktop(), display(), program, Photo::Missing);
  const std::string& title = program;
  s.ClickStart();
  for (int shown = 1; shown <= 2; ++shown) {
    SCOPED_TRACE("report " + std::to_string(shown));
    const auto box = desktop().WaitForWindow(program, title, 10s);
    ASSERT_TRUE(box) << "no error report";
    FocusUnlessManaged(*box);
    // High on the screen, so a run goes on to the photograph, and off both windows: keys reach
    // the programs through the focus alone, not by way of the pointer.
    desktop().MovePointer(1250, 20);
    desktop().PressKey(XK_Return);
    ASSERT_TRUE(WaitUntil([&] { return !desktop().FindWindow(program, title); }, 10s))
        << "Return did not close the report";
    ASSERT_TRUE(s.WaitUntilAnswering(10s));
    desktop().PressKey(XK_space);
  }
  const auto box = desktop().WaitForWindow(program, title, 10s);
  ASSERT_TRUE(box) << "Space after the second report started no run";
  FocusUnlessManaged(*box);
  desktop().PressKey(XK_Escape);
}

INSTANTIATE_TEST_SUITE_P(
    BothProgramsBothDesktops, KeyboardAfterTheErrorReport,
    ::testing::Values(ReportCase{XServer::Manager::Absent, "vorlenta5", "bare_vorlenta5"},
                      ReportCase{XServer::Manager::Absent, "vorlenta4", "bare_vorlenta4"},
                      ReportCase{XServer::Manager::Openbox, "vorlenta5", "openbox_vorlenta5"},
                      ReportCase{XServer::Manager::Openbox, "vorlenta4", "openbox_vorlenta4"}),
    [](const auto& test) { return test.param.name; });

INSTANTIATE_TEST_SUITE_P(BothPrograms, Keyboard, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
