#pragma once
// A raster drawing surface. The offscreen renderer draws into one and writes it out; the window
// draws into a client-sized one and copies each changed rectangle to the screen, so the two show
// the same pixels. Every primitive clips through Clip() before it touches memory.

#include <functional>

#include "toolkit/core/color.h"
#include "toolkit/core/pixmap.h"
#include "toolkit/core/rect.h"

namespace toolkit {

class Surface {
 public:
  // Told of every rectangle a drawing operation has finished changing, already clipped.
  using ChangeListener = std::function<void(const Rect&)>;

  Surface(int width, int height, TColor background);

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  const Pixmap& Pixels() const { return pixels_; }
  TColor At(int x, int y) const { return pixels_.At(x, y); }

  // Starts over at a new size, every pixel set to the background.
  void Reset(int width, int height, TColor background);
  void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

  Rect Clip(const Rect& r) const;

  void FillRect(const Rect& r, TColor color);
  // The 1-pixel outline lying just inside r.
  void FrameRect(const Rect& r, TColor color);
  // src with its top-left corner at (x, y).
  void Blit(int x, int y, const Pixmap& src);
  // Sets the pixels of a 1-bit mask (rows of `pitch` bytes, most significant bit first).
  void FillMask(int x, int y, int width, int height, const unsigned char* bits, int pitch,
                TColor color);

  // Called once per finished canvas operation, with the area it may have changed.
  void Changed(const Rect& r);

 private:
  Pixmap pixels_;
  ChangeListener listener_;
};

}  // namespace toolkit
