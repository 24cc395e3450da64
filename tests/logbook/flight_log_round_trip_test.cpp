// A flight-log line as the flight's end builds and stores it, read back by the log book's reader.
#include <gtest/gtest.h>

#include "core/checked.h"
#include "core/numbers.h"
#include "core/text.h"
#include "evaluation/flight_log_line.h"
#include "evaluation/log_book_store.h"
#include "logbook/flight_log.h"
#include "logbook/pilot_log_page.h"
#include "separator_scope.h"
#include "support/temp_folder.h"

namespace vantorra::logbook {
namespace {

class FlightLogRoundTrip : public ::testing::TestWithParam<const char*> {
 protected:
  // Gives the record nonzero values spread over many columns, so a column read from the wrong
  // place or with the wrong unit change is caught; 100000 night hours checks that a large number
  // survives the trip.
  FlightLogRoundTrip() {
    record.Aircraft = "Cessna 172, Skyhawk";
    record.FlightDuration = 3600;
    record.DistanceSum = CCur(90720.5);
    record.TaxiTooFast = 7;
    record.CircuitBadHeading[flight::kFinal] = 4;
    record.DayHours = CCur(312.5);
    record.NightHours = CCur(100000);
    record.InstrumentHours = CCur(900);
    record.BlockTime = 4050;
    record.IlsLocalizerRating = 85;
    now.AtcType = "C172 Skyhawk";
    now.AtcAircraftId = "N172SPX9";
    now.AtcAirline = "Vantorra Air";
    now.AtcFlightNumber = "123";
  }
  flight::FlightRecord record;
  SimSnapshot touchdown;
  SimSnapshot now;
  testsupport::TempFolder folder{"vantorra-roundtrip"};
};

TEST_P(FlightLogRoundTrip, EveryFieldReadsBackAsWritten) {
  // Sets the user's decimal separator to the parameter, "." or ",", for this test only.
  testsupport::SeparatorScope separator(GetParam());
  const std::string line =
      "0503141230\t" + DispFlightEvaluation({record, touchdown, now, 87.5, 64.25, 0, "FSX", "EGLL", "EGKK"});
  const std::string path = folder.Path("Joe.dat");
  // Stored twice, so the flight log holds two equal flights and Flight(2) is the second, flights
  // being numbered from 1.
  StoreLogBooks({folder.Path("Joe.htm"), path}, "<p>entry</p>", line, vantorra::FlightLogHeader());
  StoreLogBooks({folder.Path("Joe.htm"), path}, "<p>entry</p>", line, vantorra::FlightLogHeader());

  FlightLog log;
  form::ListControl aircraft("cmdAC");
  aircraft.SetSorted(true);
  std::string filter;
  // An empty filter loads every flight and fills the sorted aircraft list, headed by "- ALL -".
  LoadFlightLog(log, path, aircraft, filter, "");
  ASSERT_EQ(log.FlightCount(), 2);
  EXPECT_EQ(aircraft.Items(), (std::vector<std::string>{"- ALL -", "Cessna 172, Skyhawk"}));

  const std::vector<std::string> columns = Split(line, "\t");
  ASSERT_EQ(columns.size(), 109u);
  const FlightLogRecord& flight = log.Flight(2);
  for (int c = 0; c < kFlightLogColumns; ++c) {
    const std::string field(flight.Field(c));
    const double v = Val(columns[static_cast<size_t>(c)]);
    // Each column is compared in its display unit. Polls halve to seconds, knot polls divide by
    // 7200, and vertical speed changes sign. The type is cut to 10 characters and the ident to 7,
    // while day and night time are compared whole once trailing spaces are trimmed.
    switch (UnitChangeOf(c)) {
      case UnitChange::PollsToSeconds:
        EXPECT_DOUBLE_EQ(FieldNumber(field, c), v / 2) << c;
        break;
      case UnitChange::KnotPollsToMiles:
        EXPECT_NEAR(FieldNumber(field, c), v / 7200, 1e-12) << c;  // written to 15 significant digits
        break;
      case UnitChange::None:
        if (c == column::VerticalSpeed) {
          EXPECT_DOUBLE_EQ(FieldNumber(field, c), -v) << c;
        } else if (c == column::Type || c == column::Ident || c == column::DayTime || c == column::NightTime) {
          EXPECT_EQ(RTrim(field), columns[static_cast<size_t>(c)].substr(0, c == column::Type ? 10 : c == column::Ident ? 7 : 99)) << c;
        } else {
          EXPECT_EQ(field, columns[static_cast<size_t>(c)]) << c;
        }
        break;
      default:
        EXPECT_EQ(field, "0") << c;  // the attitude columns this flight left at zero
    }
  }
  // Column 74 holds 3.5 written with the user's separator.
  EXPECT_EQ(flight.Field(74), std::string("3") + GetParam() + "5");
  EXPECT_DOUBLE_EQ(FieldNumber(flight.Field(column::NightTime), column::NightTime), 100000);
  EXPECT_EQ(flight.Field(column::NAV1LocaliserNeedle), columns[9]);  // a localiser rating above 0 keeps it
  // The page row of that flight, in the user's form.
  const std::string sep = GetParam();
  // The page row packs the flight into fixed-width columns, with numbers in the user's separator
  // and a CRLF at the end.
  EXPECT_EQ(PilotLogRow(flight), "05Mar14\tC172 Skyha N172SPX Vanto 123   EGLL   EGKK   0" + sep + "09  27" + sep + "78   0" +
                                     sep + "25    1" + sep + "00       13    1" + sep + "13\r\n");
}

INSTANTIATE_TEST_SUITE_P(Separators, FlightLogRoundTrip, ::testing::Values(".", ","));

}  // namespace
}  // namespace vantorra::logbook
