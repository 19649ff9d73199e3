#include "toolkit/file_snapshot.h"

#include <algorithm>
#include <limits>
#include <new>

namespace toolkit {

void FileSnapshot::ReadUpTo(std::uint64_t n) {
  const std::uint64_t target = std::min(n, size_);
  if (bytes_.size() >= target) return;
  // A 32-bit program can't hold what it can't address.
  if constexpr (sizeof(std::size_t) < sizeof(std::uint64_t)) {
    if (target > std::numeric_limits<std::size_t>::max()) throw std::bad_alloc();
  }
  std::size_t filled = bytes_.size();
  bytes_.resize(static_cast<std::size_t>(target));
  while (filled < bytes_.size()) {
    const std::size_t got = ReadSome(bytes_.data() + filled, bytes_.size() - filled);
    if (got == 0) {
      // Shrank since it was opened: the snapshot is what was there.
      size_ = filled;
      break;
    }
    filled += got;
  }
  bytes_.resize(filled);
}

}  // namespace toolkit
