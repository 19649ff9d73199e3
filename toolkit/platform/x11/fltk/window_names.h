#pragma once
// The names the X server keeps for a top-level window. Internal to the forms layer.

#include <FL/Fl_Window.H>

namespace toolkit {

// Sets all four name properties of a shown window to its label, each in the encoding its type
// declares: FLTK stores UTF-8 bytes in WM_NAME and WM_ICON_NAME as STRING, which the protocol
// defines as Latin-1, so window lists and older managers showed "multicolorÃ©". Call after every
// show and every change of the label, which make FLTK write them again.
void SetWindowNames(Fl_Window& window);

}  // namespace toolkit
