#pragma once
// The stored layout TFORM1 as both programs' designer left it: one Start button and the classic
// dialog font. The programs differ only in the size the form stores (program.h) and in how their
// units stored its caption.

#include <variant>

#include "toolkit/forms/layout.h"

namespace shell {

toolkit::FormLayout Form1Layout(std::variant<toolkit::ClientSize, toolkit::OuterSize> size,
                                toolkit::StoredText caption);

}  // namespace shell
