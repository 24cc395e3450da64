/*
 * Keeps one airport's runways in a function-static table. The data file is read and scanned line
 * by line, and a long line without "|" stops the scan. Only lines whose ICAO code matches the
 * wanted airport are read with ReadTableLine. Each such line either updates the entry its
 * designator already has, found through FindRunwayIndex, or is appended at RunwayCount. EntryOf is
 * the one place where a runway read from the file becomes a table entry.
 */
#include "approach/runway_table.h"

#include "approach/runway_line.h"
#include "core/checked.h"
#include "core/file_failure_box.h"
#include "core/text.h"

namespace vantorra::approach {

AirportRunways& AirportTable() {
  // The table is built on first use and shared by every caller in the run.
  static AirportRunways table;
  return table;
}

Integer SetupNonILSData() {
  // Only names are cleared, so a cleared entry keeps its other values. It no longer matches any
  // designator from the file, because ReadTableLine needs field 0 filled.
  for (auto& entry : AirportTable().RunwayTable) entry.Name.clear();
  return 0;
}

RunwayEntry EntryOf(const runway& r) {
  RunwayEntry e;
  e.Name = r.Name;
  e.RunwayHeading = r.RunwayHeading;
  e.latitude = r.latitude;
  e.longitude = r.longitude;
  e.GlideslopeAngle = r.GlideslopeAngle;
  e.Altitude = r.Altitude;
  e.Length = r.Length;
  e.Width = r.Width;
  e.ILS = r.ILS;
  e.ILSFlags = r.ILSFlags;
  e.SurfaceType = r.SurfaceType;
  e.ATISFrequency = r.ATISFrequency;
  e.EndPointHeading = r.EndPointHeading;
  e.EndPointLatitude = r.EndPointLatitude;
  e.EndPointLongitude = r.EndPointLongitude;
  e.City = r.City;
  e.Airport = r.Airport;
  e.OffsetThreshold = r.OffsetThreshold;
  return e;
}

namespace {

// What a later line of a designator already in the table brings to its entry.
void TakeLaterLine(RunwayEntry& e, const runway& r) {
  // A full entry is built, but only the fields below change e; IsSet and the first line's
  // position, heading and glideslope stay untouched.
  const RunwayEntry later = EntryOf(r);
  e.Altitude = later.Altitude;
  e.Length = later.Length;
  e.Width = later.Width;
  e.ILS = later.ILS;
  e.ILSFlags = later.ILSFlags;
  e.SurfaceType = later.SurfaceType;
  e.ATISFrequency = later.ATISFrequency;
  e.EndPointHeading = later.EndPointHeading;
  e.EndPointLatitude = later.EndPointLatitude;
  e.EndPointLongitude = later.EndPointLongitude;
  e.City = later.City;
  e.Airport = later.Airport;
  e.OffsetThreshold = later.OffsetThreshold;
}

// The ICAO code of a runway line: from its first "." to the next "|".
bool IsOfAirport(std::string_view line, std::string_view ident) {
  // The first "." anywhere in the line counts: in "x|y.ABC|z" the dot is at 3 and the next bar at
  // 7, giving "ABC".
  const size_t dot = line.find('.');
  if (dot == std::string_view::npos) return false;
  const size_t bar = line.find('|', dot);
  if (bar == std::string_view::npos) return false;
  return UCase(line.substr(dot + 1, bar - dot - 1)) == ident;
}

}  // namespace

AirportLoad ReadAirportRunways(std::string_view identText, std::string_view path) {
  AirportLoad load;
  // Both sides are uppercased, so "eddf" and "EDDF" match.
  const std::string ident = UCase(identText);
  // An unreadable file becomes "", so it ends here like an empty file, with found false.
  const std::string text = ReadFileOrTell(path, "The airport's runways were not read.").value_or("");
  if (text.empty()) return load;
  load.found = true;
  auto& table = AirportTable();
  bool stopped = false;
  // The index starts at -1 and grows on every line, including lines of other airports and lines
  // after a stop, so rejected numbers are 0-based file lines.
  long long lineIndex = -1;
  ForEachLine(text, [&](std::string_view line) {
    ++lineIndex;
    if (stopped) return;
    // ForEachLine cannot be stopped, so a flag passes over the remaining lines; entries already
    // added stay in the table.
    if (line.size() > 20 && line.find('|') == std::string_view::npos) {
      stopped = true;
      load.found = false;
      return;
    }
    if (!IsOfAirport(line, ident)) return;
    const auto fields = SplitRunwayLine(line);
    runway r;
    const LineReading reading = ReadTableLine(fields, r);
    if (reading == LineReading::BadNumber) load.rejected.Add(lineIndex);
    if (reading != LineReading::Read) return;
    // ReadTableLine has checked that fields 0 to 18 are present, so fields[0] exists.
    const Integer idx = FindRunwayIndex(fields[0]);
    if (idx >= 0) {
      TakeLaterLine(table.RunwayTable[static_cast<size_t>(idx)], r);
    } else if (table.RunwayCount >= 0 && table.RunwayCount < kRunwayTableSize) {
      table.RunwayTable[static_cast<size_t>(table.RunwayCount)] = EntryOf(r);
      table.RunwayCount = CheckedAdd<Integer>(table.RunwayCount, 1);
    }
  });
  return load;
}

// Rejected lines are discarded here.
bool LoadAirportRunways(std::string_view ident, std::string_view path) { return ReadAirportRunways(ident, path).found; }

Integer FindRunwayIndex(std::string_view designator) {
  const std::string padded = PadRunwayNumber(designator);
  const auto& table = AirportTable().RunwayTable;
  // Every slot is searched, not just those below RunwayCount, so a name left from an earlier load
  // still matches unless SetupNonILSData cleared it.
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].Name == padded) return static_cast<Integer>(i);
  }
  return -1;
}

}  // namespace vantorra::approach
