#include "toolkit/canvas.h"

#include "toolkit/bitmap.h"
#include "toolkit/font_face.h"
#include "toolkit/surface.h"

namespace toolkit {

TCanvas::TCanvas(Surface& surface) : surface_(surface) {}
TCanvas::~TCanvas() = default;

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const Rect r = OrderedRect(x1, y1, x2, y2);
  if (r.Empty()) return;
  if (Brush.Style() == bsSolid) surface_.FillRect(r, Brush.Color());
  surface_.FrameRect(r, Pen.Color);
  surface_.Changed(r);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  FontFace& face = CurrentFace();
  const TSize cell = face.Extent(text);
  if (Brush.Style() == bsSolid) surface_.FillRect({x, y, x + cell.cx, y + cell.cy}, Brush.Color());
  surface_.Changed(face.Draw(surface_, x, y, text, Font.Color));
}

TSize TCanvas::TextExtent(const std::string& text) { return CurrentFace().Extent(text); }

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
  const Pixmap& pixels = picture.Pixels();
  surface_.Blit(x, y, pixels);
  surface_.Changed({x, y, x + pixels.Width(), y + pixels.Height()});
}

FontFace& TCanvas::CurrentFace() {
  if (!face_ || face_->Name() != Font.Name || face_->Height() != Font.Height) {
    face_ = std::make_unique<FontFace>(Font.Name, Font.Height);
  }
  return *face_;
}

}  // namespace toolkit
