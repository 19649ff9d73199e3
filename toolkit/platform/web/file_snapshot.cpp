#include "toolkit/file_snapshot.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "toolkit/platform/web/bridge.h"
#include "toolkit/platform/web/http_error.h"

namespace toolkit {

// The page's folder is read over HTTP: the whole file comes in one request, which the bridge holds
// while the snapshot reads it piece by piece; the status of an answer that refused it is the error.
FileSnapshot::FileSnapshot(const std::string& file_name) : file_name_(file_name) {
  const int handle = vorlenta_open_file(file_name.c_str());
  if (handle <= 0) throw std::system_error(HttpError(-handle), file_name);
  handle_ = handle;
  size_ = static_cast<std::uint64_t>(vorlenta_file_size(handle));
}

FileSnapshot::~FileSnapshot() { vorlenta_close_file(static_cast<int>(handle_)); }

std::size_t FileSnapshot::ReadSome(std::uint8_t* into, std::size_t count) {
  const std::size_t asked = std::min<std::size_t>(count, std::numeric_limits<int>::max());
  return static_cast<std::size_t>(
      vorlenta_read_file(static_cast<int>(handle_), into, static_cast<int>(asked)));
}

}  // namespace toolkit
