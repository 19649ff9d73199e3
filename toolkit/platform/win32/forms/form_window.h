#pragma once
// The Windows side of a form: its top-level window, the window class it belongs to, and the font
// its controls share. Internal to the forms layer.

#include <string>

#include "toolkit/forms/layout.h"
#include "toolkit/platform/win32/windows_api.h"

namespace toolkit {

class FormWindow {
 public:
  // Created hidden and without a caption, with its frame's corner at the layout's place and sized
  // as the layout says. A click on a button in it reaches that button's Click.
  explicit FormWindow(const FormLayout& layout);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Handle() const { return window_; }
  HFONT Font() const { return font_; }
  bool Closed() const { return window_ == nullptr; }

 private:
  static void RegisterFormClass(const std::wstring& name);
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Respond(HWND window, UINT message, WPARAM w, LPARAM l);
  // The control that had the focus last, else the first that takes it; null if none does.
  HWND ControlToFocus(HWND window) const;

  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  // The control that had the focus when the form was last deactivated, given it back on return.
  HWND focused_ = nullptr;
};

// The main form's window, which owns the error box; null before the first form is made.
HWND MainWindowHandle();

}  // namespace toolkit
