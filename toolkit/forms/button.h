#pragma once
// A push button. It lives in a child window of its own so that drawing on the form never covers it,
// and it reports a click, or Space or Return while it has the focus, through OnClick, by way of
// the application.

#include <memory>
#include <string>

#include "toolkit/forms/layout.h"
#include "toolkit/forms/object.h"

namespace toolkit {

class ButtonWidget;
class FormWindow;

class TButton : public TObject {
 public:
  TButton(FormWindow& parent, const ButtonLayout& layout, const FontLayout& font);
  ~TButton() override;

  int TabOrder() const { return tab_order_; }
  const std::string& Name() const { return name_; }

  void SetFocus();

  // What the layout's OnClick names; set by the form when the handler is published.
  const std::string& OnClickName() const { return on_click_name_; }
  TNotifyEvent OnClick;

  // What a click does: the handler runs under the application's error report.
  void Click();

 private:
  std::string name_;
  int tab_order_;
  std::string on_click_name_;
  std::unique_ptr<ButtonWidget> widget_;
};

// The platform's own control for one button, in the form's window: a child window, or an element
// of the page. It calls its owner's Click() on a click, and on Space or Return while it has the
// focus.
class ButtonWidget {
 public:
  ButtonWidget() = default;
  virtual ~ButtonWidget() = default;
  ButtonWidget(const ButtonWidget&) = delete;
  ButtonWidget& operator=(const ButtonWidget&) = delete;

  virtual void TakeFocus() = 0;
};

// The control for `owner`, made in `parent` at the layout's place with its caption, in the form's
// font where the platform draws the caption itself.
std::unique_ptr<ButtonWidget> MakeButtonWidget(TButton& owner, FormWindow& parent,
                                               const ButtonLayout& layout, const FontLayout& font);

}  // namespace toolkit
