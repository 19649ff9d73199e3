#pragma once
// What a finished run must look like on screen, pixel by pixel, when the photograph is the tiny
// solid one: every pixel is the fill, the frame laid last over it, or a stamp of the photograph,
// and stamps only start inside the variant's placement range.

#include <ostream>
#include <string>
#include <vector>

#include "toolkit/core/pixmap.h"
#include "toolkit/core/rect.h"

namespace e2e {

inline constexpr toolkit::TColor kFill = toolkit::RGB(40, 167, 255);
inline constexpr toolkit::TColor kFrameColors[6] = {
    toolkit::RGB(255, 0, 0), toolkit::RGB(252, 128, 3),  toolkit::RGB(222, 254, 1),
    toolkit::RGB(0, 255, 0), toolkit::RGB(40, 167, 255), toolkit::RGB(230, 26, 215),
};

// W and H as the program's run sees them, and where its stamps may start.
struct RunGeometry {
  int W;
  int H;
  toolkit::Rect stamp_origins;  // half-open
  toolkit::TPoint corner_text;
};

// For vorlenta5 W and H are the form's outer size; vorlenta4 always uses 1024 × 768.
RunGeometry GeometryOf(const std::string& program, toolkit::TSize outer);

// Frame n's rectangle, 1 <= n <= 6, corners put in order.
toolkit::Rect FrameRect(const RunGeometry& g, int n);

struct Verdict {
  int wrong_pixels = 0;  // neither backdrop nor stamp
  int stamp_pixels = 0;
  int misplaced_stamp_pixels = 0;  // stamp pixels no stamp from the placement range can reach
  toolkit::TPoint first_wrong{-1, -1};
};
// The counts, for a failure message.
std::ostream& operator<<(std::ostream& out, const Verdict& v);

// Compares a capture of the client area with the fill and the first `frames` frames; pixels inside
// `ignore` (the button, the corner text, the repaint probe) are not judged.
Verdict Judge(const toolkit::Pixmap& client, const RunGeometry& g, int frames,
              const std::vector<toolkit::Rect>& ignore);
// The room the corner text's ink takes at most.
toolkit::Rect CornerTextArea(const RunGeometry& g);
// The pixels of the corner text's cell that are not "qo" as the form's face draws it, black exactly
// where its 13-pixel strike sets a pixel and the fill elsewhere; -1 when the cell is not wholly in
// the capture. The fill must not have been stamped over there.
int CornerTextDifferences(const toolkit::Pixmap& client, const RunGeometry& g);
// What a judge of a finished run leaves out: Start, a control of its own, and the corner text.
std::vector<toolkit::Rect> Unjudged(const RunGeometry& g);

// Start is a control of its own: no colour of the montage reaches it, and its caption shows. The
// caption is told by its contrast with the face, not by its colour: a themed button that was drawn
// pressed (Wine paints it so when a click's press and release reach it apart, and the run keeps it
// from painting the release) shows a light caption on the theme's blue, a released one a dark
// caption on a light face.
bool StartIsClear(const toolkit::Pixmap& client);
// Whether a capture of the client area shows a run's fill in its middle.
bool ShowsFill(const toolkit::Pixmap& client);

bool Contains(const toolkit::Rect& r, int x, int y);
// Pixels of `a` and `b` that differ; both captures must have the same size.
int Differences(const toolkit::Pixmap& a, const toolkit::Pixmap& b, const toolkit::Rect& ignore);
// Whether any pixel of r in the capture has the colour.
bool Shows(const toolkit::Pixmap& p, const toolkit::Rect& r, toolkit::TColor color);
toolkit::Pixmap Crop(const toolkit::Pixmap& p, const toolkit::Rect& r);
// Whether `seen` shows `photo` whole, pixel for pixel, at some origin in `origins` (clipped to the
// capture), where its visible part is at least 32 pixels each way; pixels in `skip` are not judged.
bool ShowsWholeStamp(const toolkit::Pixmap& seen, const toolkit::Pixmap& photo,
                     const toolkit::Rect& origins, const toolkit::Rect& skip);

}  // namespace e2e
