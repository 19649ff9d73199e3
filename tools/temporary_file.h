#pragma once
// A file written beside its destination and renamed over it once complete, so the destination is
// replaced whole or not at all, and removed on every way of giving up: an exception, or a signal
// that ends the program (SIGHUP, SIGINT, SIGTERM, and SIGXFSZ when the file outgrows the size
// limit).

#include <string>

namespace tools {

class TemporaryFile {
 public:
  // Creates an empty file beside `destination`, under a name nobody can guess and only if nothing
  // is there yet (mkstemp), so a link planted in a shared folder cannot redirect the write. Throws
  // std::system_error when the file can't be created.
  explicit TemporaryFile(const std::string& destination);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Descriptor() const { return fd_; }
  const std::string& Name() const { return name_; }

  // Closes the file and renames it to `destination`; from then on it is no longer removed. Throws
  // std::system_error when either step fails, and the file is then removed with the object.
  void CloseAndRenameTo(const std::string& destination);

 private:
  std::string name_;
  int fd_ = -1;
  bool renamed_ = false;
};

}  // namespace tools
