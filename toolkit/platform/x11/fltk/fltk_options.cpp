#include "toolkit/platform/x11/fltk/fltk_options.h"

#include <FL/Fl.H>

#include <stdexcept>

namespace toolkit {

namespace {

// FLTK keeps the options and the flag that says they were read in private static members, and no
// public call sets them without reading the files. An explicit instantiation is the one place C++
// lets code name a private member (access is not checked in its template arguments): the friends
// defined by the instantiation below hand out their addresses.
unsigned char* OptionsReadFlag();
unsigned char* OptionValues();

template <unsigned char* ReadFlag, unsigned char (*Values)[Fl::OPTION_LAST]>
struct FltkOptionStorage {
  friend unsigned char* OptionsReadFlag() { return ReadFlag; }
  friend unsigned char* OptionValues() { return *Values; }
};

template struct FltkOptionStorage<&Fl::options_read_, &Fl::options_>;

// A later FLTK with another option must have it given its fallback value here too.
static_assert(Fl::OPTION_LAST == 5, "an FLTK option without a value below");

}  // namespace

void SettleFltkOptions() {
  if (*OptionsReadFlag() != 0) {
    throw std::logic_error("FLTK read its preference files before its options were settled");
  }
  unsigned char* const values = OptionValues();
  // FLTK 1.3's own fallbacks, which an empty preference file leaves in place.
  values[Fl::OPTION_ARROW_FOCUS] = 0;
  values[Fl::OPTION_VISIBLE_FOCUS] = 1;
  values[Fl::OPTION_DND_TEXT] = 1;
  values[Fl::OPTION_SHOW_TOOLTIPS] = 1;
  values[Fl::OPTION_FNFC_USES_GTK] = 1;
  *OptionsReadFlag() = 1;
}

}  // namespace toolkit
