// The yardstick for the programs' start-up: a plain FLTK window of vorlenta5's client size with
// one button where Start is, and nothing else: no toolkit, fonts, icon, scheme or monitors.
// window_figures starts it side by side with the two programs.

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include "shell/program.h"

int main() {
  // The caption views a string literal, so it ends in a null as FLTK wants.
  Fl_Window window(shell::kVorlenta5ClientArea.ClientWidth,
                   shell::kVorlenta5ClientArea.ClientHeight, shell::kCaption.data());
  Fl_Button button(16, 16, 89, 33, "Start");
  window.end();
  window.show();
  return Fl::run();
}
