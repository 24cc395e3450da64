#pragma once
// The runways of the approach airport as the approach page's search found them. The approach
// keeps its own copy of the airport runway table: a flight plan's destination refills the shared
// table later, and the runway list's indexes must still point at the runways they were made for.
#include <string>
#include <string_view>

#include "approach/runway_entry.h"
#include "core/types.h"

namespace vantorra::approach {

// The copy taken at the end of each search.
AirportRunways& ApproachRunways();

// A runway the approach page lists and the placement can fly to: a name, a far end and a length
// above 0 (the placement divides by it).
bool IsListable(const RunwayEntry& e);

// The runway list's item of the entry at index: the trimmed name, 100 blanks, "$$$" and the index.
std::string RunwayListItem(const RunwayEntry& e, int index);

// The index an item names: the whole part of the number after its first "$$$"; -1 without "$$$".
long long RunwayItemIndex(std::string_view item);

// The entry of the copy an item names, or nullptr: no "$$$", an index outside the copy, an entry
// whose name is not the item's (a stale scenario), or a runway that is not listable.
const RunwayEntry* RunwayOfItem(std::string_view item);

// The runway of the runway list's selected item, or nullptr when none is chosen.
const RunwayEntry* ChosenRunway();

}  // namespace vantorra::approach
