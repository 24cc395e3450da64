/*
 * Tests the per-flight record table reached through a FlightState. Raise must saturate a counter
 * at 32767 instead of wrapping. ResetAtConnect must clear every slot of the table and restart
 * flight numbering at 1. Flight numbers map straight onto table slots: Flight() rejects numbers
 * outside the recorded flights, while CurrentRecord still hands out the spare slot past flight
 * 200.
 */
#include "flight/flight_record.h"

#include <gtest/gtest.h>

#include "core/runtime_fault.h"
#include "flight/flight_state.h"

using namespace vantorra;
using namespace vantorra::flight;

namespace {

TEST(FlightRecord, CountersStopAtTheirCeiling) {
  FlightRecord r;
  // Each pair is the value before Raise and the value expected after it. 32766 rises to 32767, but
  // 32767 stays at 32767, so the counter sticks at its ceiling rather than wrapping.
  const std::pair<Integer, Integer> cases[] = {{0, 1}, {40, 41}, {32766, 32767}, {32767, 32767}};
  for (auto [before, after] : cases) {
    r.FlapSpeedExceeded = before;
    Raise(r.FlapSpeedExceeded);
    EXPECT_EQ(r.FlapSpeedExceeded, after) << before;
  }
}

TEST(FlightRecord, ConnectClearsEveryRecordAndTheNumbering) {
  auto state = std::make_unique<FlightState>();
  state->scores.FlightNumber = 7;
  // Flights 0, 1, 200 and 201 cover both ends of the table and the spare slot beyond flight 200.
  // This shows that the reset walks the whole table, not only flights in use.
  for (Integer n : {Integer{0}, Integer{1}, Integer{200}, Integer{201}}) {
    FlightRecord& r = state->records.Current(n);
    r.Aircraft = "Cessna";
    r.Crashed = True;
    r.DayHours = Currency::FromDouble(12.5);
    r.LateTurn[3] = 2;
    r.FailureTicks[15] = Currency::FromDouble(1);
    r.BlockTime = 99;
  }
  ResetAtConnect(*state);
  EXPECT_EQ(state->scores.FlightNumber, 1);
  // Iterating `table` directly also visits the spare and slot 0, which Flight() would not reach.
  for (const FlightRecord& r : state->records.table) {
    EXPECT_EQ(r.Aircraft, "");
    EXPECT_EQ(r.Crashed, False);
    EXPECT_EQ(r.DayHours, Currency{});
    EXPECT_EQ(r.LateTurn[3], 0);
    EXPECT_EQ(r.FailureTicks[15], Currency{});
    EXPECT_EQ(r.BlockTime, 0);
  }
}

TEST(FlightRecord, TheTableEndsAtFlight200WithASpareBeyond) {
  auto state = std::make_unique<FlightState>();
  state->scores.FlightNumber = 200;
  CurrentRecord(*state).Stalled = 1;
  EXPECT_EQ(state->records.Flight(200).Stalled, 1);
  // FlightNumber 201 is one past the last flight. CurrentRecord answers with the spare slot
  // (table[201]) instead of faulting, and flight 200's record keeps its value.
  state->scores.FlightNumber = 201;
  FlightRecord& spare = CurrentRecord(*state);
  Raise(spare.Stalled);  // a write past the last flight lands on the spare
  EXPECT_EQ(&spare, &state->records.table[201]);
  EXPECT_EQ(state->records.Flight(200).Stalled, 1);
  // Flight() bounds-checks the number: 201 (the spare) and -1 both raise RuntimeFault, so the
  // spare is writable through CurrentRecord but never readable as a flight.
  EXPECT_THROW(state->records.Flight(201), RuntimeFault);
  EXPECT_THROW(state->records.Flight(-1), RuntimeFault);
}

}  // namespace
