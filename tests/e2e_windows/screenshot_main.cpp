// Makes docs/windows.png: vorlenta5.exe under Wine, framed by openbox on a private Xvfb, after a
// montage run with the sample photograph, read back from the screen as a user would see it.
//
//   VORLENTA_WINDOWS_BUILD=build/windows-x64 e2e_windows_screenshot OUT.png [CORNER.png]

#include "tests/e2e/screenshot.h"
#include "tests/e2e_windows/wine_screen.h"
#include "tests/e2e_windows/wine_session.h"

int main(int argc, char** argv) {
  using namespace e2e;
  return ScreenshotMain(
      argc, argv, "e2e_windows_screenshot", [](const char* out, const char* corner) {
        WineScreen& screen = TheWineScreen();
        WineSession s(screen.screen.desktop, screen.wine, "vorlenta5", Photo::Sample);
        // The montage follows the outer size as Windows has it.
        return ShootAfterARun("e2e_windows_screenshot", screen.screen.desktop, s, s.Geometry(), out,
                              corner);
      });
}
