#pragma once
// vorlenta5's main window: one Start button that runs the montage's variant 5.

#include "toolkit/forms/button.h"
#include "toolkit/forms/form.h"

class TForm1 : public toolkit::TForm {
 public:
  TForm1();

  toolkit::TButton* Button1;

  void Button1Click(toolkit::TObject* Sender);
};

extern TForm1* Form1;
