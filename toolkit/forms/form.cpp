// The platform-free part of a form: reading its layout, finding its controls and binding their
// events.

#include "toolkit/forms/form.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "toolkit/forms/button.h"

namespace toolkit {

void TForm::ApplyLayout(const FormLayout& layout, FormWindow& window, TCanvas& canvas) {
  SetCaption(ToUtf8(layout.Caption));
  canvas.Font = TFont{std::string(layout.Font.Name), layout.Font.Height, layout.Font.Color};
  for (const ButtonLayout& button : layout.Buttons) {
    // Kept in the layout's order, which decides ties in the tab order.
    buttons_.push_back(std::make_unique<TButton>(window, button, layout.Font));
  }
}

void TForm::FocusFirstControl() {
  // The first of equal tab orders wins, and a form without buttons leaves the focus alone.
  const auto first =
      std::min_element(buttons_.begin(), buttons_.end(),
                       [](const auto& a, const auto& b) { return a->TabOrder() < b->TabOrder(); });
  if (first != buttons_.end()) (*first)->SetFocus();
}

TButton& TForm::FindButton(std::string_view name) {
  for (auto& button : buttons_) {
    // The button is held by pointer, so the reference stays valid even if buttons_ grows.
    if (button->Name() == name) return *button;
  }
  throw std::logic_error("the layout has no control named " + std::string(name));
}

void TForm::Publish(std::string_view handler_name, const TNotifyEvent& handler) {
  // Wrapped once and copied to each matching button, so several buttons can share a handler;
  // publishing the same name again replaces it.
  const TNotifyEvent handled = WhileHandling(handler);
  bool bound = false;
  for (auto& button : buttons_) {
    if (button->OnClickName() == handler_name) {
      button->OnClick = handled;
      bound = true;
    }
  }
  // A name that matches no button means the unit and its layout disagree, so it fails here and not
  // as a dead button.
  if (!bound) throw std::logic_error("the layout names no event " + std::string(handler_name));
}

}  // namespace toolkit
