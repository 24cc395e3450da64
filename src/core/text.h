#pragma once
// The program's text routines. Text is Windows-1252 bytes in std::string; positions count from 1.
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace vantorra {

// Trim, LTrim and RTrim remove blanks only (not tabs or line breaks).
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

std::string Left(std::string_view text, long long length);
std::string Right(std::string_view text, long long length);
// Mid(text, start) and Mid(text, start, length); start counts from 1.
std::string Mid(std::string_view text, long long start);
std::string Mid(std::string_view text, long long start, long long length);

std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// Position (from 1) of what in text, searching from start; 0 when not found.
long long InStr(std::string_view text, std::string_view what, long long start = 1);
// Position (from 1) of the last occurrence of what; 0 when not found.
long long InStrRev(std::string_view text, std::string_view what);
bool EqualsNoCase(std::string_view a, std::string_view b);

std::string Replace(std::string_view text, std::string_view what, std::string_view with);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Space(long long count);

// The text trimmed of blanks, then cut to its first `width` characters or padded with blanks to
// exactly `width` (after it when alignLeft, before it otherwise). A width of 0 or less gives "".
std::string FixedWidthText(std::string_view text, Integer width, bool alignLeft);

// text repeated count times; "" for a count below 1.
std::string RepeatString(std::string_view text, Integer count);

}  // namespace vantorra
