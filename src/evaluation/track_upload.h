#pragma once
// The map of a flight: the recorded track, thinned to about 250 points, goes to the maker's web
// service in one form-encoded POST; the service answers with the address of the map page, which
// the desktop opens. The request runs on the event loop, so polls go on while it is out; the
// upload button stays disabled until it ends.
#include <string>
#include <string_view>

#include "core/types.h"
#include "flight/flight_state.h"

namespace vantorra {

inline constexpr const char* kTrackUploadAgent = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:2.0.1) Gecko/20100101 Firefox/4.0.1";
inline constexpr Long kTrackSampleTarget = 250;
inline constexpr std::string_view kTrackBodyEnd = "v=blah&k=";

// Writes the point fields of one request, numbered from 1.
class TrackPointWriter {
 public:
  // "lng" n "=" longitude "&lat" n "=" latitude "&speed" n "=" speed "&", then n goes up by one;
  // the coordinates as the flight log writes numbers (LogNumber: "." whatever the locale).
  std::string FormatTrackPoint(double latitude, double longitude, Integer speed);

 private:
  Long TrackPointNumber = 1;
};

// The point fields of the recorded track: every point up to 250 of them, else points at a step
// of the count / 250 added up in double precision.
std::string BuildTrackData(const flight::Track& track);

// Whether an answer of the service, trimmed of blanks, tabs and line ends, is an address the
// desktop may open: http or https with a host, at most 2,048 characters, no control character.
bool IsMapAddress(std::string_view answer);

// The Click of cmdViewFlightRoute(index): 0 uploads, any other opens the map list page. A map
// page the desktop cannot open is named in a box, for the pilot to open by hand.
void cmdViewFlightRoute_Click(Integer index);
// Sends the track; the outcome (map page opened, failure box and clipboard, or an error
// report) comes when the answer does.
void UploadData();
// The service's page of every map of the user's key.
std::string MapListAddress();

}  // namespace vantorra
