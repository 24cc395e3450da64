/*
 * Decides whether an update's version is newer than the one in hand by parsing both as dotted
 * numbers where it can and falling back to plain text order; it also has two small path helpers.
 */
#include "controls/update_version.h"

#include <optional>
#include <vector>

namespace vantorra::controls {

namespace {

std::string_view Bare(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The parts of a dotted number, or nothing when the text is not one.
std::optional<std::vector<unsigned long long>> DottedNumber(std::string_view text) {
  text = Bare(text);
  if (text.empty()) return std::nullopt;
  std::vector<unsigned long long> parts(1, 0);
  bool digit = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      // A part that already exceeds 10^14 is rejected before the next digit, so a kept part is at
      // most 10^15 + 9, well inside an unsigned 64-bit value.
      if (parts.back() > 100000000000000ULL) return std::nullopt;
      parts.back() = parts.back() * 10 + static_cast<unsigned>(c - '0');
      digit = true;
    } else if (c == '.' && digit) {
      parts.push_back(0);
      digit = false;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  return parts;
}

}  // namespace

int CompareVersions(std::string_view current, std::string_view server) {
  const auto a = DottedNumber(current);
  const auto b = DottedNumber(server);
  if (a && b) {
    const size_t count = a->size() > b->size() ? a->size() : b->size();
    for (size_t i = 0; i < count; ++i) {
      const unsigned long long x = i < a->size() ? (*a)[i] : 0;
      const unsigned long long y = i < b->size() ? (*b)[i] : 0;
      // "3.0.9" against "3.0.10" first differs at the third part, where 10 > 9 gives 1; "3.0"
      // against "3.0.0" gives 0, because the missing part counts 0.
      if (x != y) return y > x ? 1 : -1;
    }
    return 0;
  }
  const int order = server.compare(current);
  return order > 0 ? 1 : order < 0 ? -1 : 0;
}

std::string_view FileNameFromPath(std::string_view path) {
  const size_t at = path.find_last_of("\\/");
  return at == std::string_view::npos ? path : path.substr(at + 1);
}

bool EndsInSeparator(std::string_view path) { return !path.empty() && (path.back() == '\\' || path.back() == '/'); }

}  // namespace vantorra::controls
