#include "shell/resources/main_icon.h"

#include "shell/resources/vorlenta.xpm"

namespace shell {

const char* const* const kMainIcon = vorlenta_icon_xpm;

}  // namespace shell
