#pragma once

#include <string>
#include <string_view>

// Comparisons the way the old system's calls made them: letters ignoring case
// (ASCII), everything else byte for byte.
inline char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
std::string Lower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
