#include "shell/image5.h"

#include "shell/form1_layout.h"
#include "shell/program.h"
#include "shell/stored_sizes.h"

using toolkit::ClientSize;
using toolkit::TextEncoding;

// This unit's designer stored the form's client size, and the caption in UTF-8.
TForm1::TForm1()
    : TForm1(shell::Form1Layout(ClientSize{.ClientWidth = shell::kImage5ClientSize.cx,
                                           .ClientHeight = shell::kImage5ClientSize.cy},
                                {"Montage graphique multicoloré avec une photographie de base",
                                 TextEncoding::Utf8}),
             shell::kVorlenta5) {}
