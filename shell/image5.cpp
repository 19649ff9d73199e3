#include "shell/image5.h"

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
    .Size = ClientSize{.ClientWidth = shell::kImage5ClientSize.cx,
                       .ClientHeight = shell::kImage5ClientSize.cy},
    .Caption = {"Montage graphique multicoloré avec une photographie de base", TextEncoding::Utf8},
    .Color = clBtnFace,
    .Font = {.Charset = DEFAULT_CHARSET,
             .Color = clWindowText,
             .Height = -11,
             .Name = "MS Sans Serif",
             .Bold = false},
    .Buttons = kButtons,
};

}  // namespace

TForm1::TForm1() : TForm1(kTFORM1, MontageProgram{montage::kVariant5, toolkit::Edition::Five}) {}
