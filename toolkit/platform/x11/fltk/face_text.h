#pragma once
// A line of text drawn on an FLTK widget with one of the toolkit's font faces: the same 1-bit
// glyphs the canvas draws, so a control's caption and the text of a run look like one program.
// The text is drawn as it is: no "@" symbols, "&" underlines or wrapping. Internal to the forms
// layer.

#include <FL/Fl_Bitmap.H>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/core/rect.h"

namespace toolkit {

class FontFace;

class FaceText {
 public:
  FaceText(FontFace& face, const std::string& utf8);
  ~FaceText();
  FaceText(FaceText&&) noexcept;
  FaceText& operator=(FaceText&&) noexcept;

  // The text cell: advances across, ascent + descent down.
  TSize Extent() const { return cell_; }
  // With the cell's top-left corner at (x, y), in FLTK's current colour.
  void Draw(int x, int y) const;

 private:
  TSize cell_;
  std::vector<unsigned char> bits_;  // the glyphs' pixels, padded around the cell
  std::unique_ptr<Fl_Bitmap> mask_;  // over bits_
};

}  // namespace toolkit
