// The tests' screen reader inside Wine: finds a top-level window by its exact title, as the
// accessibility tools of Windows do, and writes what Windows knows of it to a UTF-8 file, so the
// tests need not read a message box's text from pixels Wine may not paint.
//
// It also reads what an installer left, through the system's own interfaces: a Start-menu shortcut
// through the shell's IShellLinkW, the uninstall entry through the registry and Windows Installer,
// and it starts a program from its shortcut as Explorer does.
//
// Usage: window_reader.exe OUTPUT_FILE window|box|answers|minimise|restore|close TITLE
//        window_reader.exe OUTPUT_FILE error CODE
//        window_reader.exe OUTPUT_FILE shortcut|launch NAME
//        window_reader.exe OUTPUT_FILE product NAME
//        window_reader.exe OUTPUT_FILE registry TEXT[|TEXT...]
//        window_reader.exe OUTPUT_FILE hold -
//   window  the window's rectangle, its client area on the screen, its window class and its
//           controls' classes and texts
//   box     a message box's owner's title and its controls' texts, one per line
//   answers "yes" if the window answers a message within kAnswerMs, else "no"
//   minimise, restore  minimises or restores the window, as its taskbar button does, and says
//           whether it is
//   close   asks the window to close, as its close box does, and says whether it went
//   error   the system's text for an error code, as the programs quote it
//   shortcut the shortcut NAME.lnk (NAME relative to the Start menu's Programs folder, the
//           machine's before the user's): its file, which of the two folders, and its target,
//           working folder and icon location as the shell reads them
//   launch  opens that shortcut as a double click in Explorer does (ShellExecuteExW)
//   product the Add/Remove Programs entry whose DisplayName is NAME: its key and values, and the
//           product icon Windows Installer knows for it
//   registry every key, value name or string value under HKEY_LOCAL_MACHINE and
//           HKEY_CURRENT_USER that holds one of the TEXTs, ignoring case, one per line (the
//           classes searched shallowly: see Search)
//   hold    keeps the desktop open for as long as it runs, as a user's session keeps its shell:
//           writes "held" once the desktop window is there, then waits until it is ended
// Exits 0 once the window (shortcut, entry) was found, 1 if it did not show within the wait (does
// not exist), 2 on wrong usage or failure.

#include <windows.h>
// After windows.h:
#include <msi.h>
#include <objbase.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <string>
#include <vector>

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

// One line per child window: its class, then its text.
BOOL CALLBACK DescribeChild(HWND child, LPARAM into) {
  *reinterpret_cast<std::string*>(into) +=
      "control " + Utf8(ClassOf(child)) + " " + Utf8(TextOf(child)) + "\n";
  return TRUE;
}

std::string DescribeWindow(HWND w) {
  RECT outer{};
  GetWindowRect(w, &outer);
  RECT client{};
  GetClientRect(w, &client);
  MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&client), 2);
  std::string out = "window " + Numbers(outer) + "\nclient " + Numbers(client) + "\nclass " +
                    Utf8(ClassOf(w)) + "\n";
  EnumChildWindows(w, DescribeChild, reinterpret_cast<LPARAM>(&out));
  return out;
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

// The system command a taskbar button sends, waited for: the form handles it in its own thread,
// which answers at once when idle.
std::string ShowMinimised(HWND w, bool minimised) {
  SendMessageW(w, WM_SYSCOMMAND, minimised ? SC_MINIMIZE : SC_RESTORE, 0);
  const DWORD start = GetTickCount();
  bool done = false;
  while (!done && GetTickCount() - start < kWaitMs) {
    done = (IsIconic(w) != FALSE) == minimised;
    if (!done) Sleep(20);
  }
  return std::string(minimised ? "minimised " : "restored ") + (done ? "yes" : "no") + "\n";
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

// Asks the window to close, as its close box does, and waits until it is gone.
std::string Close(HWND w) {
  PostMessageW(w, WM_CLOSE, 0, 0);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < kWaitMs) {
    if (!IsWindow(w)) return "closed yes\n";
    Sleep(20);
  }
  return "closed no\n";
}

