// Loading a picture through the Windows API: the system's reasons and full paths in the open
// errors, what is not a disk file, and the sharing that keeps a load and a writer apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/toolkit/bitmap_file_test.h"
#include "toolkit/bitmap.h"
#include "toolkit/exceptions.h"
#include "toolkit/file_snapshot.h"
#include "toolkit/platform/win32/wide_text.h"
#include "toolkit/platform/win32/windows_api.h"
#include "toolkit/runtime_startup.h"
// These need <windows.h> first.
#include <psapi.h>
#include <winioctl.h>

namespace toolkit {
namespace {

namespace fs = std::filesystem;

// The system's text for `code` as an open error quotes it, without the closing full stop and line
// break; asked of the system here, in the user's language as the program asks.
std::string Reason(DWORD code) {
  wchar_t text[1024];
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                     text, static_cast<DWORD>(std::size(text)), nullptr);
  std::wstring reason(text, length);
  while (!reason.empty() && (reason.back() == L'.' || reason.back() == L' ' ||
                             reason.back() == L'\r' || reason.back() == L'\n')) {
    reason.pop_back();
  }
  return Utf8(reason);
}

std::string Utf8Name(const fs::path& path) {
  const std::u8string name = path.u8string();
  return {name.begin(), name.end()};
}

// A handle of the test's own on a file, as another program would hold it.
class OtherHandle {
 public:
  OtherHandle(const std::string& file, DWORD access, DWORD share)
      : handle_(CreateFileW(Utf16(file).c_str(), access, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)),
        error_(handle_ == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS) {}
  ~OtherHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  OtherHandle(const OtherHandle&) = delete;
  OtherHandle& operator=(const OtherHandle&) = delete;

  DWORD Error() const { return error_; }

