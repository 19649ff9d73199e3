#include "shell/image4.h"

#include "shell/form1_layout.h"
#include "shell/program.h"
#include "shell/stored_sizes.h"

using toolkit::OuterSize;
using toolkit::TextEncoding;

// This unit's designer stored the form's outer size, and the caption in the Windows code page.
TForm1::TForm1()
    : TForm1(shell::Form1Layout(OuterSize{.Width = shell::kImage4OuterSize.cx,
                                          .Height = shell::kImage4OuterSize.cy},
                                {"Montage graphique multicolor\xE9 avec une photographie de base",
                                 TextEncoding::Windows1252}),
             shell::kVorlenta4) {}
