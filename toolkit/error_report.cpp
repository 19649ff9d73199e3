#include "toolkit/error_report.h"

#include "toolkit/exceptions.h"

namespace toolkit {

std::string ReportText(const Exception& e) { return ReportText(e.Message()); }

std::string ReportText(std::string message) {
  // The platform's report closes a sentence unless the message already ends in punctuation that
  // sorts at or below the full stop.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace toolkit
