// A photograph that can't be read: the run stops, the standard error report shows, and once it is
// closed the program goes on as before.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

struct Case {
  std::string program;
  Photo photo;
  unsigned long close_key;
  std::string name;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ErrorReport : public ::testing::TestWithParam<Case> {
 protected:
  Desktop& desktop() { return TheScreen(XServer::Manager::Absent).desktop; }
  std::string display() { return TheScreen(XServer::Manager::Absent).server.DisplayName(); }
};

// The error icon's red disc.
bool ShowsErrorIcon(Desktop& desktop, Window box) {
  const toolkit::Pixmap seen = desktop.Capture(desktop.ClientRect(box));
  return Shows(seen, {0, 0, seen.Width(), seen.Height()}, toolkit::RGB(204, 0, 0));
}

TEST_P(ErrorReport, ShowsTheBoxCaptionedWithTheTitleAndTheProgramGoesOn) {
  const Case& c = GetParam();
  ProgramSession s(desktop(), display(), c.program, c.photo);
  const std::string title = c.program;  // the program file's name, cut at its first full stop

  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    s.ClickStart();
    const auto box = desktop().WaitForWindow(c.program, title, 10s);
    ASSERT_TRUE(box) << "no error box";
    EXPECT_TRUE(WaitUntil([&] { return ShowsErrorIcon(desktop(), *box); }, 5s));
    // The fill was drawn before the photograph was asked for (the box sits mid-screen, lower).
    EXPECT_EQ(s.CaptureClient().At(s.Client().Width() / 2, 5), kFill);

    desktop().Focus(*box);
    desktop().PressKey(c.close_key);
    EXPECT_TRUE(WaitUntil([&] { return !desktop().FindWindow(c.program, title); }, 10s))
        << "the box did not close";
    EXPECT_TRUE(s.WaitUntilAnswering(10s));
    EXPECT_TRUE(s.Process().Running());
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, ErrorReport,
    ::testing::Values(Case{"vorlenta5", Photo::Missing, XK_Return, "vorlenta5_missing"},
                      Case{"vorlenta5", Photo::NotABitmap, XK_space, "vorlenta5_invalid"},
                      Case{"vorlenta4", Photo::Missing, XK_Escape, "vorlenta4_missing"},
                      Case{"vorlenta4", Photo::NotABitmap, XK_Return, "vorlenta4_invalid"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace e2e
