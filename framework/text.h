// Texts of the framework: the program keeps every text as UTF-8 in a std::string.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

// Decimal text of a whole number, with a minus sign before a negative value and
// no thousands separators: Str(-35) == "-35".
std::string Str(std::int32_t value);

// The one-character text of a character code: Chr(13) is a carriage return,
// Chr(39) an apostrophe. Codes above 127 give the UTF-8 form of that code point.
std::string Chr(int code);

// The platform's line ending ("\n" here).
const std::string& EndOfLine();

}  // namespace fw
