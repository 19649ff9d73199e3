#include "toolkit/forms/button.h"

#include "toolkit/platform/web/bridge.h"
#include "toolkit/platform/web/form_window.h"

namespace toolkit {

// A real <button> in the page, over the client area's canvas, so that drawing never covers it; the
// browser gives it the focus ring, Space and Return.
class ButtonWidget {
 public:
  ButtonWidget(TButton& owner, FormWindow& parent, const ButtonLayout& layout)
      : parent_(parent), id_(parent.AddButton(owner, layout)) {}
  ~ButtonWidget() { parent_.RemoveButton(id_); }
  ButtonWidget(const ButtonWidget&) = delete;
  ButtonWidget& operator=(const ButtonWidget&) = delete;

  int Id() const { return id_; }

 private:
  FormWindow& parent_;
  int id_;
};

TButton::TButton(FormWindow& parent, const ButtonLayout& layout, const FontLayout& /*font*/)
    : name_(layout.Name),
      tab_order_(layout.TabOrder),
      on_click_name_(layout.OnClick),
      widget_(std::make_unique<ButtonWidget>(*this, parent, layout)) {}

TButton::~TButton() = default;

void TButton::SetFocus() { vorlenta_focus_button(widget_->Id()); }

}  // namespace toolkit
