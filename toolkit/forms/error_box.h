#pragma once
// The standard error report's box. Internal to the forms layer; TApplication::ShowException is the
// way in.

#include <string>

namespace toolkit {

// Modal: returns once the user has closed the box with OK, Return, Space or Escape.
void ShowErrorBox(const std::string& caption, const std::string& text);

}  // namespace toolkit
