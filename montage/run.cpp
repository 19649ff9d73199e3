#include "montage/run.h"

#include "montage/geometry.h"
#include "montage/palette.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"

namespace montage {

namespace {

constexpr const char* kCornerText = "qo";

void DrawBackground(toolkit::TCanvas& canvas, toolkit::TSize area) {
  canvas.Pen.Color = kBackground;
  canvas.Brush.Color = kBackground;
  canvas.Rectangle(0, 0, area.cx, area.cy);
}

void DrawFrame(toolkit::TCanvas& canvas, int n, toolkit::TSize area) {
  const toolkit::TColor color = kFrameColors[static_cast<std::size_t>(n - 1)];
  canvas.Pen.Color = color;
  // Giving the brush a colour makes it solid again after the text's clear brush.
  canvas.Brush.Color = color;
  const toolkit::Rect r = FrameCorners(n, area);
  canvas.Rectangle(r.left, r.top, r.right, r.bottom);
}

// One picture per pass, released when the pass is done with it.
void StampPhotograph(toolkit::TCanvas& canvas, RunServices& services, toolkit::TPoint at) {
  const toolkit::TBitmap picture = services.LoadPicture(kPhotoFileName);
  canvas.Draw(at.x, at.y, picture);
}

}  // namespace

void Run(const Variant& variant, toolkit::TCanvas& canvas, RunServices& services,
         RunObserver* observer) {
  toolkit::TPoint pointer = services.PointerPosition();
  services.SeedRandom();

  DrawBackground(canvas, Area(variant, services));
  // Text takes the font's colour, not the pen's. The pen goes back to black all the same, so that
  // nothing drawn after the text inherits the fill's pen by accident.
  canvas.Pen.Color = kTextPen;
  canvas.Brush.Style = toolkit::bsClear;
  const toolkit::TPoint text = CornerTextPosition(Area(variant, services));
  canvas.TextOut(text.x, text.y, kCornerText);
  if (observer != nullptr) observer->Drawn(0);

  // Wide enough never to wrap; passes past the sixth only stamp.
  std::int64_t n = 0;
  while (pointer.y < variant.stop_row) {
    if (n >= 1 && n <= static_cast<std::int64_t>(kFrameColors.size())) {
      DrawFrame(canvas, static_cast<int>(n), Area(variant, services));
    }
    ++n;
    const double r1 = services.RandomFraction();
    const double r2 = services.RandomFraction();
    const toolkit::TSize range = PlacementRange(variant, Area(variant, services));
    StampPhotograph(canvas, services, StampPosition(range, r1, r2));
    if (observer != nullptr) observer->Drawn(n);
    services.Pause(variant.pause_steps);
    pointer = services.PointerPosition();
  }
}

}  // namespace montage
