#pragma once
// A client-sized image in memory shared with the X server (MIT-SHM): presenting a changed rectangle
// is a conversion into it and one request naming the rectangle, with no pixels sent through the
// socket. Internal to the forms layer; the form falls back to FLTK's fl_draw_image without it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <memory>

#include "toolkit/core/pixmap.h"
#include "toolkit/core/rect.h"

namespace toolkit {

class SharedImage {
 public:
  // nullptr when any step of sharing memory with the server fails (a remote display, no extension,
  // no segment to be had); the caller then presents without it.
  static std::unique_ptr<SharedImage> Create(Display* display, Visual* visual, int depth, int width,
                                             int height);
  ~SharedImage();
  SharedImage(const SharedImage&) = delete;
  SharedImage& operator=(const SharedImage&) = delete;

  int Width() const { return image_->width; }
  int Height() const { return image_->height; }

  // Copies r of `pixels` (the same size as the image) to the same place on `window`.
  void Put(Window window, const Pixmap& pixels, const Rect& r);

 private:
  SharedImage(Display* display, XImage* image, const XShmSegmentInfo& segment);

  Display* display_;
  XImage* image_;
  XShmSegmentInfo segment_;
  GC gc_ = nullptr;
  int red_shift_;
  int green_shift_;
  int blue_shift_;
};

}  // namespace toolkit
