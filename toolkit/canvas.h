#pragma once
// The drawing surface's canvas with the classic GDI semantics: pen, brush and font state, and the
// three operations the montage uses. It draws on a Surface it does not own.

#include <memory>
#include <string>

#include "toolkit/core/color.h"
#include "toolkit/core/rect.h"

namespace toolkit {

class Surface;
class TBitmap;
class FontFace;

struct TPen {
  TColor Color = clBlack;
};

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
 public:
  TColor Color() const { return color_; }
  // A brush given a colour paints again, as GDI's does.
  void SetColor(TColor color) {
    color_ = color;
    style_ = bsSolid;
  }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style) { style_ = style; }

 private:
  TColor color_ = RGB(255, 255, 255);
  TBrushStyle style_ = bsSolid;
};

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: character height in pixels, without internal leading
  TColor Color = clWindowText;
};

class TCanvas {
 public:
  explicit TCanvas(Surface& surface);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Filled with the brush unless it is clear, outlined with the pen; covers x1 <= x < x2 and
  // y1 <= y < y2 once the corners are put in order.
  void Rectangle(int x1, int y1, int x2, int y2);
  // (x, y) is the top-left corner of the text cell.
  void TextOut(int x, int y, const std::string& text);
  TSize TextExtent(const std::string& text);
  void Draw(int x, int y, const TBitmap& picture);

 private:
  FontFace& CurrentFace();

  Surface& surface_;
  std::unique_ptr<FontFace> face_;
};

}  // namespace toolkit
