#pragma once
// Location sounds: WAV files of the program's "locations" folder whose names give a small
// latitude/longitude box ("N47_30_25#W122_15_5.wav" is centred on 47°30.25' N, 122°15.5' W).
// A box's sound is asked for once as the aircraft enters it, and again only after it has left.
// Names beginning "LANDED#" form a second list, checked when the aircraft has landed. The
// Instructor's CheckLocation (instructor.h) asks, at the current position, for the sound of the
// first armed box the position is in (a landed box first when landed), and re-arms every box the
// position has left.
#include <string>
#include <vector>

#include "core/types.h"

namespace vantorra::instructor {

struct LocationSound {
  std::string Name;  // the file name, trimmed and in capitals, "LANDED#" included
  double MinLongitude = 0, MaxLongitude = 0, MinLatitude = 0, MaxLatitude = 0;  // degrees
  Boolean Armed = True;
};

inline constexpr size_t kMostLocations = 500;

struct LocationLists {
  std::vector<LocationSound> Landed;
  std::vector<LocationSound> Flight;
};

// The program's two lists.
LocationLists& Locations();

// The box a file name gives, or nothing for a name that gives none (no "#", a wrong letter).
bool ParseLocationName(const std::string& fileName, LocationSound& entry, bool& landed);

// Fills both lists from the folder, at most 500 entries each (the scan stops when either is full).
void SetupLocations();

}  // namespace vantorra::instructor
