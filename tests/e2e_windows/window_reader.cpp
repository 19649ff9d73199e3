// The tests' screen reader inside Wine: finds a top-level window by its exact title, as the
// accessibility tools of Windows do, and writes what Windows knows of it to a UTF-8 file, so the
// tests need not read a message box's text from pixels Wine may not paint.
//
// Usage: window_reader.exe OUTPUT_FILE window|box|answers TITLE
//        window_reader.exe OUTPUT_FILE error CODE
//   window  the window's rectangle and its client area on the screen
//   box     a message box's owner's title and its controls' texts, one per line
//   answers "yes" if the window answers a message within kAnswerMs, else "no"
//   error   the system's text for an error code, as the programs quote it
// Exits 0 once the window was found, 1 if it did not show within the wait, 2 on wrong usage.

#include <windows.h>

#include <string>

namespace {

constexpr DWORD kWaitMs = 10000;
constexpr UINT kAnswerMs = 500;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::wstring TextOf(HWND w) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND w) {
  wchar_t name[256] = {};
  GetClassNameW(w, name, 256);
  return name;
}

std::string Numbers(const RECT& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) +
         " " + std::to_string(r.bottom);
}

// A message box is a dialog of the system's class; the main window is whatever its toolkit chose.
HWND WaitForVisible(const wchar_t* window_class, const std::wstring& title) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < kWaitMs) {
    const HWND w = FindWindowW(window_class, title.c_str());
    if (w && IsWindowVisible(w)) return w;
    Sleep(20);
  }
  return nullptr;
}

std::string DescribeWindow(HWND w) {
  RECT outer{};
  GetWindowRect(w, &outer);
  RECT client{};
  GetClientRect(w, &client);
  MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return "window " + Numbers(outer) + "\nclient " + Numbers(client) + "\n";
}

// One line for each of a message box's visible controls, in the box's order; the icon is
// a static control with no text, named by its style.
BOOL CALLBACK DescribeControl(HWND child, LPARAM into) {
  std::string& lines = *reinterpret_cast<std::string*>(into);
  const std::wstring kind = ClassOf(child);
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  if (!(style & WS_VISIBLE)) return TRUE;
  if (CompareStringOrdinal(kind.c_str(), -1, L"Static", -1, TRUE) == CSTR_EQUAL) {
    lines += (style & SS_TYPEMASK) == SS_ICON ? "icon\n" : "text " + Utf8(TextOf(child)) + "\n";
  } else if (CompareStringOrdinal(kind.c_str(), -1, L"Button", -1, TRUE) == CSTR_EQUAL) {
    lines += "button " + Utf8(TextOf(child)) + "\n";
  }
  return TRUE;
}

// What a screen reader says of a message box.
std::string DescribeBox(HWND box) {
  std::string out = "owner " + Utf8(TextOf(GetWindow(box, GW_OWNER))) + "\n";
  EnumChildWindows(box, DescribeControl, reinterpret_cast<LPARAM>(&out));
  return out;
}

// A program whose thread is busy in a handler answers no message, whatever its windows show.
std::string Answers(HWND w) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &result) ? "yes" : "no";
}

// In the user's language, as the programs ask for it.
std::string ErrorText(int code) {
  wchar_t* text = nullptr;
  const DWORD size = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const std::string out = size ? Utf8(std::wstring(text, size)) : std::string();
  LocalFree(text);
  return out;
}

bool WriteAll(const std::wstring& path, const std::string& text) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
      written == text.size();
  CloseHandle(file);
  return ok;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) return 2;
  const std::wstring output = argv[1];
  const std::wstring what = argv[2];
  if (what == L"error") return WriteAll(output, ErrorText(_wtoi(argv[3]))) ? 0 : 2;
  const bool box = what == L"box";
  const HWND w = WaitForVisible(box ? L"#32770" : nullptr, argv[3]);
  if (!w) return 1;
  if (box) return WriteAll(output, DescribeBox(w)) ? 0 : 2;
  if (what == L"window") return WriteAll(output, DescribeWindow(w)) ? 0 : 2;
  if (what == L"answers") return WriteAll(output, Answers(w)) ? 0 : 2;
  return 2;
}
