#include "toolkit/runtime_startup.h"

namespace toolkit {

// The browser's texts (the reasons a file can't be read) come in its own language, and the wasm
// heap only grows: nothing to set.
void StartUpRuntime() {}

}  // namespace toolkit
