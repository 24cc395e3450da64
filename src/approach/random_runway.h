#pragma once
// The random runway: a line of the runway data file drawn among those that pass the filters of
// the approach page.
#include <string>
#include <string_view>

namespace vantorra::approach {

enum class IlsFilter { All, IlsOnly, NoIls };

struct RandomFilters {
  std::string prefix;  // trimmed
  bool elevation = false;
  std::string elevationMin, elevationMax;
  bool length = false;
  std::string lengthMin, lengthMax;
  IlsFilter ils = IlsFilter::All;
  std::string surface;
  bool detailedAirports = false;
};

// The filters as the approach page's controls hold them.
RandomFilters RandomFiltersOfForm();

// True when some filter narrows the draw.
bool AnyFilterActive(const RandomFilters& filters);

// A surface counts as hard when its upper-cased, trimmed text occurs in the list of hard surface
// names (so an empty text is hard too).
bool IsHardSurface(std::string_view surface);
// True for the airports with detailed scenery.
bool IsDetailedAirport(std::string_view icao);
// The surface filter: blank, the same surface, or "HEAVIES OK" and a hard surface.
bool SurfacePasses(std::string_view filter, std::string_view surface);

// The ICAO code of a runway line: from after its first "." to the next "|", upper-cased; false
// when the line has no such pair.
bool IcaoOfLine(std::string_view line, std::string& icao);

// Whether a line of the runway data file may be drawn under active filters.
bool IsRandomCandidate(std::string_view line, const RandomFilters& filters);

// A pair of bound boxes is invalid when its box is checked, the maximum is not blank and the
// minimum (blank counts as 0) is above it.
bool BoundsInvalid(bool checked, std::string_view minimum, std::string_view maximum);

// Draws a runway line and loads its airport into the approach page; tells the user when no line
// passes the filters.
void PickRandomRunway();

}  // namespace vantorra::approach
