#pragma once
// The canvas's pen, brush and font: plain state the canvas reads when it draws, with the one rule
// GDI attaches to a brush.

#include <string>

#include "toolkit/core/color.h"

namespace toolkit {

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

}  // namespace toolkit
