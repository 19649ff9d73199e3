#include "tools/snapshots_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/output_file.h"

namespace tools {

void MakeSnapshotsFolder(const std::string& dir) {
  if (::mkdir(dir.c_str(), 0777) == 0) return;
  const int error = errno;
  struct stat info {};
  if (error == EEXIST && ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
  throw OutputError(dir + ": " + std::strerror(error == EEXIST ? ENOTDIR : error));
}

std::string SnapshotPath(const std::string& dir, std::int64_t index) {
  char name[32];
  std::snprintf(name, sizeof name, "pass-%03lld.png", static_cast<long long>(index));
  return dir + "/" + name;
}

}  // namespace tools
