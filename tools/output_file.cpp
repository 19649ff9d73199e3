#include "tools/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "tools/temporary_file.h"

namespace tools {

namespace {

// The file a write to `out` replaces, and the permissions it has now.
struct Target {
  std::string path;
  std::optional<mode_t> mode;  // nullopt: nothing there yet
};

[[noreturn]] void Refuse(const std::string& out, const std::string& reason) {
  throw OutputError(out + ": " + reason);
}

const char* KindOf(mode_t mode) {
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

Target ResolveTarget(const std::string& out, const std::string& photo) {
  struct stat info {};
  if (::lstat(out.c_str(), &info) != 0) {
    if (errno != ENOENT) Refuse(out, std::strerror(errno));
    // Nothing there yet: the file will be created, so its folder must exist.
    const std::filesystem::path folder = std::filesystem::path(out).parent_path();
    struct stat folder_info {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &folder_info) != 0) {
      Refuse(out, std::strerror(errno));
    }
    if (!S_ISDIR(folder_info.st_mode)) Refuse(out, std::strerror(ENOTDIR));
    return {out, std::nullopt};
  }
  std::string path = out;
  if (S_ISLNK(info.st_mode)) {
    // The link stays; the file it leads to is the one replaced, so it must exist to be judged.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(out.c_str(), nullptr),
                                                           &std::free);
    if (!real) Refuse(out, std::string("cannot follow the symbolic link: ") + std::strerror(errno));
    path = real.get();
    if (::stat(path.c_str(), &info) != 0) Refuse(out, std::strerror(errno));
  }
  if (S_ISDIR(info.st_mode)) Refuse(out, std::strerror(EISDIR));
  if (!S_ISREG(info.st_mode)) {
    Refuse(out, std::string("is ") + KindOf(info.st_mode) + ", not a regular file");
  }
  // However it is named (another spelling, a hard or symbolic link), the same file is the same
  // device and inode.
  struct stat photo_info {};
  if (::stat(photo.c_str(), &photo_info) == 0 && photo_info.st_dev == info.st_dev &&
      photo_info.st_ino == info.st_ino) {
    Refuse(out, "is the photograph " + photo + " itself");
  }
  return {path, info.st_mode & 07777};
}

// What open(..., 0666) would give a new file.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void CheckOutput(const std::string& out, const std::string& photo) { ResolveTarget(out, photo); }

void ReplaceOutput(const std::string& out, const std::string& photo,
                   const std::function<void(int fd)>& write) {
  const Target target = ResolveTarget(out, photo);
  try {
    TemporaryFile file(target.path);
    write(file.Descriptor());
    // mkstemp made the file private; a replaced file keeps its permissions.
    if (::fchmod(file.Descriptor(), target.mode.value_or(NewFileMode())) != 0 ||
        ::fsync(file.Descriptor()) != 0) {
      throw std::system_error(errno, std::generic_category(), file.Name());
    }
    // The path may have been swapped for something else meanwhile: judge it again just before
    // replacing it.
    if (ResolveTarget(out, photo).path != target.path) Refuse(out, "changed while being written");
    file.CloseAndRenameTo(target.path);
  } catch (const OutputError&) {
    throw;
  } catch (const std::system_error& e) {
    Refuse(out, e.code().message());
  } catch (const std::runtime_error& e) {
    Refuse(out, e.what());
  }
}

}  // namespace tools
