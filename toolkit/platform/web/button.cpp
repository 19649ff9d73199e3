#include "toolkit/forms/button.h"

#include <memory>

#include "toolkit/platform/web/bridge.h"
#include "toolkit/platform/web/form_window.h"

namespace toolkit {

namespace {

// A real <button> in the page, over the client area's canvas, so that drawing never covers it; the
// browser gives it the focus ring, Space and Return.
class PageButton : public ButtonWidget {
 public:
  PageButton(TButton& owner, FormWindow& parent, const ButtonLayout& layout)
      : parent_(parent), id_(parent.AddButton(owner, layout)) {}
  ~PageButton() override { parent_.RemoveButton(id_); }

  void TakeFocus() override { vorlenta_focus_button(id_); }

 private:
  FormWindow& parent_;
  int id_;
};

}  // namespace

// The page draws the caption in the form's font itself.
std::unique_ptr<ButtonWidget> MakeButtonWidget(TButton& owner, FormWindow& parent,
                                               const ButtonLayout& layout,
                                               const FontLayout& /*font*/) {
  return std::make_unique<PageButton>(owner, parent, layout);
}

}  // namespace toolkit
