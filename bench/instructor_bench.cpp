// The instructor's share of one ready poll at its worst: both traffic tables full (95 slots),
// a plan of 200 waypoints, 500 + 500 location boxes, every option on, a Boeing 737 identified;
// every instructor procedure the ready section calls, through the seams the program installs.
// Beside it the same number of great-circle distances (95 + 199 + 2 + 2) over plain arrays.
#include <benchmark/benchmark.h>

#include <array>

#include "approach/flight_plan.h"
#include "core/geodesy.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "instructor/location_sounds.h"
#include "monitor/fs_polling.h"
#include "monitor/poll_run.h"
#include "program_seams.h"
#include "simlink/snapshot_state.h"

namespace vantorra {
namespace {

constexpr int kWaypoints = 200;
// 95 traffic slots, 199 legs between 200 waypoints, plus 2 and 2 more, makes 298 distances in
// total.
constexpr int kDistances = 95 + (kWaypoints - 1) + 2 + 2;

// Both traffic tables get the same 95 slots near the aircraft's 47.5 / 8.5 position.
SimSnapshot Airborne() {
  SimSnapshot s;
  s.DayOfYear = 100;
  s.ZuluHour = 10;
  s.Latitude = 47.5;
  s.Longitude = 8.5;
  s.Altitude = 6000;
  s.RadioAltitude = CCur(4584);
  s.GroundSpeed = 250;
  s.IndicatedAirspeed = 250;
  s.MagneticHeading = 90;
  s.AircraftTitle = "Boeing 737-800";
  s.EngineCount = 2;
  for (TrafficTable* table : {&s.GroundTraffic, &s.AirTraffic}) {
    table->SlotCount = 95;
    // Slots start at 1, so slot 0 keeps its default; altitudes of 5800 + i sit close to the
    // aircraft's 6000, and State cycles from 128 to 145.
    for (int i = 1; i < kTrafficElements; ++i) {
      table->Latitude[i] = CCur(47.4 + i * 0.001);
      table->Longitude[i] = CCur(8.5 + i * 0.001);
      table->Altitude[i] = CCur(5800 + i);
      table->State[i] = static_cast<Byte>(128 + i % 18);
      table->AtcId[i] = "B73" + std::to_string(i % 10);
    }
  }
  return s;
}

// Writes into the shared flight plan, so it must be cleared afterwards; waypoints alternate "N"
// for even indexes and "V" for odd ones, and each starts with ClosestDistance at 999999.
void FillPlan() {
  auto& plan = approach::FlightPlan();
  plan.WaypointCount = kWaypoints;
  for (int i = 0; i < kWaypoints; ++i) {
    auto& w = plan.Waypoints[i];
    w.Ident = "WP" + std::to_string(i);
    w.WaypointType = i % 2 ? "V" : "N";
    w.Latitude = 40 + i * 0.05;
    w.Longitude = 5 + i * 0.05;
    w.ClosestDistance = 999999;
  }
  // The next waypoint lies mid-plan, at index 100.
  plan.NextWayPointIndex = 100;
  plan.NextWayPoint = "WP100";
}

// Each box is 0.005 degrees square, with latitudes stepping by 0.01 from 10 up to 14.995 and
// longitude fixed at 10 to 10.005, so the aircraft at 47.5 / 8.5 lies in none; each box goes into
// both lists.
void FillLocations() {
  auto& lists = instructor::Locations();
  for (int i = 0; i < 500; ++i) {
    instructor::LocationSound box;
    box.MinLatitude = 10 + i * 0.01;
    box.MaxLatitude = box.MinLatitude + 0.005;
    box.MinLongitude = 10;
    box.MaxLongitude = 10.005;
    lists.Flight.push_back(box);
    lists.Landed.push_back(box);
  }
}

void EveryOptionOn(form::MainForm& form) {
  for (int i : {0, 1, 2, 3, 6, 11}) form.chkBoeing(i).SetValue(1);
  for (form::CheckBox* box : {&form.MonGT, &form.MonAT, &form.AdviceWP, &form.AdviceVORNDB, &form.chkBackgroundSounds})
    box->SetValue(1);
}

void BM_InstructorReadyPoll(benchmark::State& state) {
  form::MainForm form;
  // The form is installed before the options are set and before any call reads it.
  form::InstallForm(&form);
  EveryOptionOn(form);
  flight::ResetAtStart(flight::Flight());
  flight::Flight().mode.FlightMode.Cruise = True;
  Snapshots[0] = Snapshots[1] = Airborne();
  FillPlan();
  FillLocations();
  // The seams stay installed for the rest of the function; the calls are fetched only after they
  // are installed.
  const bench::ProgramSeams seams;
  InstructorCalls& calls = CurrentInstructorCalls();
  // PollCount stays at 241 in every iteration, because nothing in the loop resets it.
  flight::Flight().monitor.PollCount = 241;
  // Built once, outside the loop, so every iteration reuses the same context.
  PollRun poll(CurrentSnapshot(), PreviousSnapshot(), approach::FlightPlan());  // the monitor's own, made once a poll
  PollContext& p = poll.Context();
  for (auto _ : state) {
    calls.Set737Options(p);
    calls.SetC172Options(p);
    calls.SetC152Options(p);
    calls.VoiceHotKeyAction(p);
    calls.ShowTransponderCode(p);
    calls.BuildFailureEventList(p);
    calls.ProcessTCASAir(p);
    calls.WayPointCheck(p);
    calls.NextWayPointCheck(p);
    calls.SuggestNavAid(p);
    calls.CheckLocation(p, false);
    calls.AdviseFlightCessna(p);
    calls.AnnounceMarkers(p);
    calls.AltitudeCallOuts(p);
    calls.CallOffLast50(p);
  }
  // Teardown restores the shared plan, the locations, the flight state and the form, so later
  // benchmarks start clean.
  flight::Flight().monitor.PollCount = 0;
  instructor::Locations() = {};
  approach::ClearFlightPlan();
  flight::ResetAtStart(flight::Flight());
  form::InstallForm(nullptr);
}
BENCHMARK(BM_InstructorReadyPoll);

void BM_InstructorReadyPollBaseline(benchmark::State& state) {
  std::array<double, kDistances> latitudes{}, longitudes{};
  for (int i = 0; i < kDistances; ++i) {
    latitudes[i] = 47.4 + i * 0.001;
    longitudes[i] = 8.5 + i * 0.001;
  }
  for (auto _ : state) {
    double sum = 0;
    // Every distance is measured from the aircraft's fixed 47.5 / 8.5 position.
    for (int i = 0; i < kDistances; ++i) sum += CalcDistance(47.5, 8.5, latitudes[i], longitudes[i]);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_InstructorReadyPollBaseline);

}  // namespace
}  // namespace vantorra
