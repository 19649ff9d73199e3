#pragma once

namespace toolkit {

// The run-time library's start-up, once per program before anything else:
// - the system's error texts (shown in EFOpenError messages) follow the user's language;
// - on Linux, freed picture-sized blocks stay in the heap. A montage allocates and releases a
//   picture in every pass, and by default the C library hands blocks that large back to the system
//   at once; on virtual machines touching fresh pages again costs dozens of times more than
//   decoding the picture (about 1 ms against 25 µs for the sample photograph);
// - on Windows, opening a file on a drive with no disk in it fails instead of asking the user.
void StartUpRuntime();

}  // namespace toolkit
