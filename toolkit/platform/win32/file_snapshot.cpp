#include "toolkit/file_snapshot.h"

#include <algorithm>

#include "toolkit/platform/win32/wide_text.h"
#include "toolkit/platform/win32/windows_api.h"

namespace toolkit {

namespace {

[[noreturn]] void ThrowSystemError(DWORD error, const std::string& what) {
  throw std::system_error(static_cast<int>(error), std::system_category(), what);
}

// The most one ReadFile call is asked for: its count is a DWORD, and a 32-bit program's buffer
// can't reach that far anyway.
constexpr std::size_t kMaxReadChunk = std::size_t{1} << 30;

}  // namespace

FileSnapshot::FileSnapshot(const std::string& file_name) : file_name_(file_name) {
  // Sharing reads only: while the snapshot is taken nobody may write the file, and a writer that
  // holds it already keeps us out. The quality-of-service flags keep a named pipe's server from
  // acting as this user, should the name be one.
  const HANDLE file =
      CreateFileW(Utf16(file_name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN | SECURITY_SQOS_PRESENT |
                      SECURITY_ANONYMOUS,
                  nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowSystemError(GetLastError(), file_name);
  handle_ = reinterpret_cast<std::intptr_t>(file);

  // A directory never opens here (that needs backup semantics); pipes and devices do, and are
  // refused as a parameter that names no file, as the Linux side refuses them.
  DWORD error = ERROR_SUCCESS;
  LARGE_INTEGER size{};
  // GetFileType leaves the last error alone when it succeeds, and sets it when it can't tell.
  SetLastError(NO_ERROR);
  if (const DWORD type = GetFileType(file); type != FILE_TYPE_DISK) {
    error = type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR ? GetLastError()
                                                                    : ERROR_INVALID_PARAMETER;
  } else if (!GetFileSizeEx(file, &size)) {
    error = GetLastError();
  }
  if (error != ERROR_SUCCESS) {
    CloseHandle(file);
    ThrowSystemError(error, file_name);
  }
  size_ = static_cast<std::uint64_t>(size.QuadPart);
}

FileSnapshot::~FileSnapshot() { CloseHandle(reinterpret_cast<HANDLE>(handle_)); }

std::size_t FileSnapshot::ReadSome(std::uint8_t* into, std::size_t count) {
  DWORD got = 0;
  if (!ReadFile(reinterpret_cast<HANDLE>(handle_), into,
                static_cast<DWORD>(std::min(count, kMaxReadChunk)), &got, nullptr)) {
    ThrowSystemError(GetLastError(), file_name_);
  }
  return got;
}

}  // namespace toolkit
