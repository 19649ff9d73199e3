#include "toolkit/forms/button.h"

#include <memory>
#include <stdexcept>

#include "toolkit/platform/win32/forms/button_window.h"
#include "toolkit/platform/win32/forms/form_window.h"
#include "toolkit/platform/win32/wide_text.h"

namespace toolkit {

namespace {

// Marks our controls, so that a window's user data is read only where we set it.
constexpr wchar_t kButtonProperty[] = L"vorlenta.TButton";

// The window class of our buttons is named after the toolkit's class, as the toolkit the programs
// were first written with names it, so automation tools find Start by it. It is a superclass of
// the system's BUTTON: the same procedure and data, so the control draws and behaves as BUTTON.
// Asked for inside the program's activation context, BUTTON is the one its manifest chose.
const wchar_t* ButtonClass() {
  static const wchar_t* const name = [] {
    static constexpr wchar_t kName[] = L"TButton";
    WNDCLASSEXW button{};
    button.cbSize = sizeof button;
    if (!GetClassInfoExW(nullptr, L"BUTTON", &button)) {
      throw std::runtime_error("the system has no BUTTON class");
    }
    button.hInstance = GetModuleHandleW(nullptr);
    button.lpszClassName = kName;
    if (RegisterClassExW(&button) == 0) throw std::runtime_error("RegisterClassExW failed");
    return kName;
  }();
  return name;
}

// The platform's own push button, a child of the form: it draws itself in the system's style,
// answers a click and Space by itself, and the form's WS_CLIPCHILDREN keeps drawing off it.
class SystemButton : public ButtonWidget {
 public:
  SystemButton(TButton& owner, FormWindow& parent, const ButtonLayout& layout)
      : window_(CreateWindowExW(0, ButtonClass(), Utf16(ToUtf8(layout.Caption)).c_str(),
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, layout.Left,
                                layout.Top, layout.Width, layout.Height, parent.Handle(), nullptr,
                                GetModuleHandleW(nullptr), nullptr)) {
    SetPropW(window_, kButtonProperty, &owner);
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(parent.Font()), FALSE);
  }
  ~SystemButton() override {
    RemovePropW(window_, kButtonProperty);
    DestroyWindow(window_);
  }

  void TakeFocus() override { ::SetFocus(window_); }

 private:
  HWND window_;
};

}  // namespace

TButton* ButtonOf(HWND window) { return static_cast<TButton*>(GetPropW(window, kButtonProperty)); }

// The control takes the font the form's window made from the same layout.
std::unique_ptr<ButtonWidget> MakeButtonWidget(TButton& owner, FormWindow& parent,
                                               const ButtonLayout& layout,
                                               const FontLayout& /*font*/) {
  return std::make_unique<SystemButton>(owner, parent, layout);
}

}  // namespace toolkit
