#pragma once
// The runways of the whole runway data file filed in one-degree cells, keyed by the runway's
// coordinates rounded to whole degrees (halves to the even neighbour), and the runways of the
// cells around the aircraft that the closest-runway search picks from.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "approach/runway.h"
#include "core/types.h"

namespace vantorra::approach {

// The runways of one cell in the order they were loaded (their running numbers ascending).
using RunwayCell = std::vector<runway>;

class RunwayIndex {
 public:
  using Row = std::map<Integer, RunwayCell>;  // longitude key -> cell

  // The number of latitude keys: 0 means nothing is loaded.
  size_t Count() const { return rows_.size(); }
  // The number of runways filed.
  Long RunwayTotal() const { return total_; }
  // The cell at the keys, or nullptr.
  const RunwayCell* Cell(Integer latKey, Integer lonKey) const;
  const std::map<Integer, Row>& Rows() const { return rows_; }

  // Files a runway under the keys of its coordinates; they must have been checked with
  // CellKeys. Consecutive runways of one cell are filed without a new look-up.
  void Add(runway r);

 private:
  std::map<Integer, Row> rows_;
  RunwayCell* lastCell_ = nullptr;
  Integer lastLat_ = 0, lastLon_ = 0;
  Long total_ = 0;
};

struct CellKey {
  Integer lat = 0;
  Integer lon = 0;
};
// The keys of a position: each coordinate rounded to whole degrees, halves to even; a longitude
// key of 180 is filed as -180 (the same meridian), where the search around it looks. Nothing
// when a coordinate is not a number or beyond the 16-bit range.
std::optional<CellKey> CellKeys(double latitude, double longitude);

// Runways gathered from the index. The list keeps the index it came from alive, so a reload of
// the index never leaves it pointing at freed runways.
class CloseRunwayList {
 public:
  CloseRunwayList() = default;
  explicit CloseRunwayList(std::shared_ptr<const RunwayIndex> owner) : owner_(std::move(owner)) {}
  void Append(const RunwayCell& cell) {
    for (const auto& r : cell) items_.push_back(&r);
  }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const runway& operator[](size_t i) const { return *items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::shared_ptr<const RunwayIndex>& Owner() const { return owner_; }

 private:
  std::shared_ptr<const RunwayIndex> owner_;
  std::vector<const runway*> items_;
};

// The program's runway data: the index of the last load and the close runways of the last fill.
struct RunwayData {
  std::shared_ptr<const RunwayIndex> Index = std::make_shared<const RunwayIndex>();
  CloseRunwayList CloseRunways;
};
RunwayData& Runways();

// Both empty again (RunwayIndex and CloseRunways created anew).
void CreateRunwayIndex();

}  // namespace vantorra::approach
