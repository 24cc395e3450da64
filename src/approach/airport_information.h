#pragma once
// The web page of real-world information on an airport, opened for the flight plan's destination
// and by the voice command.
#include <string>
#include <string_view>

namespace vantorra::approach {

// The site for idents beginning with "K" (its "/airport/<ident>" pages) and the site for the
// rest (its "AirportInfoInt.aspx?ICAO=<ident>" pages).
inline constexpr const char* kUsAirportInformationSite = "https://www.airnav.com";
inline constexpr const char* kWorldAirportInformationSite = "https://www.corvelle.com/";

// The page for ident, the ident percent-encoded so that no character of it can change the
// address (a "&", "#", "?" or "/" from a plan file stays part of the ident).
std::string AirportInformationAddress(std::string_view ident);

}  // namespace vantorra::approach
