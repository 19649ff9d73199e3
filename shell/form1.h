#pragma once
// The main window both programs share: one Start button whose click runs the program's montage.
// Each program's unit (image5, image4) gives it its stored layout and its program.

#include "shell/program.h"
#include "toolkit/forms/button.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/layout.h"

class TForm1 : public toolkit::TForm {
 public:
  // Defined by the program's unit, from its stored layout TFORM1 and its program.
  TForm1();

  toolkit::TButton* Button1;

  void Button1Click(toolkit::TObject* Sender);

 private:
  TForm1(const toolkit::FormLayout& layout, const shell::Program& program);

  const shell::Program& program_;
};

extern TForm1* Form1;
