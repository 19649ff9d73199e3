#include "toolkit/error_report.h"

#include "toolkit/exceptions.h"

namespace toolkit {

std::string ReportText(const Exception& e) {
  std::string text = e.Message();
  // The platform's report closes a sentence unless the message already ends in punctuation that
  // sorts at or below the full stop.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace toolkit
