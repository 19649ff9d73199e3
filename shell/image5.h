#pragma once
// vorlenta5's main window unit: the shared TForm1, with the layout vorlenta5's designer stored, for
// the program shell::kVorlenta5 describes.

#include "shell/form1.h"
