/*
 * Builds the approach runway list's items and reads them back. Each item carries its entry's index
 * after a marker. When an item is read, that index is checked against the approach's own copy of
 * the runway table.
 */
#include "approach/approach_runways.h"

#include <cmath>

#include "core/numbers.h"
#include "core/text.h"
#include "form/main_form.h"

namespace vantorra::approach {
namespace {

constexpr std::string_view kIndexMarker = "$$$";

}  // namespace

AirportRunways& ApproachRunways() {
  static AirportRunways runways;
  return runways;
}

bool IsListable(const RunwayEntry& e) {
  return !Trim(e.Name).empty() && e.EndPointLatitude != 0 && e.EndPointLongitude != 0 && e.Length > 0;
}

std::string RunwayListItem(const RunwayEntry& e, int index) {
  return Trim(e.Name) + Space(100) + std::string(kIndexMarker) + std::to_string(index);
}

long long RunwayItemIndex(std::string_view item) {
  const size_t marker = item.find(kIndexMarker);
  if (marker == std::string_view::npos) return -1;
  const double number = std::floor(Val(item.substr(marker + kIndexMarker.size())));
  // Any number outside the table maps to kRunwayTableSize, which RunwayOfItem then rejects. This
  // keeps -1 meaning that the marker is missing.
  if (number < 0 || number >= kRunwayTableSize) return kRunwayTableSize;  // outside the table
  return static_cast<long long>(number);
}

const RunwayEntry* RunwayOfItem(std::string_view item) {
  const long long index = RunwayItemIndex(item);
  if (index < 0 || index >= kRunwayTableSize) return nullptr;
  const RunwayEntry& e = ApproachRunways().RunwayTable[static_cast<size_t>(index)];
  // The name before the marker must still match the entry's, so an item made for other runways
  // finds nothing.
  const std::string itemName = Trim(item.substr(0, item.find(kIndexMarker)));
  if (itemName != Trim(e.Name) || !IsListable(e)) return nullptr;
  return &e;
}

const RunwayEntry* ChosenRunway() { return RunwayOfItem(form::frmMain().MilesOut(1).Text()); }

}  // namespace vantorra::approach
