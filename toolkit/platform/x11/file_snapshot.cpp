#include "toolkit/file_snapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace toolkit {

namespace {

[[noreturn]] void ThrowSystemError(int errno_value, const std::string& what) {
  throw std::system_error(errno_value, std::generic_category(), what);
}

}  // namespace

FileSnapshot::FileSnapshot(const std::string& file_name) : file_name_(file_name) {
  // O_NONBLOCK: a FIFO under this name must be refused, not waited on for a writer.
  fd_ = ::open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) ThrowSystemError(errno, file_name);

  struct stat info {};
  int error = 0;
  if (::fstat(fd_, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    error = EINVAL;
  }
  if (error != 0) {
    ::close(fd_);
    ThrowSystemError(error, file_name);
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
}

FileSnapshot::~FileSnapshot() { ::close(fd_); }

void FileSnapshot::ReadUpTo(std::uint64_t n) {
  const std::uint64_t target = std::min(n, size_);
  if (bytes_.size() >= target) return;
  std::size_t filled = bytes_.size();
  bytes_.resize(static_cast<std::size_t>(target));
  while (filled < bytes_.size()) {
    const ssize_t got = ::read(fd_, bytes_.data() + filled, bytes_.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowSystemError(errno, file_name_);
    if (got == 0) {
      // Shrank since it was opened: the snapshot is what was there.
      size_ = filled;
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  bytes_.resize(filled);
}

}  // namespace toolkit
