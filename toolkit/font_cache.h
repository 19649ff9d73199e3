#pragma once
// A drawing device's font, made once and kept for the texts that follow: finding a face
// (fontconfig's match and FreeType's loading, or GDI's font mapper) costs more than drawing a short
// text, and a canvas measures and draws its texts in the same font time after time. The name and
// the height choose the face; the colour is the device's to apply when it draws.

#include <string>

#include "toolkit/graphics_objects.h"

namespace toolkit {

// Owner holds the made face, as a std::unique_ptr with whatever deleter the face needs.
template <typename Owner>
class FontCache {
 public:
  // The face for `font`: the one kept, or else what open(font) makes, which is kept instead.
  template <typename Open>
  auto* Face(const TFont& font, Open open) {
    if (!face_ || name_ != font.Name || height_ != font.Height) {
      face_.reset();  // before the new one is made: a device holds one face at a time
      face_ = Owner(open(font));
      name_ = font.Name;
      height_ = font.Height;
    }
    return face_.get();
  }

 private:
  Owner face_;
  std::string name_;
  int height_ = 0;
};

}  // namespace toolkit
