#pragma once

#include <string>

namespace toolkit {

class Exception;

// The text of the standard error report: the message, with a full stop added when its last
// character sorts above ".".
std::string ReportText(const Exception& e);
std::string ReportText(std::string message);

}  // namespace toolkit
