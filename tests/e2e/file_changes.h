#pragma once
// What a program does to files, as strace sees it: the command to run the program under, and the
// calls in its log that could change a file, attempted or done.

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// strace, following every thread and child the program starts, logging to `log` each open and
// each call that creates, renames, links or removes a file.
std::vector<std::string> TracedBy(const std::filesystem::path& log);

// The log's lines, one call each.
std::vector<std::string> TracedCalls(const std::filesystem::path& log);

// Whether a logged call could change a file: an open for writing, creating or truncating, or any
// creat, mkdir, rename, link or unlink, whether it succeeded or not.
bool ChangesAFile(const std::string& call);

}  // namespace e2e