// The shortcut NAME.lnk in the machine's Programs folder, else in the user's; empty if in neither.
std::wstring FindShortcut(const std::wstring& name, std::string& which) {
  const struct {
    int csidl;
    const char* name;
  } folders[] = {{CSIDL_COMMON_PROGRAMS, "common"}, {CSIDL_PROGRAMS, "user"}};
  for (const auto& folder : folders) {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, folder.csidl, nullptr, SHGFP_TYPE_CURRENT, path)))
      continue;
    const std::wstring file = std::wstring(path) + L"\\" + name + L".lnk";
    if (GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES) {
      which = folder.name;
      return file;
    }
  }
  return {};
}

// What the shell reads of a shortcut, through IShellLinkW and IPersistFile.
bool DescribeShortcut(const std::wstring& file, std::string& out) {
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    return false;
  }
  IPersistFile* persist = nullptr;
  bool ok = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
            SUCCEEDED(persist->Load(file.c_str(), STGM_READ));
  if (ok) {
    wchar_t target[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    wchar_t icon[MAX_PATH] = {};
    int icon_index = 0;
    // The path as stored: no search for a target that moved, no expansion of variables.
    ok = SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
         SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH)) &&
         SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &icon_index));
    out += "target " + Utf8(target) + "\nworkdir " + Utf8(folder) + "\nicon " + Utf8(icon) +
           "\niconindex " + std::to_string(icon_index) + "\n";
  }
  if (persist) persist->Release();
  link->Release();
  return ok;
}

// Opens the shortcut as Explorer does on a double click; the program it starts outlives us.
bool Launch(const std::wstring& file) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOASYNC;
  info.lpVerb = L"open";
  info.lpFile = file.c_str();
  info.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&info) != FALSE;
}

std::wstring StringValue(HKEY key, const wchar_t* name) {
  DWORD type = 0;
  DWORD bytes = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return {};
  }
  std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value.data()),
                       &bytes) != ERROR_SUCCESS) {
    return {};
  }
  value.resize(wcsnlen(value.c_str(), value.size()));
  return value;
}

// The Add/Remove Programs entry named `name`, in this program's view of the registry (a 32-bit
// reader sees the 32-bit programs' entries, as a 32-bit installer writes them).
bool DescribeProduct(const std::wstring& name, std::string& out) {
  const wchar_t* uninstall = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
  HKEY all = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, uninstall, 0, KEY_READ, &all) != ERROR_SUCCESS)
    return false;
  bool found = false;
  wchar_t sub[256];
  for (DWORD i = 0; !found; ++i) {
    DWORD length = 256;
    if (RegEnumKeyExW(all, i, sub, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
      break;
    }
    HKEY entry = nullptr;
    if (RegOpenKeyExW(all, sub, 0, KEY_READ, &entry) != ERROR_SUCCESS) continue;
    if (StringValue(entry, L"DisplayName") == name) {
      found = true;
      out += "key " + Utf8(sub) + "\n";
      for (const wchar_t* value :
           {L"DisplayName", L"Publisher", L"DisplayVersion", L"DisplayIcon", L"UninstallString"}) {
        out += Utf8(value) + " " + Utf8(StringValue(entry, value)) + "\n";
      }
      // What Windows Installer made of ARPPRODUCTICON, for a product it installed.
      wchar_t icon[MAX_PATH] = {};
      DWORD size = MAX_PATH;
      if (MsiGetProductInfoW(sub, L"ProductIcon", icon, &size) == ERROR_SUCCESS) {
        out += "ProductIcon " + Utf8(icon) + "\n";
      }
    }
    RegCloseKey(entry);
  }
  RegCloseKey(all);
  return found;
}

bool ContainsAny(const std::wstring& text, const std::vector<std::wstring>& needles) {
  for (const auto& needle : needles) {
    if (StrStrIW(text.c_str(), needle.c_str())) return true;
  }
  return false;
}

