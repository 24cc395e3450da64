/*
 * Turns the names of WAV files in the locations folder into latitude/longitude boxes and asks for
 * a box's sound when the aircraft is inside it. SetupLocations must run first: it empties
 * Locations(), the program-wide pair of lists, and fills them through ParseLocationName. Each
 * CheckLocation call then sounds at most one box and disarms it. It also re-arms every disarmed
 * box the position is outside, so a box sounds again only after a visit outside it.
 */
#include "instructor/location_sounds.h"

#include <cctype>
#include <cmath>

#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/trap.h"
#include "instructor/instructor.h"
#include "instructor/sound_requests.h"
#include "monitor/poll_context.h"

namespace vantorra::instructor {
namespace {

constexpr std::string_view kLandedPrefix = "LANDED#";
constexpr Long kOrdinary = 100;
constexpr Long kLandedPriority = 160;
// A landed box is asked for at a higher priority than a flight box.
constexpr Long kFlightPriority = 120;

// Always returns at least one part: empty text gives one empty part, and "N47_30_25#" gives N47,
// 30 and 25#.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// The digits among characters [first, first + count) of text.
std::string DigitsOf(const std::string& text, size_t first, size_t count) {
  std::string digits;
  for (size_t i = first; i < first + count && i < text.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(text[i]))) digits += text[i];
  return digits;
}

double WholeOf(const std::string& digits) {
  double value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// One axis of a name: hemisphere letter, degrees, minutes and their fraction, as a centre in
// degrees and a half size in minutes. False for a wrong hemisphere letter.
bool ParseAxis(const std::string& text, char positive, char negative, double& centre, double& halfMinutes) {
  const std::vector<std::string> fields = Split(text, '_');
  const char hemisphere = fields[0].empty() ? '\0' : fields[0][0];
  if (hemisphere != positive && hemisphere != negative) return false;
  // Takes up to three digits after the hemisphere letter, so "N47" gives 47.
  const double degrees = WholeOf(DigitsOf(fields[0], 1, 3));
  double minutes = 0, fraction = 0;
  halfMinutes = 0;
  if (fields.size() > 1) {
    const std::string digits = DigitsOf(fields[1], 0, 2);
    if (!digits.empty()) {
      minutes = WholeOf(digits);
      // Whole minutes make the box 2 minutes either side of the centre.
      halfMinutes = 2;
    }
  }
  if (fields.size() > 2) {
    const std::string digits = DigitsOf(fields[2], 0, 4);
    if (!digits.empty()) {
      fraction = WholeOf(digits) / std::pow(10.0, static_cast<double>(digits.size()));
      // Two units of the fraction's last written place, trailing zeros dropped; 0.2' for none.
      const size_t places = std::max<size_t>(digits.find_last_not_of('0') + 1, 1);
      // The digits 25 give 0.25' and a half size of 0.02'. For 50 the last non-zero digit is in
      // place 1, giving 0.2'. For 00 no such digit is found: npos + 1 wraps to 0, and the max
      // makes it 1.
      halfMinutes = 2 / std::pow(10.0, static_cast<double>(places));
    }
  }
  // 30 minutes and .25 on 47 degrees give 47 + 30.25/60, about 47.5042.
  centre = degrees + (minutes + fraction) / 60;
  if (hemisphere == negative) centre = -centre;
  return true;
}

bool Inside(const LocationSound& box, double longitude, double latitude) {
  return box.MinLongitude <= longitude && longitude <= box.MaxLongitude && box.MinLatitude <= latitude &&
         latitude <= box.MaxLatitude;
}

// The first armed box the position is in: its sound asked for, the box disarmed.
bool SoundFirstInside(std::vector<LocationSound>& boxes, double longitude, double latitude, Long priority) {
  for (LocationSound& box : boxes) {
    if (!IsTrue(box.Armed) || !Inside(box, longitude, latitude)) continue;
    PlaySound(ProgramFolder + "Locations\\" + box.Name, kOrdinary, priority, 0);
    box.Armed = False;
    return true;
  }
  return false;
}

void RearmLeft(std::vector<LocationSound>& boxes, double longitude, double latitude) {
  for (LocationSound& box : boxes)
    if (!IsTrue(box.Armed) && !Inside(box, longitude, latitude)) box.Armed = True;
}

}  // namespace

LocationLists& Locations() {
  static LocationLists lists;
  return lists;
}

bool ParseLocationName(const std::string& fileName, LocationSound& entry, bool& landed) {
  std::string n = UCase(Trim(fileName)) + std::string(20, ' ');
  landed = n.starts_with(kLandedPrefix);
  if (landed) n.erase(0, kLandedPrefix.size());
  // The prefix is already removed, so this finds the separator between latitude and longitude.
  const size_t hash = n.find('#');
  if (hash == std::string::npos) return false;
  double latitude = 0, longitude = 0, latitudeHalf = 0, longitudeHalf = 0;
  // The latitude part keeps the #, which DigitsOf drops.
  if (!ParseAxis(n.substr(0, hash + 1), 'N', 'S', latitude, latitudeHalf)) return false;
  if (!ParseAxis(n.substr(hash + 1), 'E', 'W', longitude, longitudeHalf)) return false;
  entry.Name = UCase(Trim(fileName));
  // Half sizes are in minutes, so dividing by 60 turns them into degrees.
  entry.MinLatitude = latitude - latitudeHalf / 60;
  entry.MaxLatitude = latitude + latitudeHalf / 60;
  entry.MinLongitude = longitude - longitudeHalf / 60;
  entry.MaxLongitude = longitude + longitudeHalf / 60;
  entry.Armed = True;
  return true;
}

void SetupLocations() {
  Trap("SetupLocations", [] {
    LocationLists& lists = Locations();
    lists = LocationLists{};
    const std::vector<std::string> files = GetFileList(ProgramFolder + "locations", "wav");
    // Entry 0 of the file list is passed over. The scan stops once either list holds
    // kMostLocations entries.
    for (size_t i = 1; i < files.size(); ++i) {
      if (lists.Landed.size() >= kMostLocations || lists.Flight.size() >= kMostLocations) break;
      LocationSound entry;
      bool landed = false;
      if (!ParseLocationName(files[i], entry, landed)) continue;
      (landed ? lists.Landed : lists.Flight).push_back(std::move(entry));
    }
  });
}

Long Instructor::CheckLocation(PollContext& p, bool landed) {
  return Trap("CheckLocation", [&] {
    const double longitude = p.now.Longitude, latitude = p.now.Latitude;
    LocationLists& lists = Locations();
    // Landed boxes are tried only when landed, and a flight box only when no landed sound was
    // asked for.
    const bool landedSound = landed && SoundFirstInside(lists.Landed, longitude, latitude, kLandedPriority);
    if (!landedSound) SoundFirstInside(lists.Flight, longitude, latitude, kFlightPriority);
    // Re-arming runs after the sound, so the box just sounded stays disarmed while the position is
    // inside it.
    RearmLeft(lists.Flight, longitude, latitude);
    RearmLeft(lists.Landed, longitude, latitude);
    return Long{0};
  });
}

}  // namespace vantorra::instructor
