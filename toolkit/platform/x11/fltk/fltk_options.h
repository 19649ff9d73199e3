#pragma once
// FLTK's global options, settled without its preference files. Internal to the forms layer.

namespace toolkit {

// Gives FLTK 1.3 its global options at the values it falls back on when no preference file sets
// them, as if it had read them already. Left to itself, FLTK reads them from its system and user
// preference files the first time it needs one (drawing a focused button, say) and writes both
// files back, creating ~/.fltk/fltk.org/fltk.prefs, and /etc/fltk/fltk.org/fltk.prefs when run by
// root; these programs read no settings and store nothing. Must run before anything asks FLTK for
// an option, even to set one: Fl::option(option, value) reads the files first too.
void SettleFltkOptions();

}  // namespace toolkit
