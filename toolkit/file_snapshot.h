#pragma once
// Reads a whole regular file into memory in one go, so that whatever decodes it works on a
// snapshot that a writer cannot change halfway through.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace toolkit {

// The file is larger than the caller is prepared to hold.
class FileTooLarge : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws std::system_error with the system's error code when the file can't be opened or read,
// including when it is not a regular file (a directory, a FIFO, a device): opening never blocks.
std::vector<std::uint8_t> ReadFileSnapshot(const std::string& file_name, std::size_t max_bytes);

}  // namespace toolkit
