// The main window as the programs show it, with no window manager to move or frame it.

#include <gtest/gtest.h>

#include "tests/e2e/program_session.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

struct Layout {
  std::string program;
  toolkit::TSize client;  // without a frame, vorlenta4's outer size is its client size
};

class MainWindow : public ::testing::TestWithParam<Layout> {
 protected:
  Desktop& desktop() { return TheScreen(XServer::Manager::Absent).desktop; }
  std::string display() { return TheScreen(XServer::Manager::Absent).server.DisplayName(); }
};

TEST_P(MainWindow, ShowsTheStoredLayoutWithItsCaptionIconAndClass) {
  ProgramSession s(desktop(), display(), GetParam().program, Photo::Sample);
  const toolkit::Rect client = s.Client();
  EXPECT_EQ(client.left, 192);
  EXPECT_EQ(client.top, 114);
  EXPECT_EQ(client.Width(), GetParam().client.cx);
  EXPECT_EQ(client.Height(), GetParam().client.cy);
  EXPECT_EQ(desktop().Name(s.MainWindow()), kCaption);
  EXPECT_EQ(desktop().Instance(s.MainWindow()), GetParam().program);
  EXPECT_EQ(desktop().IconSize(s.MainWindow()), (toolkit::TSize{32, 32}));

  // Start is a child window of its own at the stored place, so drawing on the form is clipped.
  const auto children = desktop().Children(s.MainWindow());
  ASSERT_EQ(children.size(), 1u);
  const toolkit::Rect button = desktop().ClientRect(children[0]);
  EXPECT_EQ(button,
            (toolkit::Rect{client.left + kStartButton.left, client.top + kStartButton.top,
                           client.left + kStartButton.right, client.top + kStartButton.bottom}));
}

TEST_P(MainWindow, ClosingTheWindowEndsTheProgramWithExitCodeZero) {
  ProgramSession s(desktop(), display(), GetParam().program, Photo::Sample);
  Display* x = desktop().Raw();
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = s.MainWindow();
  close.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, s.MainWindow(), False, NoEventMask, &close);
  XSync(x, False);
  EXPECT_EQ(s.Process().WaitForExit(10s), 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MainWindow,
                         ::testing::Values(Layout{"vorlenta5", {680, 442}},
                                           Layout{"vorlenta4", {696, 480}}),
                         [](const auto& test) { return test.param.program; });

}  // namespace
}  // namespace e2e
