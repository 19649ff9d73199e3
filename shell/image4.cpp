#include "shell/image4.h"

#include "montage/variant.h"
#include "shell/stored_sizes.h"
#include "toolkit/edition.h"
#include "toolkit/forms/layout.h"

namespace {

using namespace toolkit;

// The stored layout TFORM1, as the designer left it.
const ButtonLayout kButtons[] = {{
    .Name = "Button1",
    .Left = 16,
    .Top = 16,
    .Width = 89,
    .Height = 33,
    .Caption = {"Start"},
    .TabOrder = 0,
    .OnClick = "Button1Click",
}};

const FormLayout kTFORM1{
    .Name = "Form1",
    .ClassName = "TForm1",
    .Left = 192,
    .Top = 114,
    .Size = OuterSize{.Width = shell::kImage4OuterSize.cx, .Height = shell::kImage4OuterSize.cy},
    .Caption = {"Montage graphique multicolor\xE9 avec une photographie de base",
                TextEncoding::Windows1252},
    .Color = clBtnFace,
    .Font = {.Charset = DEFAULT_CHARSET,
             .Color = clWindowText,
             .Height = -11,
             .Name = "MS Sans Serif",
             .Bold = false},
    .Buttons = kButtons,
};

}  // namespace

TForm1::TForm1() : TForm1(kTFORM1, MontageProgram{montage::kVariant4, toolkit::Edition::Four}) {}
