/*
 * Maps each flight-log column to the unit change the reader applies and to the decimal separator
 * its field then holds, so viewers read numbers back with the right separator.
 */
#include "logbook/flight_log_columns.h"

#include <array>

#include "core/globals.h"
#include "core/numbers.h"
#include "core/text.h"

namespace vantorra::logbook {

namespace {

constexpr std::array<UnitChange, kFlightLogColumns> MakeUnitChanges() {
  // Value-initialised, so every column not set below gets UnitChange::None.
  std::array<UnitChange, kFlightLogColumns> changes{};
  changes[column::Engine1ThrottleLever] = UnitChange::ThrottlePercent;
  changes[column::LeftFlap] = UnitChange::FlapDegrees;
  changes[column::RudderControlInput] = UnitChange::RudderPercent;
  changes[column::TurnCoordinatorBall] = UnitChange::BallPercent;
  // ExceedFlaps, ExceedGearDown, ExceedVNE, the circuit headings, altitudes and durations,
  // TaxiTooFast, DescentTooFast, TooFastToLand, TooFastLowNotLanding, NotUseTrimmers.
  for (int c : {23, 24, 29, 74, 81, 86, 87, 90}) changes[c] = UnitChange::PollsToSeconds;
  for (int c = 44; c <= 53; ++c) changes[c] = UnitChange::PollsToSeconds;
  for (int c = 60; c <= 64; ++c) changes[c] = UnitChange::PollsToSeconds;
  changes[column::FlightDistance] = UnitChange::KnotPollsToMiles;
  return changes;
}

constexpr std::array<UnitChange, kFlightLogColumns> kUnitChanges = MakeUnitChanges();

}  // namespace

UnitChange UnitChangeOf(int column) {
  if (column < 0 || column >= kFlightLogColumns) return UnitChange::None;
  return kUnitChanges[static_cast<size_t>(column)];
}

// The vertical speed keeps its unit but is rewritten through DecimalText after its sign is turned,
// so it too holds the user's separator.
bool HoldsUsersSeparator(int column) {
  return column == column::VerticalSpeed || UnitChangeOf(column) != UnitChange::None;
}

std::string_view FieldSeparator(int column) {
  return HoldsUsersSeparator(column) ? std::string_view(DecimalSeparator) : std::string_view(".");
}

// With "," as the user's separator, a flap field "12,5" is read with ",", while a column left
// unchanged is read with ".".
double FieldNumber(std::string_view text, int column) { return StrToDouble(text, FieldSeparator(column)); }

}  // namespace vantorra::logbook
