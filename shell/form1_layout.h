#pragma once
// The stored layout TFORM1 as both programs' designer left it: one Start button and the classic
// dialog font. The programs' units differ only in the size the form stores and in how its caption
// was stored.

#include <variant>

#include "toolkit/forms/layout.h"

namespace shell {

toolkit::FormLayout Form1Layout(std::variant<toolkit::ClientSize, toolkit::OuterSize> size,
                                toolkit::StoredText caption);

}  // namespace shell
