#pragma once
// The columns of the pilot's flight log the viewers read, and how the reader changes their units.
#include <string>
#include <string_view>

namespace vantorra::logbook {

inline constexpr int kFlightLogColumns = 109;

namespace column {
inline constexpr int Date = 0;  // "ddmmyyHHMM"
inline constexpr int Engine1ThrottleLever = 4;
inline constexpr int LeftFlap = 8;
inline constexpr int NAV1LocaliserNeedle = 9;
inline constexpr int RudderControlInput = 12;
inline constexpr int VerticalSpeed = 14;
inline constexpr int TurnCoordinatorBall = 16;
inline constexpr int ApproachLocalizerRating = 18;
inline constexpr int Aircraft = 36;
inline constexpr int FlightDuration = 39;
inline constexpr int FlightDistance = 43;
inline constexpr int Type = 97;
inline constexpr int Ident = 98;
inline constexpr int Airline = 99;
inline constexpr int Flight = 100;
inline constexpr int Departure = 101;
inline constexpr int Arrival = 102;
inline constexpr int DayTime = 103;
inline constexpr int NightTime = 104;
inline constexpr int InstrumentTime = 105;
inline constexpr int BlockTime = 106;
}  // namespace column

// How the reader turns a column's raw simulator unit into the unit the viewers show.
enum class UnitChange { None, ThrottlePercent, FlapDegrees, RudderPercent, BallPercent, PollsToSeconds, KnotPollsToMiles };
UnitChange UnitChangeOf(int column);

// True for a field the reader wrote back in the user's form (its unit changed, or the vertical
// speed turned round): such a field holds the user's decimal separator, every other field the
// file's ".".
bool HoldsUsersSeparator(int column);

// The decimal separator the field of that column holds (see above).
std::string_view FieldSeparator(int column);

// The number at the start of a field's text, read with the separator that field holds.
double FieldNumber(std::string_view text, int column);

}  // namespace vantorra::logbook
