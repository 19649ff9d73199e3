#include "shell/image5.h"

#include "shell/form1_layout.h"
#include "shell/program.h"

// This unit's designer stored the caption in UTF-8.
TForm1::TForm1()
    : TForm1(shell::Form1Layout(shell::kVorlenta5.stored_size,
                                {shell::kCaption, toolkit::TextEncoding::Utf8}),
             shell::kVorlenta5) {}
