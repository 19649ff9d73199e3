// Makes docs/windows.png: vorlenta5.exe under Wine, framed by openbox on a private Xvfb, after a
// montage run with the sample photograph, read back from the screen as a user would see it.
//
//   VORLENTA_WINDOWS_BUILD=build/windows-x64 e2e_windows_screenshot OUT.png

#include <cstdio>
#include <exception>

#include "tests/e2e/montage_picture.h"
#include "tests/e2e_windows/wine_screen.h"
#include "tests/e2e_windows/wine_session.h"
#include "tools/png_writer.h"

namespace {

int Shoot(const char* out) {
  using namespace e2e;
  WineScreen& screen = TheWineScreen();
  Desktop& desktop = screen.screen.desktop;
  WineSession s(desktop, screen.wine, "vorlenta5", Photo::Sample);

  const toolkit::Rect client = s.Client();
  const Extents f = desktop.FrameExtents(s.MainWindow()).value_or(Extents{});
  s.ClickStart();
  // Until all six frames are down, then a few more stamps over them.
  const toolkit::Rect frame6 =
      Intersect(FrameRect(s.Geometry(), 6), {0, 0, client.Width(), client.Height()});
  if (!WaitUntil([&] { return Shows(s.CaptureClient(), frame6, kFrameColors[5]); }, 60s)) {
    std::fprintf(stderr, "e2e_windows_screenshot: frame 6 never appeared\n");
    return 1;
  }
  WaitUntil([] { return false; }, 1500ms);
  desktop.MovePointer(client.right + 60, 700);
  if (!s.WaitUntilAnswering(20s)) {
    std::fprintf(stderr, "e2e_windows_screenshot: the run did not end\n");
    return 1;
  }
  tools::WritePng(desktop.Capture({client.left - f.left, client.top - f.top, client.right + f.right,
                                   client.bottom + f.bottom}),
                  out);
  std::printf("%s\n", out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: e2e_windows_screenshot OUT.png\n");
    return 2;
  }
  try {
    return Shoot(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "e2e_windows_screenshot: %s\n", e.what());
    return 1;
  }
}
