#pragma once
// vorlenta4's main window unit: the shared TForm1, with the layout vorlenta4's designer stored, for
// the program shell::kVorlenta4 describes.

#include "shell/form1.h"
