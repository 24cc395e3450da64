/*
 * Builds an airport's information page address from its ident, choosing the site by the ident's
 * first letter.
 */
#include "approach/airport_information.h"

#include "core/web_address.h"

namespace vantorra::approach {

std::string AirportInformationAddress(std::string_view ident) {
  const std::string encoded = PercentEncode(ident);
  // The test is case-sensitive: "KJFK" gives the US site's "/airport/KJFK", while "kjfk" or an
  // empty ident go to the world site.
  if (!ident.empty() && ident.front() == 'K') return std::string(kUsAirportInformationSite) + "/airport/" + encoded;
  return std::string(kWorldAirportInformationSite) + "AirportInfoInt.aspx?ICAO=" + encoded;
}

}  // namespace vantorra::approach
