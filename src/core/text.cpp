/*
 * Implements 1-based text routines over byte strings. Arguments below their allowed range raise
 * the invalid-call fault, while positions or lengths past the end are clamped or give an empty
 * result. Case conversion goes byte by byte through fixed mappings, and the comparison that
 * ignores case builds on the upper-case form.
 */
#include "core/text.h"

#include "core/runtime_fault.h"
#include "core/trap.h"

namespace vantorra {

std::string LTrim(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && text[first] == ' ') ++first;
  return std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string Left(std::string_view text, long long length) {
  if (length < 0) RaiseInvalidCall();
  // substr clamps a length past the end, so Left("abc", 5) gives "abc".
  return std::string(text.substr(0, static_cast<size_t>(length)));
}

std::string Right(std::string_view text, long long length) {
  if (length < 0) RaiseInvalidCall();
  // n is clamped first so the start offset cannot go before the beginning: Right("abc", 5) gives
  // "abc", Right("abc", 2) gives "bc".
  const size_t n = std::min(text.size(), static_cast<size_t>(length));
  return std::string(text.substr(text.size() - n));
}

std::string Mid(std::string_view text, long long start) {
  if (start < 1) RaiseInvalidCall();
  // A start exactly at the last character still yields text: Mid("abc", 3) gives "c", Mid("abc",
  // 4) gives "".
  if (static_cast<size_t>(start) > text.size()) return {};
  return std::string(text.substr(static_cast<size_t>(start - 1)));
}

std::string Mid(std::string_view text, long long start, long long length) {
  if (start < 1 || length < 0) RaiseInvalidCall();
  if (static_cast<size_t>(start) > text.size()) return {};
  return std::string(text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)));
}

namespace {
// Moves ASCII lower-case letters and the byte range 0xE0 to 0xFE, except 0xF7, down by 32, and
// four more bytes through the switch; every other byte is unchanged. Lower1252 maps the same bytes
// back.
unsigned char Upper1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
  }
}
unsigned char Lower1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}
}  // namespace

std::string UCase(std::string_view text) {
  std::string out(text);
  for (auto& c : out) c = static_cast<char>(Upper1252(static_cast<unsigned char>(c)));
  return out;
}

std::string LCase(std::string_view text) {
  std::string out(text);
  for (auto& c : out) c = static_cast<char>(Lower1252(static_cast<unsigned char>(c)));
  return out;
}

long long InStr(std::string_view text, std::string_view what, long long start) {
  if (start < 1) RaiseInvalidCall();
  // start may be one past the end, where only an empty what is found: InStr("abc", "", 4) gives 4,
  // while a start of 5 gives 0.
  if (static_cast<size_t>(start) > text.size() + 1) return 0;
  const size_t at = text.find(what, static_cast<size_t>(start - 1));
  return at == std::string_view::npos ? 0 : static_cast<long long>(at) + 1;
}

long long InStrRev(std::string_view text, std::string_view what) {
  // An empty what matches after the last character, so InStrRev("abc", "") gives 4.
  const size_t at = text.rfind(what);
  return at == std::string_view::npos ? 0 : static_cast<long long>(at) + 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return UCase(a) == UCase(b); }

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
  // Without this return an empty what would match at the same position forever and the loop would
  // never advance.
  if (what.empty()) return std::string(text);
  std::string out;
  size_t pos = 0;
  while (true) {
    const size_t at = text.find(what, pos);
    if (at == std::string_view::npos) break;
    out.append(text.substr(pos, at - pos));
    out.append(with);
    // Matches do not overlap and inserted text is not searched again: Replace("aaa", "aa", "b")
    // gives "ba".
    pos = at + what.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  if (separator.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  size_t pos = 0;
  while (true) {
    const size_t at = text.find(separator, pos);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(pos, at - pos));
    pos = at + separator.size();
  }
  // The remainder is always added, so n separators give n + 1 parts: Split("a,,b", ",") gives "a",
  // "", "b", and an empty text gives one empty part.
  parts.emplace_back(text.substr(pos));
  return parts;
}

std::string Space(long long count) {
  if (count < 0) RaiseInvalidCall();
  return std::string(static_cast<size_t>(count), ' ');
}

std::string FixedWidthText(std::string_view text, Integer width, bool alignLeft) {
  if (width <= 0) return {};
  const std::string trimmed = Trim(text);
  const auto size = static_cast<size_t>(width);
  // Cutting keeps the left part whatever the alignment: ("  abcdef", 3, false) gives "abc".
  if (trimmed.size() >= size) return trimmed.substr(0, size);
  const std::string padding(size - trimmed.size(), ' ');
  return alignLeft ? trimmed + padding : padding + trimmed;
}

std::string RepeatString(std::string_view text, Integer count) {
  return Trap("RepeatString", [&] {
    std::string repeated;
    if (count < 1) return repeated;
    // Reached only with count at least 1, so the cast to size_t keeps its value.
    repeated.reserve(text.size() * static_cast<size_t>(count));
    for (Integer i = 0; i < count; ++i) repeated += text;
    return repeated;
  });
}

}  // namespace vantorra
