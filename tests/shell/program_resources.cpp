#include "tests/shell/program_resources.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace shell {

ProgramResources::ProgramResources(const wchar_t* path)
    : module_(LoadLibraryExW(path, nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
  if (module_ == nullptr) {
    throw std::runtime_error("cannot map the program: error " + std::to_string(GetLastError()));
  }
}

ProgramResources::~ProgramResources() { FreeLibrary(module_); }

std::span<const std::uint8_t> ProgramResources::Find(const wchar_t* name, ResourceType type) const {
  HRSRC found = FindResourceW(module_, name, MAKEINTRESOURCEW(type));
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module_, found);
  if (loaded == nullptr) throw std::runtime_error("a resource found but not loaded");
  return {static_cast<const std::uint8_t*>(LockResource(loaded)), SizeofResource(module_, found)};
}

std::span<const std::uint8_t> ProgramResources::Find(std::uint16_t id, ResourceType type) const {
  return Find(MAKEINTRESOURCEW(id), type);
}

namespace {

// A named function, not a lambda: 32-bit Windows calls it with the stdcall convention.
BOOL CALLBACK AddType(HMODULE, LPWSTR type, LONG_PTR types) {
  reinterpret_cast<std::set<std::uint16_t>*>(types)->insert(
      IS_INTRESOURCE(type) ? static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(type)) : 0);
  return TRUE;
}

}  // namespace

std::set<std::uint16_t> ProgramResources::Types() const {
  std::set<std::uint16_t> types;
  EnumResourceTypesW(module_, AddType, reinterpret_cast<LONG_PTR>(&types));
  return types;
}

std::vector<std::uint32_t> DrawnIcon(std::span<const std::uint8_t> image, int side,
                                     std::uint32_t background) {
  // 0x00030000: the icon format version every Windows since 3.0 reads.
  HICON icon =
      CreateIconFromResourceEx(const_cast<BYTE*>(image.data()), static_cast<DWORD>(image.size()),
                               TRUE, 0x00030000, side, side, LR_DEFAULTCOLOR);
  if (icon == nullptr) throw std::runtime_error("Windows does not read the icon image");

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = side;
  info.bmiHeader.biHeight = -side;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP surface = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(dc, surface);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  const std::size_t count = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
  std::fill(pixels, pixels + count, background);
  const bool drawn = DrawIconEx(dc, 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
  GdiFlush();
  std::vector<std::uint32_t> result(pixels, pixels + count);
  SelectObject(dc, previous);
  DeleteObject(surface);
  DeleteDC(dc);
  DestroyIcon(icon);
  if (!drawn) throw std::runtime_error("Windows does not draw the icon");
  return result;
}

unsigned long ActivationContextError(const wchar_t* path) {
  ACTCTXW context{};
  context.cbSize = sizeof(context);
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = path;
  context.lpResourceName = MAKEINTRESOURCEW(1);  // CREATEPROCESS_MANIFEST_RESOURCE_ID
  HANDLE activation = CreateActCtxW(&context);
  if (activation == INVALID_HANDLE_VALUE) return std::max<unsigned long>(GetLastError(), 1);
  ReleaseActCtx(activation);
  return 0;
}

std::optional<std::vector<std::uint8_t>> VersionBlock(const wchar_t* path) {
  const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
  if (size == 0) return std::nullopt;
  std::vector<std::uint8_t> block(size);
  if (!GetFileVersionInfoW(path, 0, size, block.data())) {
    throw std::runtime_error("a version block sized but not read");
  }
  return block;
}

std::span<const std::uint8_t> VersionValue(const std::vector<std::uint8_t>& block,
                                           const wchar_t* key) {
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), key, &value, &length) || value == nullptr) return {};
  // Strings are measured in characters, everything else in bytes.
  const bool text = std::wstring_view(key).starts_with(L"\\StringFileInfo");
  return {static_cast<const std::uint8_t*>(value), length * (text ? sizeof(wchar_t) : 1)};
}

}  // namespace shell
