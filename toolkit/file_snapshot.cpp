#include "toolkit/file_snapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace toolkit {

namespace {

[[noreturn]] void ThrowSystemError(int errno_value, const std::string& what) {
  throw std::system_error(errno_value, std::generic_category(), what);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { ::close(fd_); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::vector<std::uint8_t> ReadFileSnapshot(const std::string& file_name, std::size_t max_bytes) {
  // O_NONBLOCK: a FIFO under this name must be refused, not waited on for a writer.
  const int fd = ::open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) ThrowSystemError(errno, file_name);
  const FileDescriptor file(fd);

  struct stat info {};
  if (::fstat(file.get(), &info) != 0) ThrowSystemError(errno, file_name);
  if (S_ISDIR(info.st_mode)) ThrowSystemError(EISDIR, file_name);
  if (!S_ISREG(info.st_mode)) ThrowSystemError(EINVAL, file_name);
  if (static_cast<std::uintmax_t>(info.st_size) > max_bytes) throw FileTooLarge(file_name);

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowSystemError(errno, file_name);
    if (got == 0) break;  // shrank since fstat: the snapshot is what was there
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace toolkit
