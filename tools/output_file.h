#pragma once
// Where vorlenta-render may put its picture, and how it gets there. Like a careful Unix tool it
// replaces only a regular file (a symbolic link is followed to one), never a device, FIFO, socket
// or folder, and never the photograph it reads; the new file appears whole or not at all.

#include <functional>
#include <stdexcept>
#include <string>

namespace tools {

// what() is "OUT: reason", OUT as the user gave it.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws OutputError when `out` may not be written. photo is the photograph the run reads.
void CheckOutput(const std::string& out, const std::string& photo);

// Checks as above, has `write` fill a new file through the descriptor it is given, then puts that
// file in out's place (for a symbolic link, in its target's place). Throws OutputError; nothing is
// left behind on failure.
void ReplaceOutput(const std::string& out, const std::string& photo,
                   const std::function<void(int fd)>& write);

}  // namespace tools
