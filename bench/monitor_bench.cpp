// One monitored poll after its decode (every-poll section, ready section, swap), in four
// situations: cruise; an ILS final above 150 ft with both traffic tables full; the poll of the
// nearby-runway refresh; a touchdown. The program's instructor, sound requests and evaluation
// answer the poll's calls. Run beside BM_DecodeSnapshot.
#include <benchmark/benchmark.h>

#include "flight/flight_state.h"
#include "form/main_form.h"
#include "monitor/fs_polling.h"
#include "program_seams.h"
#include "simlink/snapshot_state.h"

namespace vantorra {
namespace {

// The base snapshot that IlsFinal and Touchdown copy and change.
SimSnapshot Cruise() {
  SimSnapshot s;
  s.DayOfYear = 100;
  s.ZuluHour = 10;
  s.ZuluMinute = 30;
  s.Latitude = 47.5;
  s.Longitude = 8.5;
  s.Altitude = 6000;
  s.RadioAltitude = CCur(4584);
  s.GroundSpeed = 110;
  s.IndicatedAirspeed = 105;
  s.SimulationRate = 256;
  s.GearDown = True;
  s.AircraftTitle = "Stand-in Cessna 172";
  s.Vor1Ident = "ZUE";
  return s;
}

SimSnapshot IlsFinal() {
  SimSnapshot s = Cruise();
  s.Altitude = 1816;
  s.RadioAltitude = CCur(400);
  s.VerticalSpeed = -500;
  s.Nav1GlideslopeFlag = True;
  // Slots 1 to 94 get positions and idents near the aircraft, with altitudes of 2000 + i.
  for (TrafficTable* table : {&s.GroundTraffic, &s.AirTraffic}) {
    table->SlotCount = 95;
    for (int i = 1; i < kTrafficElements; ++i) {
      table->Latitude[i] = CCur(47.4 + i * 0.001);
      table->Longitude[i] = CCur(8.5 + i * 0.001);
      table->Altitude[i] = CCur(2000 + i);
      table->AtcId[i] = "ABC" + std::to_string(i);
    }
  }
  return s;
}

// Radio altitude is the default Currency value, with OnGround set.
SimSnapshot Touchdown() {
  SimSnapshot s = Cruise();
  s.Altitude = 1416;
  s.RadioAltitude = Currency();
  s.OnGround = 1;
  s.GroundSpeed = 55;
  s.VerticalSpeed = -200;
  return s;
}

// One scenario: the snapshot, the flight-mode flags, the poll count, and whether touchdown flags
// are armed.
struct Setting {
  SimSnapshot snapshot;
  flight::FlightModeFlags mode;
  Long pollCount;
  bool touchdown;
};

void BM_MonitorPoll(benchmark::State& state, Setting setting) {
  form::MainForm form;
  form::InstallForm(&form);
  const bench::ProgramSeams seams;
  form.cmdConnect.SetCaption("Disconnect");
  flight::FlightState& flight = flight::Flight();
  flight::ResetAtStart(flight);
  flight::ResetAtConnect(flight);
  flight.session.MonitoringStarted = True;
  flight.monitor.HavePrevious = True;
  // Both snapshots are the same, so the current and previous polls show no change.
  Snapshots[0] = Snapshots[1] = setting.snapshot;
  for (auto _ : state) {
    // Reapplied each iteration, so every poll starts from the same count, mode and touchdown
    // flags, whatever the previous poll left.
    flight::Flight().monitor.PollCount = setting.pollCount;
    flight.mode.FlightMode = setting.mode;
    if (setting.touchdown) {
      flight.touchdown.AwaitingTouchdown = 1;
      flight.touchdown.TouchdownHandled = 0;
    }
    MonitorDecodedPoll();
  }
  // Resets the shared flight state before the form is uninstalled.
  flight::ResetAtStart(flight);
  form::InstallForm(nullptr);
}

// Sets the one flag the member pointer names on a default-constructed set; for example,
// Phase(&Cruise) sets Cruise.
flight::FlightModeFlags Phase(Boolean flight::FlightModeFlags::*flag) {
  flight::FlightModeFlags mode;
  mode.*flag = True;
  return mode;
}

BENCHMARK_CAPTURE(BM_MonitorPoll, cruise, Setting{Cruise(), Phase(&flight::FlightModeFlags::Cruise), 33, false});
BENCHMARK_CAPTURE(BM_MonitorPoll, ils_final_full_traffic, Setting{IlsFinal(), Phase(&flight::FlightModeFlags::Landing), 33, false});
// The same as cruise except that the poll count is 64 instead of 33.
BENCHMARK_CAPTURE(BM_MonitorPoll, runway_refresh_poll, Setting{Cruise(), Phase(&flight::FlightModeFlags::Cruise), 64, false});
BENCHMARK_CAPTURE(BM_MonitorPoll, touchdown, Setting{Touchdown(), Phase(&flight::FlightModeFlags::Landing), 33, true});

}  // namespace
}  // namespace vantorra
