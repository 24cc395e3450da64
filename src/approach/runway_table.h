#pragma once
// The airport runway table: the runways of one airport read from the runway data file into
// AirportTable(), one entry per designator.
#include <string>
#include <string_view>

#include "approach/rejected_lines.h"
#include "approach/runway.h"
#include "approach/runway_entry.h"
#include "core/types.h"

namespace vantorra::approach {

// Empties the Name of every entry; always 0 (callers store it into RunwayCount).
Integer SetupNonILSData();

struct AirportLoad {
  bool found = false;      // the file held text and is a runway data file
  RejectedLines rejected;  // lines of the airport passed over for a bad number field or too few fields
};
// Adds the runways of the airport whose ICAO code (field 5 after its ".") is ident, in any
// letter case, from RunwayCount on. A designator seen before updates its entry's elevation,
// length, radio, far end, names and offset; its threshold, heading and glideslope stay those of
// its first line. Designators beyond the table's 101 entries are left out. A file that cannot be
// read is named in a box and read as an empty one.
AirportLoad ReadAirportRunways(std::string_view ident, std::string_view path);
// True when the file held text and is a runway data file.
bool LoadAirportRunways(std::string_view ident, std::string_view path);

// The first of the 101 entries whose Name equals the padded designator exactly; -1 when none.
Integer FindRunwayIndex(std::string_view designator);

// A table entry made from a runway read from the file (IsSet, DestinationAltitude and NoteVisible 0).
RunwayEntry EntryOf(const runway& r);

}  // namespace vantorra::approach
