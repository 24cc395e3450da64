/*
 * Builds the pilot's flight log lines from a single table in which each column pairs its header
 * name with a function that formats its value from a FlightLogSources. FlightLogHeader joins every
 * header, column 0 included, while DispFlightEvaluation joins only the values from column 1 on,
 * because column 0 (the date) has no value function and is left to the writer. Both walk the same
 * table in the same order, which is what keeps each value under its header. A static_assert ties
 * the table's length to kFlightLogColumns, so the header and data lines cannot drift apart in
 * count. Values come from the flight record, the touchdown snapshot, the current snapshot, and the
 * scores and idents carried in the sources.
 */
#include "evaluation/flight_log_line.h"

#include <string>

#include "core/numbers.h"
#include "core/text.h"
#include "core/trap.h"
#include "evaluation/log_values.h"

namespace vantorra {
namespace {

using flight::kBase;
using flight::kCrosswind;
using flight::kDownwind;
using flight::kFinal;
using flight::kUpwind;
using flight::LateTurnIndex;

using S = FlightLogSources;

// Formats counters and snapshot readings as plain decimal text through std::to_string. Each
// integer field is widened to long long first, so a bank of -3 is written as "-3" with no padding
// or sign for positives.
std::string Whole(long long value) { return std::to_string(value); }
// Boolean fields go through BooleanToStr rather than Whole, so the log shows them in that
// function's text form and not as raw numbers.
std::string Flag(Boolean value) { return BooleanToStr(value); }

// One column of the log. Its position in kColumns is its column number in both the header line and
// the data line, so inserting an entry anywhere shifts every column after it.
struct LogColumn {
  // Written into the header exactly as it stands. A TAB inside a name would split it into two
  // header fields and misalign every later column.
  const char* header;
  // Only a captureless lambda converts to this plain function pointer, so a formatter that needs
  // more context must get it from the sources. The pointer is null only for column 0, and
  // DispFlightEvaluation never calls that one.
  std::string (*value)(const S&);
};

// Column 0 first; its value is the writer's.
const LogColumn kColumns[] = {
    {"Date", nullptr},
    {"Crashed", [](const S& s) { return Flag(s.record.Crashed); }},
    {"LandingRating", [](const S& s) { return LogNumber(s.record.LandingRating); }},
    {"Bank", [](const S& s) { return Whole(s.touchdown.Bank); }},
    {"Engine1ThrottleLever", [](const S& s) { return Whole(s.touchdown.Throttle1); }},
    {"APOn", [](const S& s) { return Flag(s.touchdown.GearDown); }},  // the gear lever, as the log always had it
    {"MagneticHeading", [](const S& s) { return Whole(s.touchdown.MagneticHeading); }},
    {"IndicatedAirSpeed", [](const S& s) { return Whole(s.touchdown.IndicatedAirspeed); }},
    {"LeftFlap", [](const S& s) { return Whole(s.touchdown.FlapsAngle); }},
    {"NAV1LocaliserNeedle", [](const S& s) { return Whole(s.touchdown.Nav1LocalizerNeedle); }},
    {"Nav1OBSRelativeWind", [](const S& s) { return Whole(s.touchdown.WindAngleToObs); }},
    {"Pitch", [](const S& s) { return Whole(s.touchdown.Pitch); }},
    {"RudderControlInput", [](const S& s) { return Whole(s.touchdown.RudderInput); }},
    {"StallWarning", [](const S& s) { return Flag(s.touchdown.StallWarning); }},
    {"VerticalSpeed", [](const S& s) { return Whole(s.touchdown.VerticalSpeed); }},
    {"WindSurfaceSpeed", [](const S& s) { return Whole(s.touchdown.SurfaceLayerWindSpeed); }},
    {"TurnCoordinatorBall", [](const S& s) { return Whole(s.touchdown.TurnCoordinatorBall); }},
    {"ApproachGlideslopeRating", [](const S& s) { return Whole(s.record.IlsGlideslopeRating); }},
    {"ApproachLocalizerRating", [](const S& s) { return Whole(s.record.IlsLocalizerRating); }},
    {"ExceedAerobatic", [](const S& s) { return Whole(s.record.ExceedAerobatic); }},
    {"ExceedBankChange", [](const S& s) { return Whole(s.record.RoughTurns); }},
    {"ExceedBankLeft", [](const S& s) { return Whole(s.record.BankLeftExcess); }},
    {"ExceedBankRight", [](const S& s) { return Whole(s.record.BankRightExcess); }},
    {"ExceedFlaps", [](const S& s) { return Whole(s.record.FlapSpeedExceeded); }},
    {"ExceedGearDown", [](const S& s) { return Whole(s.record.GearSpeedExceeded); }},
    {"ExceedGsNegative", [](const S& s) { return Whole(s.record.NegativeGExcess); }},
    {"ExceedGsPositive", [](const S& s) { return Whole(s.record.PositiveGExcess); }},
    {"ExceedPitchChange", [](const S& s) { return Whole(s.record.RoughPitch); }},
    {"ExceedStall", [](const S& s) { return Whole(s.record.Stalled); }},
    {"ExceedVNE", [](const S& s) { return Whole(s.record.MaxSpeedExceeded); }},
    {"ExceedYawChange", [](const S& s) { return Whole(s.record.ExceedYawChange); }},
    {"Scrapes", [](const S& s) { return Whole(s.record.GroundStrikes); }},
    {"SimulationRateNotNormal", [](const S& s) { return Whole(s.record.SimRateAbnormal); }},
    {"AutopilotUsed", [](const S& s) { return Whole(s.record.AutopilotUsed); }},
    {"nonILSApproachGlideslopeRating", [](const S& s) { return Whole(s.record.VisualGlideslopeTrack); }},
    {"nonILSApproachLocalizerRating", [](const S& s) { return Whole(s.record.VisualRunwayAlignment); }},
    {"Aircraft", [](const S& s) { return LogText(s.record.Aircraft); }},
    {"TookOff", [](const S& s) { return Flag(s.record.CompleteFlight); }},
    {"LandingHasReachedEvaluationStage", [](const S& s) { return Flag(s.record.LandingHasReachedEvaluationStage); }},
    {"FlightDuration", [](const S& s) { return Whole(s.record.FlightDuration); }},
    {"FlightFuelUsed", [](const S& s) { return LogNumber(s.record.FuelUsed); }},
    {"FlightFuelStart", [](const S& s) { return LogNumber(s.record.FuelAtStart); }},
    {"FlightFuelEnd", [](const S& s) { return LogNumber(s.record.FuelAtEnd); }},
    {"FlightDistance", [](const S& s) { return LogNumber(s.record.DistanceSum); }},
    {"CircuitBadHeadingUpWind", [](const S& s) { return Whole(s.record.CircuitBadHeading[kUpwind]); }},
    {"CircuitBadHeadingCrossWind", [](const S& s) { return Whole(s.record.CircuitBadHeading[kCrosswind]); }},
    {"CircuitBadHeadingDownWind", [](const S& s) { return Whole(s.record.CircuitBadHeading[kDownwind]); }},
    {"CircuitBadHeadingBase", [](const S& s) { return Whole(s.record.CircuitBadHeading[kBase]); }},
    {"CircuitBadHeadingFinal", [](const S& s) { return Whole(s.record.CircuitBadHeading[kFinal]); }},
    {"CircuitBadAltitudeUpWind", [](const S& s) { return Whole(s.record.CircuitBadAltitude[kUpwind]); }},
    {"CircuitBadAltitudeCrossWind", [](const S& s) { return Whole(s.record.CircuitBadAltitude[kCrosswind]); }},
    {"CircuitBadAltitudeDownWind", [](const S& s) { return Whole(s.record.CircuitBadAltitude[kDownwind]); }},
    {"CircuitBadAltitudeBase", [](const S& s) { return Whole(s.record.CircuitBadAltitude[kBase]); }},
    {"CircuitBadAltitudeFinal", [](const S& s) { return Whole(s.record.CircuitBadAltitude[kFinal]); }},
    {"CircuitBadTimingUpWind", [](const S& s) { return Whole(s.record.LateTurnUpwind); }},
    {"CircuitBadTimingCrossWind", [](const S& s) { return Whole(s.record.LateTurn[LateTurnIndex(kCrosswind)]); }},
    {"CircuitBadTimingDownWind", [](const S& s) { return Whole(s.record.LateTurn[LateTurnIndex(kDownwind)]); }},
    {"CircuitBadTimingBase", [](const S& s) { return Whole(s.record.LateTurn[LateTurnIndex(kBase)]); }},
    {"CircuitBadTimingFinal", [](const S& s) { return Whole(s.record.LateTurn[LateTurnIndex(kFinal)]); }},
    {"CircuitBadBankAngle", [](const S& s) { return Whole(s.record.CircuitExcessiveBanking); }},
    {"CircuitDurationUpWind", [](const S& s) { return Whole(s.record.CircuitLegDuration[kUpwind]); }},
    {"CircuitDurationCrossWind", [](const S& s) { return Whole(s.record.CircuitLegDuration[kCrosswind]); }},
    {"CircuitDurationDownWind", [](const S& s) { return Whole(s.record.CircuitLegDuration[kDownwind]); }},
    {"CircuitDurationBase", [](const S& s) { return Whole(s.record.CircuitLegDuration[kBase]); }},
    {"CircuitDurationFinal", [](const S& s) { return Whole(s.record.CircuitLegDuration[kFinal]); }},
    {"RoughTurnsOnGround", [](const S& s) { return Whole(s.record.RoughTurnsOnGround); }},
    {"BrakeDuringTakeOff", [](const S& s) { return Whole(s.record.BrakingDuringTakeoff); }},
    {"PoorTakeOffSteering", [](const S& s) { return Whole(s.record.PoorTakeoffSteering); }},
    {"LateRotation", [](const S& s) { return Whole(s.record.LateRotation); }},
    {"FlapsNotUpDuringTaxi", [](const S& s) { return Whole(s.record.FlapsNotUpDuringTaxi); }},
    {"NotTaxiInWindWithElevatorDown", [](const S& s) { return Whole(s.record.PoorElevatorTaxiWind[0]); }},
    {"NotTaxiInWindWithElevatorUp", [](const S& s) { return Whole(s.record.PoorElevatorTaxiWind[1]); }},
    {"NotTaxiInWindWithLeftAileronUp", [](const S& s) { return Whole(s.record.PoorAileronTaxiWind[0]); }},
    {"NotTaxiInWindWithRightAileronUp", [](const S& s) { return Whole(s.record.PoorAileronTaxiWind[1]); }},
    {"TaxiTooFast", [](const S& s) { return Whole(s.record.TaxiTooFast); }},
    {"TaxiWithThrottleAndBrakes", [](const S& s) { return Whole(s.record.TaxiThrottleAndBrakes); }},
    {"RideBrakes", [](const S& s) { return Whole(s.record.RoughWheelBrakes); }},
    {"TakeOffDescent", [](const S& s) { return Whole(s.record.DescentDuringTakeoff); }},
    {"NotLevelWings", [](const S& s) { return Whole(s.record.WingsNotLevelNearGround); }},
    {"NotRudderToCoordinateTurns", [](const S& s) { return Whole(s.record.PoorlyCoordinatedTurns); }},
    {"NearStall", [](const S& s) { return Whole(s.record.DangerOfStall); }},
    {"DescentTooFast", [](const S& s) { return Whole(s.record.DescendingTooFast); }},
    {"LowerTheNoseTailStrike", [](const S& s) { return Whole(s.record.DangerOfTailStrike); }},
    {"LowerTheNose", [](const S& s) { return Whole(s.record.NoseTooHigh); }},
    {"RaiseTheNose", [](const S& s) { return Whole(s.record.NoseTooLow); }},
    {"NotFlapsForLanding", [](const S& s) { return Whole(s.record.FlapsNotSetForLanding); }},
    {"TooFastToLand", [](const S& s) { return Whole(s.record.TooFastToLand); }},
    {"TooFastLowNotLanding", [](const S& s) { return Whole(s.record.CruisingFastAndLow); }},
    {"FlewTooLowOverObstacle", [](const S& s) { return Whole(s.record.FlewLowOverObstacle); }},
    {"Ballooning", [](const S& s) { return Whole(s.record.Ballooning); }},
    {"NotUseTrimmers", [](const S& s) { return Whole(s.record.PoorTrimUse); }},
    {"DistanceFromNonILSNumbers", [](const S& s) { return LogNumber(s.record.DistanceFromNumbers); }},
    {"PoorGroundSteeringAfterLanding", [](const S& s) { return Whole(s.record.PoorSteeringAfterLanding); }},
    {"LandingScore", [](const S& s) { return LogNumber(s.landingScore); }},
    {"FlightScore", [](const S& s) { return LogNumber(s.flightScore); }},
    {"CircuitScore", [](const S& s) { return LogNumber(s.circuitScore); }},
    {"FS_Version", [](const S& s) { return LogText(s.simulatorName); }},
    {"Type", [](const S& s) { return LogText(s.now.AtcType); }},
    {"Ident", [](const S& s) { return LogText(s.now.AtcAircraftId); }},
    {"Airline", [](const S& s) { return LogText(s.now.AtcAirline); }},
    {"Flight", [](const S& s) { return LogText(s.now.AtcFlightNumber); }},
    {"Departure", [](const S& s) { return LogText(s.departure); }},
    {"Arrival", [](const S& s) { return LogText(s.arrival); }},
    {"Day", [](const S& s) { return LogNumber(s.record.DayHours); }},
    {"Night", [](const S& s) { return LogNumber(s.record.NightHours); }},
    {"Inst", [](const S& s) { return LogNumber(s.record.InstrumentHours); }},
    {"Block Time", [](const S& s) { return Whole(s.record.BlockTime); }},
    {"Block Fuel", [](const S& s) { return LogNumber(s.record.BlockFuel); }},
    {"AVDR_Version", [](const S&) { return std::string(kLogVersion); }},
};
// Fails the build if a column is added or removed without changing kFlightLogColumns. The header
// declares 109 columns for readers of the log, and this check keeps that true.
static_assert(std::size(kColumns) == kFlightLogColumns);

}  // namespace

// Returns the joined header names. The line has no line end, so the writer must add one.
const std::string& FlightLogHeader() {
  // A function-local static set by an immediately invoked lambda. The join runs once, on the first
  // call, and the language makes that initialisation safe when several threads call at once. Every
  // later call returns the same string.
  static const std::string header = [] {
    std::string line;
    for (const LogColumn& column : kColumns) {
      // Puts a TAB before each name except the first. The 109 names therefore give 108 TABs, with
      // no leading or trailing TAB, e.g. "Date\tCrashed\tLandingRating...".
      if (!line.empty()) line += '\t';
      line += column.header;
    }
    return line;
  }();
  // The reference points at the static, so it stays valid for the rest of the program.
  return header;
}

// Renders one data line for the flight described by the sources. The record, touchdown and now
// references must outlive the call.
std::string DispFlightEvaluation(const FlightLogSources& sources) {
  // The whole build runs under Trap, named for this function, so any failure inside a formatter is
  // handled there and not by the caller.
  return Trap("DispFlightEvaluation", [&] {
    std::string line;
    // Starts at 1 because column 0's value pointer is null. The result opens with the Crashed
    // value and no leading TAB, so whoever writes the date must also write the TAB between it and
    // this text.
    for (size_t i = 1; i < std::size(kColumns); ++i) {
      // Puts a TAB before each value from column 2 on. The 108 values give 107 TABs, so once the
      // date and its TAB are put in front, the line has the header's 108 separators.
      if (i > 1) line += '\t';
      // Calls each column's formatter in table order. A value that contained a TAB would push
      // every following value one column to the right.
      line += kColumns[i].value(sources);
    }
    // No line end is added, which matches the header.
    return line;
  });
}

}  // namespace vantorra
