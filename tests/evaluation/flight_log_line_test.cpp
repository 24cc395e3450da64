/*
 * Tests the tab-separated flight log line. It covers the golden header, the 108 fields
 * DispFlightEvaluation builds from a flight record, the touchdown snapshot, the current snapshot,
 * scores and texts, and the two formatters. LogNumber always writes a point and never an exponent.
 * LogText flattens tabs and line breaks to spaces. The LogLine helper prepends an empty column so
 * its indexes match the logged file, where column 0 is the date.
 */
#include "evaluation/flight_log_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/globals.h"
#include "core/text.h"
#include "evaluation/log_values.h"

namespace vantorra {
namespace {

using flight::FlightRecord;

std::vector<std::string> Columns(const std::string& line) { return Split(line, "\t"); }

// The inputs of DispFlightEvaluation, in its argument order, with a default sim name and empty
// departure and arrival.
struct LogLine {
  FlightRecord record;
  SimSnapshot touchdown;
  SimSnapshot now;
  double landing = 0, flight = 0, circuit = 0;
  std::string sim = "FSX", departure, arrival;
  // Columns 0..108, column 0 empty.
  std::vector<std::string> Build() const {
    auto columns = Columns(
        DispFlightEvaluation({record, touchdown, now, landing, flight, circuit, sim, departure, arrival}));
    // DispFlightEvaluation has no date column. The empty first element shifts the indexes to match
    // the header and the lines in the .dat file.
    columns.insert(columns.begin(), "");
    return columns;
  }
};

TEST(FlightLogLine, GoldenHeader) {
  EXPECT_EQ(FlightLogHeader(),
      "Date\tCrashed\tLandingRating\tBank\tEngine1ThrottleLever\tAPOn\tMagneticHeading\t"
      "IndicatedAirSpeed\tLeftFlap\tNAV1LocaliserNeedle\tNav1OBSRelativeWind\tPitch\t"
      "RudderControlInput\tStallWarning\tVerticalSpeed\tWindSurfaceSpeed\tTurnCoordinatorBall\t"
      "ApproachGlideslopeRating\tApproachLocalizerRating\tExceedAerobatic\tExceedBankChange\t"
      "ExceedBankLeft\tExceedBankRight\tExceedFlaps\tExceedGearDown\tExceedGsNegative\t"
      "ExceedGsPositive\tExceedPitchChange\tExceedStall\tExceedVNE\tExceedYawChange\tScrapes\t"
      "SimulationRateNotNormal\tAutopilotUsed\tnonILSApproachGlideslopeRating\t"
      "nonILSApproachLocalizerRating\tAircraft\tTookOff\tLandingHasReachedEvaluationStage\t"
      "FlightDuration\tFlightFuelUsed\tFlightFuelStart\tFlightFuelEnd\tFlightDistance\t"
      "CircuitBadHeadingUpWind\tCircuitBadHeadingCrossWind\tCircuitBadHeadingDownWind\t"
      "CircuitBadHeadingBase\tCircuitBadHeadingFinal\tCircuitBadAltitudeUpWind\t"
      "CircuitBadAltitudeCrossWind\tCircuitBadAltitudeDownWind\tCircuitBadAltitudeBase\t"
      "CircuitBadAltitudeFinal\tCircuitBadTimingUpWind\tCircuitBadTimingCrossWind\t"
      "CircuitBadTimingDownWind\tCircuitBadTimingBase\tCircuitBadTimingFinal\t"
      "CircuitBadBankAngle\tCircuitDurationUpWind\tCircuitDurationCrossWind\t"
      "CircuitDurationDownWind\tCircuitDurationBase\tCircuitDurationFinal\tRoughTurnsOnGround\t"
      "BrakeDuringTakeOff\tPoorTakeOffSteering\tLateRotation\tFlapsNotUpDuringTaxi\t"
      "NotTaxiInWindWithElevatorDown\tNotTaxiInWindWithElevatorUp\t"
      "NotTaxiInWindWithLeftAileronUp\tNotTaxiInWindWithRightAileronUp\tTaxiTooFast\t"
      "TaxiWithThrottleAndBrakes\tRideBrakes\tTakeOffDescent\tNotLevelWings\t"
      "NotRudderToCoordinateTurns\tNearStall\tDescentTooFast\tLowerTheNoseTailStrike\t"
      "LowerTheNose\tRaiseTheNose\tNotFlapsForLanding\tTooFastToLand\tTooFastLowNotLanding\t"
      "FlewTooLowOverObstacle\tBallooning\tNotUseTrimmers\tDistanceFromNonILSNumbers\t"
      "PoorGroundSteeringAfterLanding\tLandingScore\tFlightScore\tCircuitScore\tFS_Version\t"
      "Type\tIdent\tAirline\tFlight\tDeparture\tArrival\tDay\tNight\tInst\tBlock Time\t"
      "Block Fuel\tAVDR_Version");
}

// 107 tabs make 108 fields, 109 after Build. Every numeric column from 1 to 95 is "0". Column 36
// (Aircraft) and column 101 (Departure) stay empty.
TEST(FlightLogLine, EmptyRecordGivesZerosAnd107Tabs) {
  LogLine log;
  log.sim = "";
  const std::string line =
      DispFlightEvaluation({log.record, log.touchdown, log.now, 0, 0, 0, "", "", ""});
  EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 107);
  const auto columns = log.Build();
  for (int c = 1; c <= 95; ++c)
    if (c != 36) {
      EXPECT_EQ(columns[c], "0") << "column " << c;
    }
  EXPECT_EQ(columns[36], "");
  EXPECT_EQ(columns[101], "");
  EXPECT_EQ(columns[108], "3.0.0");
}

// The comma separator is set during Build to show that numbers such as 312.5 and 0.25 still use a
// point. Column 57 (CircuitBadTimingBase) comes from the base leg's LateTurn entry, and column 48
// from the final leg's CircuitBadHeading.
TEST(FlightLogLine, ColumnsFromRecordSnapshotsAndScores) {
  DecimalSeparator = ",";
  LogLine log;
  log.record.Crashed = True;
  log.record.DayHours = CCur(312.5);
  log.record.DistanceFromNumbers = 0.25;
  log.record.Aircraft = "  Cessna 172, Skyhawk \t";
  log.record.LateTurn[flight::LateTurnIndex(flight::kBase)] = 3;
  log.record.CircuitBadHeading[flight::kFinal] = 4;
  log.touchdown.GearDown = True;
  log.touchdown.Bank = -3;
  log.now.AtcAirline = "  Vantorra Air  ";
  log.now.AtcType = "C172\r\nX";
  log.landing = -999999;
  log.flight = 87.45;
  log.circuit = 100;
  const auto c = log.Build();
  DecimalSeparator = ".";
  EXPECT_EQ(c[1], "1");
  EXPECT_EQ(c[3], "-3");
  // Column 5, headed APOn, is filled from the touchdown snapshot's GearDown.
  EXPECT_EQ(c[5], "1") << "APOn carries the gear lever";
  EXPECT_EQ(c[36], "Cessna 172, Skyhawk");
  EXPECT_EQ(c[48], "4");
  EXPECT_EQ(c[57], "3");
  EXPECT_EQ(c[91], "0.25");
  EXPECT_EQ(c[93], "-999999");
  EXPECT_EQ(c[94], "87.45");
  EXPECT_EQ(c[95], "100");
  EXPECT_EQ(c[96], "FSX");
  // Text columns are trimmed and each CR or LF becomes one space, so "C172\r\nX" becomes "C172
  // X".
  EXPECT_EQ(c[97], "C172  X");
  EXPECT_EQ(c[99], "Vantorra Air");
  EXPECT_EQ(c[103], "312.5");
}

struct NumberCase {
  double value;
  const char* text;
};

// Doubles print in their shortest form: 0.1 + 0.2 gives "0.3", -0.0 gives "0", and 1e20 is written
// out in full. Currency raw values are ten-thousandths, as in 5000 giving "0.5" and -32000 giving
// "-3.2".
TEST(FlightLogLine, NumbersWithPointNeverAnExponent) {
  const NumberCase cases[] = {{-999999, "-999999"}, {54.2232, "54.2232"}, {1e-05, "0.00001"}, {-0.0, "0"},
                              {87.45, "87.45"},     {100, "100"},         {12.5, "12.5"},    {1e20, "100000000000000000000"},
                              {0.1 + 0.2, "0.3"},   {-0.000123, "-0.000123"}};
  DecimalSeparator = ",";
  for (const auto& c : cases) EXPECT_EQ(LogNumber(c.value), c.text) << c.value;
  DecimalSeparator = ".";
  EXPECT_EQ(LogNumber(Currency::FromRaw(5000)), "0.5");
  EXPECT_EQ(LogNumber(Currency::FromRaw(-32000)), "-3.2");
  EXPECT_EQ(LogNumber(Currency::FromRaw(922337203685477)), "92233720368.5477");
  EXPECT_EQ(LogNumber(Currency::FromRaw(-10000)), "-1");
}

// Tab, CR and LF each become a space, the ends are trimmed and commas stay.
TEST(FlightLogLine, TextColumnsLoseTabsAndLineBreaks) {
  EXPECT_EQ(LogText(" a,b\tc\rd\ne "), "a,b c d e");
}

}  // namespace
}  // namespace vantorra
