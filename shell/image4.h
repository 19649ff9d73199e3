#pragma once
// vorlenta4's main window unit: the shared TForm1 with this program's stored layout, running the
// montage's variant 4.

#include "shell/form1.h"
