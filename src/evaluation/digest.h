#pragma once
// MD5 (RFC 1321) of program text. Each character of the text is one byte (Windows-1252), so
// the digest of a file read whole is the digest of its bytes.
#include <string>
#include <string_view>

namespace vantorra {

// 32 lower-case hexadecimal digits.
std::string DigestHex(std::string_view text);

}  // namespace vantorra
