#pragma once
// vorlenta5's main window unit: the shared TForm1 with this program's stored layout, running the
// montage's variant 5.

#include "shell/form1.h"
