#pragma once

#include <string>
#include <string_view>

namespace zarvex {

// Windows-1251, the code page of every text stored in the system's files.
std::string Cp1251ToUtf8(std::string_view cp1251);
// Characters that Windows-1251 lacks (and malformed UTF-8) become '?'.
std::string Utf8ToCp1251(std::string_view utf8);

}  // namespace zarvex
