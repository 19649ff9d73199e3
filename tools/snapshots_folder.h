#pragma once
// Where vorlenta-render --snapshots puts the pictures of a run in motion.

#include <cstdint>
#include <string>

namespace tools {

// Creates the folder unless it is one already. Throws OutputError ("DIR: reason") otherwise.
void MakeSnapshotsFolder(const std::string& dir);

// DIR/pass-000.png for the fill, DIR/pass-001.png after the first pass, and so on; three digits
// at least, so that the names sort in the run's order up to pass 999.
std::string SnapshotPath(const std::string& dir, std::int64_t index);

}  // namespace tools
