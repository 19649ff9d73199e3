#include "toolkit/forms/button.h"

#include "toolkit/forms/application.h"

namespace toolkit {

TButton::TButton(FormWindow& parent, const ButtonLayout& layout, const FontLayout& font)
    : name_(layout.Name),
      tab_order_(layout.TabOrder),
      on_click_name_(layout.OnClick),
      widget_(MakeButtonWidget(*this, parent, layout, font)) {}

TButton::~TButton() = default;

void TButton::SetFocus() { widget_->TakeFocus(); }

void TButton::Click() {
  if (!OnClick) return;
  Application.HandleException([this] { OnClick(this); });
}

}  // namespace toolkit
