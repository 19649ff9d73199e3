#include "toolkit/platform/x11/xlib/shared_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstdint>

#include "toolkit/core/color.h"

namespace toolkit {

namespace {

bool attach_failed = false;

// XShmAttach fails asynchronously, e.g. with BadAccess when the server runs on another machine.
int NoteAttachFailure(Display*, XErrorEvent*) {
  attach_failed = true;
  return 0;
}

int ShiftOf(unsigned long mask) { return mask ? std::countr_zero(mask) : 0; }

}  // namespace

std::unique_ptr<SharedImage> SharedImage::Create(Display* display, Visual* visual, int depth,
                                                 int width, int height) {
  // Only the 8-bit-per-channel TrueColor layouts the conversion below writes.
  if (!XShmQueryExtension(display) || visual->c_class != TrueColor || depth < 24) return nullptr;
  XShmSegmentInfo segment{};
  XImage* image =
      XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &segment, width, height);
  if (!image) return nullptr;
  if (image->bits_per_pixel != 32) {
    XDestroyImage(image);
    return nullptr;
  }
  segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height,
                         IPC_CREAT | 0600);
  if (segment.shmid < 0) {
    XDestroyImage(image);
    return nullptr;
  }
  void* const address = shmat(segment.shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    // Nobody will ever attach it, so it must be removed by hand.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    XDestroyImage(image);
    return nullptr;
  }
  segment.shmaddr = image->data = static_cast<char*>(address);
  segment.readOnly = True;
  attach_failed = false;
  XErrorHandler previous = XSetErrorHandler(NoteAttachFailure);
  XShmAttach(display, &segment);
  XSync(display, False);
  XSetErrorHandler(previous);
  // Marked for removal now, so the segment goes with the last process detached from it.
  shmctl(segment.shmid, IPC_RMID, nullptr);
  if (attach_failed) {
    shmdt(segment.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    return nullptr;
  }
  return std::unique_ptr<SharedImage>(new SharedImage(display, image, segment));
}

SharedImage::SharedImage(Display* display, XImage* image, const XShmSegmentInfo& segment)
    : display_(display),
      image_(image),
      segment_(segment),
      red_shift_(ShiftOf(image->red_mask)),
      green_shift_(ShiftOf(image->green_mask)),
      blue_shift_(ShiftOf(image->blue_mask)) {
  // The image keeps a pointer to the segment it was created with, which was a local in Create.
  image_->obdata = reinterpret_cast<char*>(&segment_);
}

SharedImage::~SharedImage() {
  XShmDetach(display_, &segment_);
  if (gc_) XFreeGC(display_, gc_);
  XSync(display_, False);
  shmdt(segment_.shmaddr);
  image_->data = nullptr;
  XDestroyImage(image_);
}

void SharedImage::Put(Window window, const Pixmap& pixels, const Rect& r) {
  if (!gc_) gc_ = XCreateGC(display_, window, 0, nullptr);
  for (int y = r.top; y < r.bottom; ++y) {
    const TColor* from = pixels.Row(y) + r.left;
    auto* to = reinterpret_cast<std::uint32_t*>(image_->data + y * image_->bytes_per_line) + r.left;
    for (int x = 0; x < r.Width(); ++x) {
      const TColor c = from[x];
      to[x] = std::uint32_t{GetRValue(c)} << red_shift_ |
              std::uint32_t{GetGValue(c)} << green_shift_ |
              std::uint32_t{GetBValue(c)} << blue_shift_;
    }
  }
  XShmPutImage(display_, window, gc_, image_, r.left, r.top, r.left, r.top,
               static_cast<unsigned>(r.Width()), static_cast<unsigned>(r.Height()), False);
}

}  // namespace toolkit
