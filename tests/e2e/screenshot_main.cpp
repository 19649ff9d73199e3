// Makes docs/screenshot.png: vorlenta5 framed by openbox on a private Xvfb, after a montage run
// with the sample photograph, read back from the screen as a user would see it.
//
//   e2e_screenshot OUT.png [CORNER.png]   (CORNER.png: the corner text, close up)

#include "tests/e2e/program_session.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/screenshot.h"

int main(int argc, char** argv) {
  using namespace e2e;
  return ScreenshotMain(argc, argv, "e2e_screenshot", [](const char* out, const char* corner) {
    TestScreen& screen = TheScreen(XServer::Manager::Openbox);
    Desktop& desktop = screen.desktop;
    ProgramSession s(desktop, screen.server.DisplayName(), "vorlenta5", Photo::Sample);
    // vorlenta5's montage follows the outer size the window manager gives the window.
    const toolkit::Rect client = s.Client();
    const toolkit::BorderExtents f =
        desktop.BorderExtents(s.MainWindow()).value_or(toolkit::BorderExtents{});
    const toolkit::TSize outer{client.Width() + f.left + f.right,
                               client.Height() + f.top + f.bottom};
    return ShootAfterARun("e2e_screenshot", desktop, s, GeometryOf("vorlenta5", outer), out,
                          corner);
  });
}
