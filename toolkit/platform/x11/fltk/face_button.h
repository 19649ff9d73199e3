#pragma once
// A push button as the classic desktop has it: the caption drawn with the toolkit's font face, and
// Space or Return activating it while it holds the focus. Internal to the forms layer.

#include <FL/Fl_Button.H>

#include <optional>
#include <string>

#include "toolkit/platform/x11/fltk/face_text.h"

namespace toolkit {

class FontFace;

class FaceButton : public Fl_Button {
 public:
  FaceButton(int x, int y, int w, int h, FontFace& face, const std::string& caption);

  int handle(int event) override;
  void draw() override;

 private:
  FontFace& face_;
  std::string caption_;
  // Rendered when the button is first drawn: a program's window is mapped before fontconfig
  // reads its configuration, as a plain FLTK window's is before it loads its font.
  std::optional<FaceText> text_;
};

}  // namespace toolkit
