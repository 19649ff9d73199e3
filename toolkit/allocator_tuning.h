#pragma once

namespace toolkit {

// A montage allocates and releases a picture's worth of memory in every pass. By default the C
// library hands blocks that large back to the system as soon as they are freed, and on virtual
// machines touching the fresh pages again costs dozens of times more than decoding the picture
// (about 1 ms against 25 µs for the sample photograph). Programs call this once at start-up so
// that freed blocks stay in the heap for the next pass.
void KeepFreedBlocksForReuse();

}  // namespace toolkit
