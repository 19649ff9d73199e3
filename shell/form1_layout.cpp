#include "shell/form1_layout.h"

namespace shell {

using namespace toolkit;

namespace {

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

}  // namespace

FormLayout Form1Layout(std::variant<ClientSize, OuterSize> size, StoredText caption) {
  return {
      .Name = "Form1",
      .ClassName = "TForm1",
      .Left = 192,
      .Top = 114,
      .Size = size,
      .Caption = caption,
      .Color = clBtnFace,
      .Font = {.Charset = DEFAULT_CHARSET,
               .Color = clWindowText,
               .Height = -11,
               .Name = "MS Sans Serif",
               .Bold = false},
      .Buttons = kButtons,
  };
}

}  // namespace shell
