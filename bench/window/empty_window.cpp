// The yardstick for the programs' start-up: a plain FLTK window of vorlenta5's client size with
// one button where Start is, and nothing else: no toolkit, fonts, icon, scheme or monitors.
// window_figures starts it side by side with the two programs.

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include "shell/stored_sizes.h"

int main() {
  Fl_Window window(shell::kImage5ClientSize.cx, shell::kImage5ClientSize.cy,
                   "Montage graphique multicoloré avec une photographie de base");
  Fl_Button button(16, 16, 89, 33, "Start");
  window.end();
  window.show();
  return Fl::run();
}
