/*
 * Describes how a reported problem developed over a yes/no series, newest value last, and
 * capitalises text. Trend and frequency come only from the last ten values, and any earlier
 * occurrence adds "long term".
 */
#include "logbook/briefing_trend.h"

#include <algorithm>

#include "core/text.h"

namespace vantorra::logbook {

namespace {

// Occurrences among values from..to (both included).
long Occurrences(const std::vector<bool>& series, size_t from, size_t to) {
  return std::count(series.begin() + static_cast<long>(from), series.begin() + static_cast<long>(to) + 1, true);
}

}  // namespace

std::string ClassifyTrend(const std::vector<bool>& series) {
  if (series.size() < 10) return "";
  const size_t u = series.size() - 1;
  std::string trend;
  // Each later trend test overrides the earlier one. With ten values and occurrences only at
  // indices 1 and 3, the last five are clear, so "mastered" wins; the 2 recent occurrences then
  // give "mastered occasional problem - ".
  if (!series[u] && Occurrences(series, u - 9, u - 1) > 0) trend = "improving";
  if (Occurrences(series, u - 2, u) == 0 && Occurrences(series, u - 9, u - 3) > 0) trend = "mastering";
  if (Occurrences(series, u - 4, u) == 0 && Occurrences(series, u - 9, u - 5) > 0) trend = "mastered";

  const long recent = Occurrences(series, u - 9, u);
  std::string frequency;
  if (recent >= 5) frequency = "serious";
  else if (recent >= 3) frequency = "frequent";
  else if (recent >= 1) frequency = "occasional";
  if (trend.empty() && frequency.empty()) return "";

  // Only values older than the last ten count here, and only once at least two of them exist.
  const std::string longTerm = u > 10 && Occurrences(series, 0, u - 10) > 0 ? " long term" : "";
  return (trend.empty() ? "" : trend + " ") + frequency + longTerm + " problem - ";
}

std::string Capitalise(std::string_view text) {
  std::string trimmed = Trim(text);
  if (trimmed.empty()) return trimmed;
  return UCase(trimmed.substr(0, 1)) + trimmed.substr(1);
}

}  // namespace vantorra::logbook
