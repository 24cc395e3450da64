/*
 * Converts text between Windows-1252 bytes and UTF-8. Going out, each byte becomes one code point;
 * coming back, each code point becomes one byte, and '?' stands for anything Windows-1252 cannot
 * spell. KeepFileSystemName registers names in a process-wide list that both directions honour.
 * PassingKeptNames splits the text around each occurrence of a kept name, copies the name's bytes
 * untouched and converts only the pieces between. While the list is empty, the public functions
 * convert the whole text in a single pass.
 */
#include "platform/text_codec.h"

#include <array>
#include <vector>

namespace vantorra {

namespace {
// Code points of 0x80..0x9F in Windows-1252; 0 where the code page leaves the byte undefined
// (those bytes map to the C1 control of the same value).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one, two or three bytes. The only callers pass a byte value or a kHigh entry, so no code
// point reaches 0x10000 and no four-byte form is needed. Example: U+20AC gives 0xE0|0x2,
// 0x80|0x02, 0x80|0x2C, that is E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A function-local static, so the list exists on first use, and every conversion and registration
// in the process shares it.
std::vector<std::string>& KeptNames() {
  static std::vector<std::string> names;
  return names;
}

// Converts the text piece by piece: a kept name as it is, the rest by `convert`.
template <class Convert>
std::string PassingKeptNames(std::string_view text, Convert&& convert) {
  std::string out;
  while (!text.empty()) {
    size_t at = std::string_view::npos;
    size_t length = 0;
    for (const std::string& name : KeptNames()) {
      const size_t found = text.find(name);
      // The earliest position wins, and a tie at one position goes to the longer name. For
      // example, if "ab" and "abc" are both found at 3, "abc" is passed through whole. A name that
      // is not found returns npos, which never beats a real position.
      if (found < at || (found == at && name.size() > length)) {
        at = found;
        length = name.size();
      }
    }
    // When no name was found, `at` is still npos, so substr takes all the remaining text and the
    // loop ends on the next line.
    out += convert(text.substr(0, at));
    if (at == std::string_view::npos) break;
    out.append(text.substr(at, length));
    // Skips the converted piece and the kept name together, so the next round searches only the
    // text after that name.
    text.remove_prefix(at + length);
  }
  return out;
}

// Bytes 0x00..0x7F and 0xA0..0xFF are already their own code points. Bytes 0x80..0x9F are looked
// up in kHigh, and the five zero slots keep the byte's own value. Example: byte 0x80 becomes
// U+20AC, which is three UTF-8 bytes.
std::string Win1252PieceToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    char32_t cp = c;
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] != 0) cp = kHigh[c - 0x80];
    AppendUtf8(out, cp);
  }
  return out;
}

// Reads the payload bits and the sequence length from the lead byte's high bits, then takes the
// low six bits of each following byte. A byte that is no lead byte gives one '?' and moves on by
// one byte. A sequence cut off at the end gives one '?' and stops.
std::string Utf8PieceToWin1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t cp;
    size_t len;
    if (c < 0x80) { cp = c; len = 1; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
    else { out += '?'; ++i; continue; }
    if (i + len > text.size()) { out += '?'; break; }
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += len;
    // Code points below 0x80 and from 0xA0 to 0xFF are the same single byte in Windows-1252.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) { out += static_cast<char>(cp); continue; }
    char mapped = '?';
    // A zero slot matches the C1 control of its own position, so U+0081 goes back to byte 0x81,
    // the reverse of the other direction. Example: U+2122 sits at index 25 and becomes byte 0x99.
    // A code point in no slot, such as a Cyrillic letter, stays '?'.
    for (size_t k = 0; k < kHigh.size(); ++k) {
      if (kHigh[k] == cp || (kHigh[k] == 0 && cp == 0x80 + k)) { mapped = static_cast<char>(0x80 + k); break; }
    }
    out += mapped;
  }
  return out;
}

}  // namespace

std::string Win1252ToUtf8(std::string_view text) {
  if (KeptNames().empty()) return Win1252PieceToUtf8(text);
  return PassingKeptNames(text, Win1252PieceToUtf8);
}

std::string Utf8ToWin1252(std::string_view text) {
  if (KeptNames().empty()) return Utf8PieceToWin1252(text);
  return PassingKeptNames(text, Utf8PieceToWin1252);
}

void KeepFileSystemName(std::string_view name) {
  // An empty name is skipped: find("") returns 0 with length 0, so the splitting loop would never
  // advance. A name already in the list is also skipped, which keeps each name in the list once.
  if (name.empty()) return;
  for (const std::string& kept : KeptNames())
    if (kept == name) return;
  KeptNames().emplace_back(name);
}

// Once the list is empty, both conversions take the single-pass path again.
void ForgetFileSystemNames() { KeptNames().clear(); }

}  // namespace vantorra
