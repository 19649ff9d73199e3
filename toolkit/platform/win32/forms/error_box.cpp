// The standard error report on Windows: the system's own message box, owned by the main form so
// that the form waits behind it.

#include "toolkit/forms/platform.h"
#include "toolkit/platform/win32/forms/form_window.h"
#include "toolkit/platform/win32/wide_text.h"

namespace toolkit {

void ShowErrorBox(const std::string& caption, const std::string& text) {
  MessageBoxW(MainWindowHandle(), Utf16(text).c_str(), Utf16(caption).c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace toolkit
