#include "toolkit/system_texts.h"

#include "toolkit/platform/win32/wide_text.h"
#include "toolkit/platform/win32/windows_api.h"

namespace toolkit {

std::string FullPathName(const std::string& file_name) {
  const std::wstring name = Utf16(file_name);
  // Asked once for the length and again for the text; the current directory may change between
  // the two calls, so the second may want more room still.
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return file_name;
    if (length < full.size()) {
      full.resize(length);
      return Utf8(full);
    }
    full.resize(length);
  }
}

std::string SystemErrorText(const std::error_code& code) {
  // Only GetLastError's codes are the system's own; the C runtime's errno (a test's, say) has its
  // own texts.
  if (code.category() != std::system_category()) return code.message();
  wchar_t* text = nullptr;
  // Language 0: the thread's, then the user's, then the system's, whichever has the text.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code.value()), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0) return "Error " + std::to_string(static_cast<DWORD>(code.value()));
  std::string utf8 = Utf8({text, length});
  LocalFree(text);
  return utf8;
}

}  // namespace toolkit
