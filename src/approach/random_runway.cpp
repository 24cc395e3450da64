/*
 * Reads the random-runway filters from the approach page, tests each line of the runway data file
 * against them and draws one passing line. PickRandomRunway reads the whole file, keeps the
 * passing lines as views into that text and draws one with Rnd. It then puts the line's ICAO code
 * into the find box and loads that airport. When no filter is active, every line of the file is a
 * candidate without being tested.
 */
#include "approach/random_runway.h"

#include <cmath>
#include <vector>

#include "approach/airport_search.h"
#include "approach/runway_line.h"
#include "approach/runway_loader.h"
#include "core/file_failure_box.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"
#include "form/main_form.h"
#include "platform/dialogs.h"

namespace vantorra::approach {
namespace {

// This is searched for the surface as a substring, so a fragment such as "CRETE" or a lone comma
// counts as hard too.
constexpr std::string_view kHardSurfaces = "ASPHALT,BITUMINOUS,CONCRETE,MACADAM,TARMAC";
// The commas at both ends let IsDetailedAirport look for ",CODE,", so only whole codes match:
// "KBO" does not match KBOS.
constexpr std::string_view kDetailedAirports =
    ",PANC,KBOS,KORD,KDFW,KDEN,KDTW,KFFA,KLAS,KLAX,KMIA,KMSP,KJFK,KOSH,KPHX,KSLC,KSEA,KSTL,KDCA,MMMX,SBGL,TNCM,TFFG,"
    "CYYZ,CYVR,EDDF,EFHK,EGLL,EHAM,EKCH,ENGM,ESSA,LEMD,LFPG,LIRF,NZAA,ZBAA,VHHH,RJAA,RKSI,YSSY,RCTP,";

// value within the bounds; a blank bound is no bound.
bool WithinBounds(double value, std::string_view minimum, std::string_view maximum) {
  // Both bounds are inclusive: with a minimum of "1000", a value of 1000 passes.
  if (!Trim(minimum).empty() && Val(minimum) > value) return false;
  if (!Trim(maximum).empty() && Val(maximum) < value) return false;
  return true;
}

}  // namespace

RandomFilters RandomFiltersOfForm() {
  const auto& f = form::frmMain();
  RandomFilters filters;
  filters.prefix = Trim(f.txtRandomAirportPrefix.Text());
  filters.elevation = f.chkApproachElevation.Value() == 1;
  filters.elevationMin = f.Elevation(0).Text();
  filters.elevationMax = f.Elevation(1).Text();
  filters.length = f.chkApproachRunwayLength.Value() == 1;
  // The length bounds and the surface filter are items 3, 4 and 5 of the same Elevation control
  // array that holds the elevation bounds.
  filters.lengthMin = f.Elevation(3).Text();
  filters.lengthMax = f.Elevation(4).Text();
  // rbILS(1) selects IlsOnly and rbILS(2) selects NoIls; any other state means All.
  filters.ils = f.rbILS(1).Value() ? IlsFilter::IlsOnly : f.rbILS(2).Value() ? IlsFilter::NoIls : IlsFilter::All;
  filters.surface = f.Elevation(5).Text();
  filters.detailedAirports = f.chkDetailedAirports.Value() == 1;
  return filters;
}

bool AnyFilterActive(const RandomFilters& filters) {
  // A checked elevation or length box counts as active even when both of its bounds are blank.
  return !filters.prefix.empty() || !Trim(filters.surface).empty() || filters.detailedAirports || filters.elevation ||
         filters.length || filters.ils != IlsFilter::All;
}

bool IsHardSurface(std::string_view surface) {
  return kHardSurfaces.find(UCase(Trim(surface))) != std::string_view::npos;
}

bool IsDetailedAirport(std::string_view icao) {
  // An empty code searches for ",,", which the list does not contain.
  return kDetailedAirports.find("," + std::string(icao) + ",") != std::string_view::npos;
}

bool SurfacePasses(std::string_view filter, std::string_view surface) {
  const std::string wanted = UCase(Trim(filter));
  if (wanted.empty()) return true;
  if (wanted == UCase(Trim(surface))) return true;
  // Unlike the exact-match test above, "HEAVIES OK" is compared without upper-casing, so it
  // matches only when written in capitals.
  return Trim(filter) == "HEAVIES OK" && IsHardSurface(surface);
}

bool IcaoOfLine(std::string_view line, std::string& icao) {
  const size_t dot = line.find('.');
  if (dot == std::string_view::npos) return false;
  const size_t bar = line.find('|', dot);
  if (bar == std::string_view::npos) return false;
  // "X.kord|..." gives "KORD"; an empty code between "." and "|" still returns true.
  icao = UCase(line.substr(dot + 1, bar - dot - 1));
  return true;
}

bool IsRandomCandidate(std::string_view line, const RandomFilters& filters) {
  std::string icao;
  if (!IcaoOfLine(line, icao)) return false;
  // The six values after the ICAO code: elevation, length, width, ILS, ILS flags, surface.
  const size_t bar = line.find('|', line.find('.'));
  const std::vector<std::string_view> after = SplitRunwayLine(line.substr(bar + 1));
  // A line with fewer fields yields empty views instead of reading past the vector.
  auto value = [&](size_t i) { return i < after.size() ? after[i] : std::string_view(); };
  const std::string_view elevation = value(0), length = value(1), ils = value(3), surface = value(5);

  // The prefix is compared with the upper-cased code exactly as the page holds it.
  if (!filters.prefix.empty() && Left(icao, static_cast<long long>(filters.prefix.size())) != filters.prefix)
    return false;
  // A field the filters read that is beyond a Double's range (1E400) makes the line no candidate.
  const auto within = [](std::string_view field, std::string_view minimum, std::string_view maximum) {
    const auto number = ValInRange(field);
    return number && WithinBounds(*number, minimum, maximum);
  };
  if (filters.elevation && !within(elevation, filters.elevationMin, filters.elevationMax)) return false;
  if (filters.length && !within(length, filters.lengthMin, filters.lengthMax)) return false;
  if (filters.ils != IlsFilter::All) {
    const auto frequency = ValInRange(ils);
    if (!frequency) return false;
    // IlsOnly needs a positive frequency, while NoIls needs exactly 0; a line whose ILS field is
    // no number fails both.
    if (filters.ils == IlsFilter::IlsOnly && !(*frequency > 0)) return false;
    if (filters.ils == IlsFilter::NoIls && *frequency != 0) return false;
  }
  if (!SurfacePasses(filters.surface, surface)) return false;
  if (filters.detailedAirports && !IsDetailedAirport(icao)) return false;
  return true;
}

bool BoundsInvalid(bool checked, std::string_view minimum, std::string_view maximum) {
  // "500" to "200" with the box checked is invalid, while a blank maximum is valid whatever the
  // minimum is.
  return checked && !Trim(maximum).empty() && Val(minimum) > Val(maximum);
}

void PickRandomRunway() {
  const std::string path = GetRunwayDataFile();
  if (path.empty()) return;
  const auto text = ReadFileOrTell(path, "No runway was drawn.");
  if (!text) return;
  const RandomFilters filters = RandomFiltersOfForm();
  // When no filter is active, lines without an ICAO pair become candidates too.
  const bool everyLine = !AnyFilterActive(filters);
  std::vector<std::string_view> candidates;
  ForEachLine(*text, [&](std::string_view line) {
    if (everyLine || IsRandomCandidate(line, filters)) candidates.push_back(line);
  });
  if (candidates.empty()) {
    platform::CurrentDialogs().MessageBox(std::string("No runways match the random runway filters used.\r\n") +
                                              "Please use different filters or leave the filters clear.",
                                          platform::MsgButtons::Ok, platform::MsgIcon::None, "");
    return;
  }
  // floor(Rnd()*n) gives 0 to n-1; for example, n=10 and Rnd 0.37 give 3. The clamp below covers a
  // product that reaches n.
  auto drawn = static_cast<size_t>(std::floor(Rnd() * static_cast<double>(candidates.size())));
  if (drawn >= candidates.size()) drawn = candidates.size() - 1;
  std::string icao;
  // Only possible in the unfiltered draw: a line without a code ends the pick silently, with
  // nothing loaded.
  if (!IcaoOfLine(candidates[drawn], icao)) return;
  form::frmMain().txtFindAirport.SetText(icao);
  LoadApproachAirport(true);
}

}  // namespace vantorra::approach
