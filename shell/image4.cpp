#include "shell/image4.h"

#include "montage/variant.h"
#include "shell/montage_on_form.h"
#include "toolkit/forms/layout.h"

TForm1* Form1 = nullptr;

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
    .Left = 192,
    .Top = 114,
    .Size = OuterSize{.Width = 696, .Height = 480},
    .Caption = {"Montage graphique multicolor\xE9 avec une photographie de base",
                TextEncoding::Latin1},
    .Color = clBtnFace,
    .Font = {.Charset = DEFAULT_CHARSET,
             .Color = clWindowText,
             .Height = -11,
             .Name = "MS Sans Serif",
             .Bold = false},
    .Buttons = kButtons,
};

}  // namespace

TForm1::TForm1() : TForm(kTFORM1), Button1(&FindButton("Button1")) {
  Publish("Button1Click", [this](TObject* Sender) { Button1Click(Sender); });
}

void TForm1::Button1Click(TObject* /*Sender*/) { shell::RunMontageOn(*this, montage::kVariant4); }
