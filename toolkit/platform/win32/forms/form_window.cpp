#include "toolkit/platform/win32/forms/form_window.h"

#include <stdexcept>
#include <string>

#include "toolkit/forms/button.h"
#include "toolkit/platform/win32/forms/button_window.h"
#include "toolkit/platform/win32/wide_text.h"

namespace toolkit {

namespace {

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_APPWINDOW;

HWND g_main_window = nullptr;

}  // namespace

// Each form's window belongs to a class named as the form's own class, as the toolkit the programs
// were first written with registers them: automation tools and screen-reader rules find the main
// window by it. Forms of one class share it.
void FormWindow::RegisterFormClass(const std::wstring& name) {
  if (name.empty()) throw std::invalid_argument("a form's layout names no class");
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW form_class{};
  form_class.cbSize = sizeof form_class;
  if (GetClassInfoExW(instance, name.c_str(), &form_class)) return;

  form_class = WNDCLASSEXW{};
  form_class.cbSize = sizeof form_class;
  // One device context for the window's life: the canvas keeps it, and its font and colours stay
  // selected between drawing operations.
  form_class.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  form_class.lpfnWndProc = &FormWindow::Procedure;
  form_class.hInstance = instance;
  form_class.hIcon = LoadIconW(instance, L"MAINICON");
  form_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  form_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form_class.lpszClassName = name.c_str();
  if (RegisterClassExW(&form_class) == 0) throw std::runtime_error("RegisterClassExW failed");
}

namespace {

// The outer rectangle a layout asks for, frame's corner at its place.
RECT OuterRect(const FormLayout& layout) {
  RECT r{layout.Left, layout.Top, layout.Left, layout.Top};
  if (const auto* client = std::get_if<ClientSize>(&layout.Size)) {
    r.right += client->ClientWidth;
    r.bottom += client->ClientHeight;
    AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
    // The frame grows outwards from the client area; the layout's place is the frame's corner.
    OffsetRect(&r, layout.Left - r.left, layout.Top - r.top);
  } else {
    const auto& outer = std::get<OuterSize>(layout.Size);
    r.right += outer.Width;
    r.bottom += outer.Height;
  }
  return r;
}

HFONT CreateLayoutFont(const FontLayout& font) {
  return CreateFontW(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     static_cast<BYTE>(font.Charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Utf16(font.Name).c_str());
}

}  // namespace

FormWindow::FormWindow(const FormLayout& layout) : font_(CreateLayoutFont(layout.Font)) {
  const std::wstring class_name = Utf16(std::string(layout.ClassName));
  RegisterFormClass(class_name);
  const RECT r = OuterRect(layout);
  window_ =
      CreateWindowExW(kExStyle, class_name.c_str(), L"", kStyle, r.left, r.top, r.right - r.left,
                      r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("CreateWindowExW failed");
  if (g_main_window == nullptr) g_main_window = window_;
}

FormWindow::~FormWindow() {
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  DeleteObject(font_);
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, w, l);
  return self->Respond(window, message, w, l);
}

LRESULT FormWindow::Respond(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(w) == BN_CLICKED && l != 0) {
        const auto control = reinterpret_cast<HWND>(l);
        if (TButton* button = ButtonOf(control); button != nullptr && IsChild(window, control)) {
          button->Click();
          return 0;
        }
      }
      break;
    case WM_ACTIVATE:
      // A top-level window that is not a dialog gives the focus to itself when it is activated;
      // a form gives it back to the control that had it, after a message box as after a switch.
      if (LOWORD(w) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window, focus)) focused_ = focus;
        return 0;
      }
      if (!HIWORD(w) && focused_ != nullptr && IsWindow(focused_)) {
        SetFocus(focused_);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      // The form itself takes no keys; whatever gives it the focus (a restore from the taskbar
      // does, after a minimise) means its control, as a dialog hands the focus on.
      if (const HWND control = ControlToFocus(window); control != nullptr) {
        SetFocus(control);
        return 0;
      }
      break;
    case WM_DESTROY:
      window_ = nullptr;
      if (window == g_main_window) {
        g_main_window = nullptr;
        PostQuitMessage(0);
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

HWND FormWindow::ControlToFocus(HWND window) const {
  if (focused_ != nullptr && IsWindow(focused_) && IsChild(window, focused_)) return focused_;
  return GetNextDlgTabItem(window, nullptr, FALSE);
}

HWND MainWindowHandle() { return g_main_window; }

}  // namespace toolkit