 private:
  HANDLE handle_;
  DWORD error_;
};

TEST_F(BitmapFileTest, OpenErrorsNameTheFullPathAndTheSystemsReason) {
  const std::string folder = (dir_ / "folder.bmp").string();
  fs::create_directory(folder);
  const std::string missing = (dir_ / "missing.bmp").string();
  const std::string in_missing_folder = (dir_ / "no-such-folder" / "photo.bmp").string();

  const std::string written = Write("written.bmp", SamplePhotograph());
  const OtherHandle writer(written, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_EQ(writer.Error(), ERROR_SUCCESS);

  // A pipe whose server waits for a reader: it must be refused, not read from.
  const std::string pipe = "\\\\.\\pipe\\vorlenta-bitmap-" + std::to_string(GetCurrentProcessId());
  const HANDLE server = CreateNamedPipeW(Utf16(pipe).c_str(), PIPE_ACCESS_OUTBOUND,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);

  const struct {
    const char* what;
    std::string file;
    std::string full;
    DWORD error;
  } cases[] = {{"missing", missing, missing, ERROR_FILE_NOT_FOUND},
               {"missing folder", in_missing_folder, in_missing_folder, ERROR_PATH_NOT_FOUND},
               {"folder", folder, folder, ERROR_ACCESS_DENIED},
               {"device", "NUL", "\\\\.\\NUL", ERROR_INVALID_PARAMETER},
               {"pipe", pipe, pipe, ERROR_INVALID_PARAMETER},
               {"held by a writer", written, written, ERROR_SHARING_VIOLATION}};
  for (const auto& c : cases) {
    EXPECT_EQ(OpenErrorMessage(MessageWording::Detailed, c.file),
              "Impossible d'ouvrir le fichier \"" + c.full + "\". " + Reason(c.error))
        << c.what;
    EXPECT_EQ(OpenErrorMessage(MessageWording::Brief, c.file),
              "Impossible d'ouvrir le fichier " + c.file)
        << c.what;
  }
  CloseHandle(server);
}

TEST_F(BitmapFileTest, RelativeNamesAreShownAsGivenOrAsTheFullPathByWording) {
  const std::string full = (fs::current_path() / "Quarvelinoth.bmp").string();
  ASSERT_FALSE(fs::exists(full));
  for (const std::string relative :
       {"no-such-folder\\..\\Quarvelinoth.bmp", "no-such-folder/../Quarvelinoth.bmp"}) {
    EXPECT_EQ(OpenErrorMessage(MessageWording::Detailed, relative),
              "Impossible d'ouvrir le fichier \"" + full + "\". " + Reason(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(OpenErrorMessage(MessageWording::Brief, relative),
              "Impossible d'ouvrir le fichier " + relative);
  }
}

// File names arrive as UTF-8 and the system takes UTF-16, both ways.
TEST_F(BitmapFileTest, NamesOutsideTheAnsiCodePageOpenAndAreQuotedAsUtf8) {
  const fs::path photo = dir_ / u8"Quarvelinoth-été-Ωμέγα.bmp";
  fs::copy_file(photograph_, photo);
  TBitmap picture(MessageWording::Detailed);
  picture.LoadFromFile(Utf8Name(photo));
  EXPECT_EQ(picture.Width(), 286);

  const std::string missing = Utf8Name(dir_ / u8"ŝajne-mankas.bmp");
  EXPECT_EQ(OpenErrorMessage(MessageWording::Detailed, missing),
            "Impossible d'ouvrir le fichier \"" + missing + "\". " + Reason(ERROR_FILE_NOT_FOUND));
}

TEST_F(BitmapFileTest, WhileAFileIsReadOthersMayReadItButNotWriteIt) {
  const std::string file = Write("photo.bmp", SamplePhotograph());
  {
    FileSnapshot snapshot(file);
    snapshot.ReadUpTo(54);
    EXPECT_EQ(OtherHandle(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE).Error(),
              ERROR_SHARING_VIOLATION);
    const OtherHandle reader(file, GENERIC_READ, FILE_SHARE_READ);
    EXPECT_EQ(reader.Error(), ERROR_SUCCESS);
    // Another load meanwhile is one more reader.
    TBitmap picture(MessageWording::Detailed);
    picture.LoadFromFile(file);
    EXPECT_EQ(picture.Width(), 286);
  }
  EXPECT_EQ(OtherHandle(file, GENERIC_WRITE, FILE_SHARE_READ).Error(), ERROR_SUCCESS);
}

// Makes the file `size` bytes long, sparse where the file system allows it, so the tail costs no
// disk.
void GrowSparse(const std::string& file, std::uint64_t size) {
  const HANDLE handle = CreateFileW(Utf16(file).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  DWORD unused = 0;
  DeviceIoControl(handle, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  const bool grown = SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
  CloseHandle(handle);
  ASSERT_TRUE(grown);
}

// The most memory the process has held at once.
std::size_t PeakWorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)
             ? counters.PeakWorkingSetSize
             : 0;
}

// A small picture followed by a long tail, whether under or over the largest picture the reader
// accepts: only the picture is read, which the process's peak memory shows.
TEST_F(BitmapFileTest, ReadsThePictureAndNotTheTailBehindIt) {
  for (const std::uint64_t size : kTailedSizes) {
    const std::string file = WriteOnePixelPicture("tail.bmp");
    GrowSparse(file, size);
    const std::size_t peak_before = PeakWorkingSet();
    ASSERT_NE(peak_before, 0u);
    TBitmap picture(MessageWording::Detailed);
    picture.LoadFromFile(file);
    EXPECT_LT(PeakWorkingSet(), peak_before + (std::size_t{64} << 20)) << size;
    EXPECT_EQ(picture.Width(), 1) << size;
    EXPECT_EQ(picture.Pixels().At(0, 0), kOnePixelColor) << size;
  }
}

TEST(RuntimeStartupTest, AnEmptyDriveFailsInsteadOfAskingForADiskAndOtherModesStay) {
  const UINT before = SetErrorMode(SEM_NOGPFAULTERRORBOX);
  StartUpRuntime();
  const UINT after = GetErrorMode();
  SetErrorMode(before);
  EXPECT_EQ(after, static_cast<UINT>(SEM_NOGPFAULTERRORBOX | SEM_FAILCRITICALERRORS));
}

}  // namespace
}  // namespace toolkit
