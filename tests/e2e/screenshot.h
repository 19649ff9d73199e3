#pragma once
// The README's screenshots: a program's framed window after a montage run with the sample
// photograph, read back from the screen as a user would see it, from the Linux program's session
// or the Windows program's under Wine.

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "tests/e2e/desktop.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/session.h"
#include "tools/png_file.h"

namespace e2e {

// Runs the montage until all six frames are down and a few more stamps lie over them, ends the
// run, and writes the window, frame included, to `out`. Returns the process's exit status.
inline int ShootAfterARun(const char* tool, Desktop& desktop, Session& s,
                          const RunGeometry& geometry, const char* out) {
  const toolkit::Rect client = s.Client();
  const toolkit::BorderExtents f =
      desktop.BorderExtents(s.MainWindow()).value_or(toolkit::BorderExtents{});
  s.ClickStart();
  const toolkit::Rect frame6 =
      Intersect(FrameRect(geometry, 6), {0, 0, client.Width(), client.Height()});
  if (!WaitUntil([&] { return Shows(s.CaptureClient(), frame6, kFrameColors[5]); }, 60s)) {
    std::fprintf(stderr, "%s: frame 6 never appeared\n", tool);
    return 1;
  }
  WaitUntil([] { return false; }, 1500ms);
  desktop.MovePointer(client.right + 60, 700);
  if (!s.WaitUntilAnswering(20s)) {
    std::fprintf(stderr, "%s: the run did not end\n", tool);
    return 1;
  }
  tools::WritePngFile(desktop.Capture({client.left - f.left, client.top - f.top,
                                       client.right + f.right, client.bottom + f.bottom}),
                      out);
  std::printf("%s\n", out);
  return 0;
}

// A screenshot program's main: `tool OUT.png`, with `shoot` doing the rest.
inline int ScreenshotMain(int argc, char** argv, const char* tool,
                          const std::function<int(const char* out)>& shoot) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", tool);
    return 2;
  }
  try {
    return shoot(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", tool, e.what());
    return 1;
  }
}

}  // namespace e2e
