#include "shell/image4.h"

#include "shell/form1_layout.h"
#include "shell/program.h"

// This unit's designer stored the caption in the Windows code page.
TForm1::TForm1()
    : TForm1(shell::Form1Layout(shell::kVorlenta4.stored_size,
                                {"Montage graphique multicolor\xE9 avec une photographie de base",
                                 toolkit::TextEncoding::Windows1252}),
             shell::kVorlenta4) {}