// Every key, value name and string value below `key` that holds one of the needles. The classes
// (HKLM\Software\Classes: file types and COM, nine tenths of the registry, and slow to walk under
// qemu) are searched at their first level and in Windows Installer's key only: an installer that
// registers no file type or COM class writes nowhere else there.
void Search(HKEY key, const std::wstring& path, const std::vector<std::wstring>& needles, int depth,
            std::string& out) {
  if (ContainsAny(path, needles)) out += "key " + Utf8(path) + "\n";
  std::vector<wchar_t> name(16384);
  std::vector<BYTE> data(65536);
  for (DWORD i = 0;; ++i) {
    DWORD length = static_cast<DWORD>(name.size());
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>(data.size()) - sizeof(wchar_t);
    const LONG status =
        RegEnumValueW(key, i, name.data(), &length, nullptr, &type, data.data(), &bytes);
    if (status == ERROR_MORE_DATA) continue;  // no string of ours is that long
    if (status != ERROR_SUCCESS) break;
    if (ContainsAny(name.data(), needles)) {
      out += "value " + Utf8(path) + " " + Utf8(name.data()) + "\n";
    }
    if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) {
      // REG_MULTI_SZ: each string in turn.
      const auto* text = reinterpret_cast<const wchar_t*>(data.data());
      const std::wstring all(text, bytes / sizeof(wchar_t));
      for (std::size_t from = 0; from < all.size(); from = all.find(L'\0', from) + 1) {
        if (ContainsAny(all.substr(from, all.find(L'\0', from) - from), needles)) {
          out += "data " + Utf8(path) + " " + Utf8(name.data()) + "\n";
          break;
        }
        if (all.find(L'\0', from) == std::wstring::npos) break;
      }
    }
  }
  // Deep enough for any real key; a bound against a key that links back to its parent.
  if (depth >= 32) return;
  const bool classes =
      CompareStringOrdinal(path.c_str(), -1, L"HKLM\\Software\\Classes", -1, TRUE) == CSTR_EQUAL ||
      CompareStringOrdinal(path.c_str(), -1, L"HKLM\\Software\\Wow6432Node\\Classes", -1, TRUE) ==
          CSTR_EQUAL;
  for (DWORD i = 0;; ++i) {
    DWORD length = 256;
    wchar_t sub[256];
    if (RegEnumKeyExW(key, i, sub, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
      break;
    }
    const std::wstring below = path + L"\\" + sub;
    if (classes && CompareStringOrdinal(sub, -1, L"Installer", -1, TRUE) != CSTR_EQUAL) {
      if (ContainsAny(below, needles)) out += "key " + Utf8(below) + "\n";
      continue;
    }
    HKEY child = nullptr;
    if (RegOpenKeyExW(key, sub, 0, KEY_READ, &child) != ERROR_SUCCESS) continue;
    Search(child, below, needles, depth + 1, out);
    RegCloseKey(child);
  }
}

std::string SearchRegistry(const std::wstring& texts) {
  std::vector<std::wstring> needles;
  for (std::size_t from = 0; from <= texts.size();) {
    const std::size_t bar = std::min(texts.find(L'|', from), texts.size());
    if (bar > from) needles.push_back(texts.substr(from, bar - from));
    from = bar + 1;
  }
  std::string out;
  Search(HKEY_LOCAL_MACHINE, L"HKLM", needles, 0, out);
  Search(HKEY_CURRENT_USER, L"HKCU", needles, 0, out);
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
  if (what == L"registry") return WriteAll(output, SearchRegistry(argv[3])) ? 0 : 2;
  if (what == L"hold") {
    // Asking for the desktop window starts Wine's desktop process when there is none, and this
    // process, one of the desktop's users, keeps it from closing while it waits.
    if (!GetDesktopWindow() || !WriteAll(output, "held\n")) return 2;
    Sleep(INFINITE);
    return 0;
  }
  if (what == L"product") {
    std::string out;
    if (!DescribeProduct(argv[3], out)) return 1;
    return WriteAll(output, out) ? 0 : 2;
  }
  if (what == L"shortcut" || what == L"launch") {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::string which;
    const std::wstring file = FindShortcut(argv[3], which);
    if (file.empty()) return 1;
    std::string out = "file " + Utf8(file) + "\nfolder " + which + "\n";
    const bool ok = what == L"launch" ? Launch(file) : DescribeShortcut(file, out);
    return ok && WriteAll(output, out) ? 0 : 2;
  }
  const bool box = what == L"box";
  const HWND w = WaitForVisible(box ? L"#32770" : nullptr, argv[3]);
  if (!w) return 1;
  if (box) return WriteAll(output, DescribeBox(w)) ? 0 : 2;
  if (what == L"window") return WriteAll(output, DescribeWindow(w)) ? 0 : 2;
  if (what == L"answers") return WriteAll(output, Answers(w)) ? 0 : 2;
  if (what == L"minimise") return WriteAll(output, ShowMinimised(w, true)) ? 0 : 2;
  if (what == L"restore") return WriteAll(output, ShowMinimised(w, false)) ? 0 : 2;
  if (what == L"close") return WriteAll(output, Close(w)) ? 0 : 2;
  return 2;
}
