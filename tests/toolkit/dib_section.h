#pragma once
// A memory device context drawing into a 32-bit DIB section whose pixels the test reads back: the
// GDI device's pixels without a window. The header leaves <windows.h> to the files that need it.

#include "toolkit/core/color.h"

struct HDC__;
struct HBITMAP__;

namespace toolkit {

class DibSection {
 public:
  DibSection(int width, int height, TColor background);
  ~DibSection();
  DibSection(const DibSection&) = delete;
  DibSection& operator=(const DibSection&) = delete;

  HDC__* Dc() const { return dc_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TColor At(int x, int y) const;

 private:
  int width_;
  int height_;
  HDC__* dc_;
  HBITMAP__* bitmap_;
  void* previous_;  // the DC's own bitmap, put back before the DC goes
  unsigned* bits_;  // B, G, R, unused; rows top-down
};

}  // namespace toolkit
