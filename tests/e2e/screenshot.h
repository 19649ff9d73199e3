#pragma once
// The README's screenshots: a program's framed window after a montage run with the sample
// photograph, read back from the screen as a user would see it, from the Linux program's session
// or the Windows program's under Wine.

#include <X11/keysym.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "tests/e2e/desktop.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/session.h"
#include "tools/png_file.h"

namespace e2e {

// The corner text's cell with this much of the fill around it, for a close look at the face.
inline constexpr int kCornerMargin = 4;
inline constexpr toolkit::TSize kCornerCell{12, 13};

// With the pointer below the stop row, Space on Start (which holds the focus from the start) draws
// the fill and the corner text and nothing over them: writes the text's cell with its margin to
// `out`. Returns whether it could.
inline bool ShootCornerText(const char* tool, Desktop& desktop, Session& s,
                            const RunGeometry& geometry, const char* out) {
  const toolkit::Rect client = s.Client();
  desktop.MovePointer(client.right + 60, 700);
  desktop.Focus(s.MainWindow());
  desktop.PressKey(XK_space);
  if (!WaitUntil([&] { return ShowsFill(s.CaptureClient()); }, 10s) || !s.WaitUntilAnswering(10s)) {
    std::fprintf(stderr, "%s: Space with the pointer low drew no fill\n", tool);
    return false;
  }
  const toolkit::TPoint at{client.left + geometry.corner_text.x - kCornerMargin,
                           client.top + geometry.corner_text.y - kCornerMargin};
  tools::WritePngFile(desktop.Capture({at.x, at.y, at.x + kCornerCell.cx + 2 * kCornerMargin,
                                       at.y + kCornerCell.cy + 2 * kCornerMargin}),
                      out);
  std::printf("%s\n", out);
  return true;
}

// Runs the montage until all six frames are down and a few more stamps lie over them, ends the
// run, and writes the window, frame included, to `out`; when `corner_out` is given, first the
// corner text close up (ShootCornerText). Returns the process's exit status.
inline int ShootAfterARun(const char* tool, Desktop& desktop, Session& s,
                          const RunGeometry& geometry, const char* out,
                          const char* corner_out = nullptr) {
  if (corner_out != nullptr && !ShootCornerText(tool, desktop, s, geometry, corner_out)) return 1;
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

// A screenshot program's main: `tool OUT.png [CORNER.png]`, with `shoot` doing the rest.
inline int ScreenshotMain(
    int argc, char** argv, const char* tool,
    const std::function<int(const char* out, const char* corner_out)>& shoot) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s OUT.png [CORNER.png]\n", tool);
    return 2;
  }
  try {
    return shoot(argv[1], argc == 3 ? argv[2] : nullptr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", tool, e.what());
    return 1;
  }
}

}  // namespace e2e
