#pragma once
// The strike as a C++ source the program compiles (toolkit/strike/strike.h's Strike), the same
// bytes from the same face file wherever it is built.

#include <ostream>
#include <string>

#include "toolkit/strike/tool/strike_reading.h"

namespace strike_tool {

// Defines `const toolkit::Strike <name>` in namespace toolkit; `origin` is said in its heading.
void WriteTable(std::ostream& out, const ReadStrike& strike, const std::string& name,
                const std::string& origin);

}  // namespace strike_tool
