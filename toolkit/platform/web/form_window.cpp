#include "toolkit/platform/web/form_window.h"

#include <cassert>
#include <string>
#include <variant>

#include "toolkit/forms/button.h"
#include "toolkit/platform/web/bridge.h"
#include "toolkit/platform/web/css_font.h"

namespace toolkit {

namespace {

FormWindow* the_window = nullptr;

}  // namespace

FormWindow::FormWindow(const FormLayout& layout) {
  assert(the_window == nullptr && "the page shows one form");
  the_window = this;
  const bool client = std::holds_alternative<ClientSize>(layout.Size);
  const int width = client ? std::get<ClientSize>(layout.Size).ClientWidth
                           : std::get<OuterSize>(layout.Size).Width;
  const int height = client ? std::get<ClientSize>(layout.Size).ClientHeight
                            : std::get<OuterSize>(layout.Size).Height;
  vorlenta_create_form(layout.Left, layout.Top, client ? 1 : 0, width, height, layout.Color,
                       CssFont(layout.Font.Name, layout.Font.Height).c_str());
}

FormWindow::~FormWindow() { the_window = nullptr; }

int FormWindow::AddButton(TButton& button, const ButtonLayout& layout) {
  const int id = static_cast<int>(buttons_.size());
  buttons_.push_back(&button);
  vorlenta_add_button(id, layout.Left, layout.Top, layout.Width, layout.Height,
                      ToUtf8(layout.Caption).c_str());
  return id;
}

void FormWindow::RemoveButton(int id) { buttons_.at(static_cast<std::size_t>(id)) = nullptr; }

void FormWindow::Show() { vorlenta_show_form(); }

void FormWindow::Serve(int input) {
  assert(the_window != nullptr && "input comes from a window that is shown");
  if (input < 0) {
    the_window->closed_ = true;
    vorlenta_close_form();
    return;
  }
  TButton* button = the_window->buttons_.at(static_cast<std::size_t>(input));
  if (button != nullptr) button->Click();
}

}  // namespace toolkit
