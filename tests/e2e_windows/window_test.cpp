// The main window as Wine shows it: captioned for X in both encodings, at the stored place and of
// the stored size as Windows has them, under the window classes automation tools look for, and
// shown on the screen where Windows believes it is.

#include <gtest/gtest.h>

#include "tests/e2e/x_text.h"
#include "tests/e2e_windows/wine_fixture.h"
#include "tests/e2e_windows/wine_session.h"

namespace e2e {
namespace {

class MainWindow : public OnWineScreen<::testing::TestWithParam<std::string>> {};

TEST_P(MainWindow, ShowsTheCaptionAtTheStoredPlaceAndSizeUnderItsClassNames) {
  const std::string program = GetParam();
  WineSession s(desktop(), wine(), program, Photo::Sample);
  for (const char* property : {"WM_NAME", "_NET_WM_NAME"}) {
    EXPECT_EQ(DecodedText(desktop().Raw(), s.MainWindow(), property), kCaption) << property;
  }

  // The stored position is the outer frame's corner; vorlenta5 stores its client size,
  // vorlenta4 its outer size.
  const WindowsView view = s.View();
  EXPECT_EQ(view.window.left, 192);
  EXPECT_EQ(view.window.top, 114);
  if (program == "vorlenta4") {
    EXPECT_EQ(view.window.Width(), 696);
    EXPECT_EQ(view.window.Height(), 480);
  } else {
    EXPECT_EQ(view.client.Width(), 680);
    EXPECT_EQ(view.client.Height(), 442);
  }
  // Windows are registered under the toolkit's class names, the form's being the program's own.
  EXPECT_EQ(view.window_class, "TForm1");
  const std::vector<ControlView> controls{{"TButton", "Start"}};
  EXPECT_EQ(view.controls, controls);
  // The client area a user sees is the one the program draws into.
  EXPECT_EQ(s.Client(), view.client);

  if (kManager == XServer::Manager::Openbox) {
    // Wine keeps the client where Windows has it and lets openbox's thinner frame go round it.
    EXPECT_TRUE(desktop().BorderExtents(s.MainWindow())) << "openbox does not frame the window";
  }
}

TEST_P(MainWindow, ClosingTheWindowEndsTheProgramWithExitCodeZero) {
  WineSession s(desktop(), wine(), GetParam(), Photo::Sample);
  // Wine turns the window manager's close request into the system's close command.
  desktop().RequestClose(s.MainWindow());
  EXPECT_EQ(s.Process().WaitForExit(10s), 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MainWindow, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
