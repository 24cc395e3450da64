#pragma once
// The stand-in's scenery list (Scenery/airports.txt of its simulator folder): each runway as
// two runway ends with its airport's elevation and magnetic variation, laid out as the
// runway-data generator lays them out, so that the stand-in's runways are the program's.
//
// An ILS's ident is given on a line of its own after the runway's line, "ILS|28|IKL": the runway
// end and the ident. The runway data file has no field for it, so the runway-data generator
// passes these lines over; a list without them reads as before, its ILS without idents.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geodesy.h"

namespace vantorra::sim {

// One end of a runway, as an aircraft landing there sees it.
struct RunwayEnd {
  std::string icao;
  std::string name;       // "28", "16L"
  GeoPoint end;           // where the runway begins
  GeoPoint farEnd;        // where it ends
  double courseDeg = 0;   // true course from the end to the far end
  double lengthFt = 0;
  double widthFt = 0;
  double displacedFt = 0; // landing threshold this far beyond the end
  double elevationFt = 0; // of its airport
  double variationDeg = 0; // magnetic variation at its airport, east positive
  std::optional<double> ilsMhz;
  std::string ilsIdent;   // of its ILS; empty when the list gives none

  GeoPoint LandingThreshold() const;
  // The course in whole magnetic degrees, 1 to 360, as the runway data gives it.
  double MagneticHeading() const;
  // Feet of runway from the landing threshold to the far end.
  double LandingLengthFt() const { return lengthFt - displacedFt; }
};

class Scenery {
 public:
  // The runway ends of the list's text, runway by runway in the list's order; lines that do not
  // read are left out, and with an airport line that does not read, the runways that follow it.
  static Scenery FromText(std::string_view text);
  // The scenery list below a simulator folder; nothing, with the reason in error, when it
  // cannot be read.
  static std::optional<Scenery> LoadFromSimFolder(const std::string& folder, std::string& error);

  const std::vector<RunwayEnd>& RunwayEnds() const { return runwayEnds_; }

 private:
  std::vector<RunwayEnd> runwayEnds_;
};

}  // namespace vantorra::sim
