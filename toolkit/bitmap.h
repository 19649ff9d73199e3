#pragma once
// A picture loaded from a Windows bitmap file. Loading either completes or throws; a TBitmap is
// released with its scope.

#include <string>

#include "toolkit/core/pixmap.h"
#include "toolkit/message_wording.h"

namespace toolkit {

class TBitmap {
 public:
  explicit TBitmap(MessageWording wording) : wording_(wording) {}

  // Throws EFOpenError when the file can't be opened or read, EInvalidGraphic when it is not a
  // bitmap, EOutOfMemory when the picture can't be held. Reads only the bytes the picture needs.
  void LoadFromFile(const std::string& file_name);

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  const Pixmap& Pixels() const { return pixels_; }
  Pixmap& Pixels() { return pixels_; }

 private:
  MessageWording wording_;
  Pixmap pixels_;
};

}  // namespace toolkit
