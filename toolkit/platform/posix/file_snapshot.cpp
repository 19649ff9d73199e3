/*
 * Opens a regular file read-only, records its size once and hands out its bytes in order; failures
 * throw std::system_error with the errno value and file name.
 */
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

}  // namespace

FileSnapshot::FileSnapshot(const std::string& file_name) : file_name_(file_name) {
  // O_NONBLOCK: a FIFO under this name must be refused, not waited on for a writer.
  const int fd = ::open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) ThrowSystemError(errno, file_name);
  handle_ = fd;

  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    error = EINVAL;
  }
  // A throwing constructor runs no destructor, so the descriptor is closed here; error was saved
  // first because close may change errno.
  if (error != 0) {
    ::close(fd);
    ThrowSystemError(error, file_name);
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
}

FileSnapshot::~FileSnapshot() { ::close(static_cast<int>(handle_)); }

// May return fewer bytes than count; for a nonzero count, 0 means end of file. A read interrupted
// by a signal is retried.
std::size_t FileSnapshot::ReadSome(std::uint8_t* into, std::size_t count) {
  for (;;) {
    const ssize_t got = ::read(static_cast<int>(handle_), into, count);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) ThrowSystemError(errno, file_name_);
  }
}

}  // namespace toolkit
