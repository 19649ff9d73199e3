#pragma once
// The toolkit keeps text as UTF-8; the Windows API's wide functions take and give UTF-16.

#include <string>
#include <string_view>

namespace toolkit {

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

}  // namespace toolkit
