/*
 * Gives the compiled-in XPM array a shared name and decodes it anew per call.
 */
#include "shell/resources/main_icon.h"

#include "shell/resources/vorlenta.xpm"
#include "shell/resources/xpm_pixels.h"

namespace shell {

const char* const* const kMainIcon = vorlenta_icon_xpm;

toolkit::Pixmap MainIcon() { return XpmPixels(kMainIcon); }

}  // namespace shell
