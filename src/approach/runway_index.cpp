/*
 * Implements the runway index: runways are filed into a map of latitude keys, each holding a map
 * of longitude keys to cells. Add caches the last cell it used, so runs of runways from one cell
 * skip the map look-ups. Runways() holds the program's single RunwayData, and CreateRunwayIndex
 * replaces both of its parts.
 */
#include "approach/runway_index.h"

#include <cmath>
#include <limits>

namespace vantorra::approach {

const RunwayCell* RunwayIndex::Cell(Integer latKey, Integer lonKey) const {
  const auto row = rows_.find(latKey);
  // Neither look-up inserts anything; a missing row or cell gives nullptr.
  if (row == rows_.end()) return nullptr;
  const auto cell = row->second.find(lonKey);
  return cell == row->second.end() ? nullptr : &cell->second;
}

void RunwayIndex::Add(runway r) {
  const auto keys = CellKeys(r.latitude, r.longitude);
  // A runway whose keys cannot be formed is dropped and not counted in total_.
  if (!keys) return;
  // std::map elements stay in place when others are inserted, so the cached pointer remains valid
  // between calls.
  if (!lastCell_ || keys->lat != lastLat_ || keys->lon != lastLon_) {
    lastCell_ = &rows_[keys->lat][keys->lon];
    lastLat_ = keys->lat;
    lastLon_ = keys->lon;
  }
  lastCell_->push_back(std::move(r));
  ++total_;
}

namespace {

std::optional<Integer> WholeDegrees(double value) {
  const double rounded = std::nearbyint(value);
  // A NaN fails both comparisons and gives nothing, and so does a value outside Integer's range.
  if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()))
    return std::nullopt;
  return static_cast<Integer>(rounded);
}

}  // namespace

std::optional<CellKey> CellKeys(double latitude, double longitude) {
  const auto lat = WholeDegrees(latitude);
  const auto lon = WholeDegrees(longitude);
  if (!lat || !lon) return std::nullopt;
  // A longitude of 179.6 rounds to 180 and is filed under -180.
  return CellKey{*lat, *lon == 180 ? Integer{-180} : *lon};
}

RunwayData& Runways() {
  static RunwayData data;
  return data;
}

void CreateRunwayIndex() {
  // A CloseRunwayList that still owns the old index keeps it alive; the new CloseRunways is empty
  // and owns no index.
  Runways().Index = std::make_shared<const RunwayIndex>();
  Runways().CloseRunways = CloseRunwayList();
}

}  // namespace vantorra::approach
