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

// Written as the run writes it, `Brush.Color = c` and `Brush.Style = bsClear`, like the pen's
// colour. Its colour is a property because of the rule: a brush given a colour paints again.
class TBrush {
 public:
  class ColorProperty {
   public:
    explicit ColorProperty(TBrush& brush) : brush_(brush) {}
    ColorProperty& operator=(TColor color) {
      brush_.color_ = color;
      brush_.Style = bsSolid;
      return *this;
    }
    ColorProperty& operator=(const ColorProperty& other) { return *this = TColor(other); }
    operator TColor() const { return brush_.color_; }

   private:
    TBrush& brush_;
  };

  TBrush() = default;
  // The property stays bound to its own brush.
  TBrush(const TBrush& other) : Style(other.Style), color_(other.color_) {}
  TBrush& operator=(const TBrush& other) {
    Style = other.Style;
    color_ = other.color_;
    return *this;
  }

  ColorProperty Color{*this};
  TBrushStyle Style = bsSolid;

 private:
  TColor color_ = RGB(255, 255, 255);
};

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: character height in pixels, without internal leading
  TColor Color = clWindowText;
};

}  // namespace toolkit
