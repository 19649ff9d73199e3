#pragma once
// Reads the start of a regular file into memory, as far as the caller asks and each byte once, so
// that whatever decodes it works on a snapshot that a writer cannot change halfway through.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace toolkit {

class FileSnapshot {
 public:
  // Throws std::system_error with the system's error code (in a browser the HTTP answer, in
  // platform/web/http_error.h's category) when the file can't be opened, including when it is not
  // a regular file (a directory, a FIFO, a device): opening never blocks. On Windows others may
  // read the file but not write it while the snapshot holds it open.
  explicit FileSnapshot(const std::string& file_name);
  ~FileSnapshot();
  FileSnapshot(const FileSnapshot&) = delete;
  FileSnapshot& operator=(const FileSnapshot&) = delete;

  // The file's size when it was opened, or less once a read found that it has shrunk since.
  std::uint64_t Size() const { return size_; }

  // Reads on until the snapshot holds the file's first min(n, Size()) bytes. Throws
  // std::system_error when reading fails and std::bad_alloc when the bytes can't be held.
  void ReadUpTo(std::uint64_t n);

  std::span<const std::uint8_t> Bytes() const { return bytes_; }

 private:
  // The platform's part: at most `count` bytes read on from where the last read ended, 0 at the
  // end of the file; throws std::system_error when reading fails.
  std::size_t ReadSome(std::uint8_t* into, std::size_t count);

  std::string file_name_;
  std::intptr_t handle_;  // the system's own handle of the open file, whatever its type
  std::uint64_t size_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace toolkit
