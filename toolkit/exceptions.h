#pragma once
// The toolkit's error kinds. Each carries the exact text the user is shown, in the wording the
// program speaks (message_wording.h).

#include <stdexcept>
#include <string>
#include <system_error>

#include "toolkit/message_wording.h"

namespace toolkit {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// The file could not be opened for reading.
class EFOpenError : public Exception {
 public:
  // error is the system's reason (errno, GetLastError on Windows, the HTTP answer in a browser);
  // the wording decides whether the text shows it.
  EFOpenError(MessageWording wording, const std::string& file_name, const std::error_code& error);
};

// The file opened but does not hold a picture we can read.
class EInvalidGraphic : public Exception {
 public:
  explicit EInvalidGraphic(MessageWording wording);
};

// The memory a picture needs could not be had.
class EOutOfMemory : public Exception {
 public:
  explicit EOutOfMemory(MessageWording wording);
};

}  // namespace toolkit
