#pragma once
// What the montage tests draw on: a page of the platform's own pixels under a canvas with the
// platform's own device (the raster surface on Linux, GDI into a DIB section on Windows), which
// tells the test of every finished drawing operation, clipped to the page.

#include <functional>
#include <memory>

#include "toolkit/core/color.h"
#include "toolkit/core/rect.h"

namespace toolkit {
class TCanvas;
}  // namespace toolkit

namespace montage_test {

class Page {
 public:
  // Told of the area each operation may have changed; empty areas are not told.
  using ChangeListener = std::function<void(const toolkit::Rect&)>;

  Page(toolkit::TSize size, toolkit::TColor paper);
  ~Page();
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  toolkit::TCanvas& Canvas();
  toolkit::TColor At(int x, int y) const;
  void SetChangeListener(ChangeListener listener);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace montage_test
