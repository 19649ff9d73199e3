#pragma once
// What the system says about a file and an error, as the messages of EFOpenError quote it. Each
// platform answers in its own terms.

#include <string>
#include <system_error>

namespace toolkit {

// The file's full path: made absolute against the current directory, with "." and ".." resolved
// by name (the file need not exist). The name itself when the system can't tell.
std::string FullPathName(const std::string& file_name);

// The system's text for one of its errors (errno's on Linux, GetLastError's on Windows), in the
// user's language, as UTF-8. A browser has none: there the errors are HTTP answers
// (platform/web/http_error.h), and the texts the toolkit's own, in French.
std::string SystemErrorText(const std::error_code& code);

}  // namespace toolkit
