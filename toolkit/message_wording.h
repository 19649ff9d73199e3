#pragma once
// The toolkit's French messages come in two wordings, and each program speaks one. They differ in
// what the message for a file that cannot be opened tells:
//   Detailed  the file's full path, in quotes, then the system's reason;
//   Brief     the file's name as the program gave it, and no reason;
// and each has its own words for a file that is no bitmap.
// The texts themselves live in one table, in message_wording.cpp.

#include <string_view>

namespace toolkit {

enum class MessageWording { Detailed, Brief };

struct WordingTexts {
  // One %s for the file's name; where names_full_path, a second for the system's reason.
  std::string_view open_error;
  bool names_full_path;
  std::string_view invalid_graphic;
  std::string_view out_of_memory;
};

// What the exceptions say, and what the programs' manual pages quote.
const WordingTexts& TextsOf(MessageWording wording);

}  // namespace toolkit
