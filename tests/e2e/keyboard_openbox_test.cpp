// The keyboard under a window manager: once the error report is closed, the manager gives the
// focus back to the form, and the form hands it on to Start.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/program_session.h"
#include "tests/e2e/screen_fixture.h"

namespace e2e {
namespace {

class KeyboardUnderOpenbox : public OnScreen<::testing::TestWithParam<std::string>> {
 protected:
  XServer::Manager Manager() const override { return XServer::Manager::Openbox; }
};

TEST_P(KeyboardUnderOpenbox, AfterTheErrorReportStartHasTheFocusAgain) {
  ProgramSession s(desktop(), display(), GetParam(), Photo::Missing);
  const std::string title = GetParam();
  s.ClickStart();
  for (int shown = 1; shown <= 2; ++shown) {
    SCOPED_TRACE("report " + std::to_string(shown));
    const auto box = desktop().WaitForWindow(GetParam(), title, 10s);
    ASSERT_TRUE(box) << "no error report";
    // High on the screen, so a run goes on to the photograph, and off both windows: keys reach
    // the programs through the focus alone.
    desktop().MovePointer(1250, 20);
    desktop().PressKey(XK_Return);
    ASSERT_TRUE(WaitUntil([&] { return !desktop().FindWindow(GetParam(), title); }, 10s))
        << "Return did not close the report";
    ASSERT_TRUE(s.WaitUntilAnswering(10s));
    desktop().PressKey(XK_space);
  }
  const auto box = desktop().WaitForWindow(GetParam(), title, 10s);
  ASSERT_TRUE(box) << "Space after the second report started no run";
  desktop().PressKey(XK_Escape);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, KeyboardUnderOpenbox,
                         ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
