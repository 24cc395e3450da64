#pragma once
// The monitor's steps without a server: a main window, two snapshots the test sets, the flight
// state reset as at program start and at Connect, the current flight record, a flight plan of the
// test's own (the program's is left alone), recording seams, options, the aircraft's figures, a
// fixed random source and the poll count. Context() builds the
// poll context of one poll; Poll() moves the current snapshot into the previous one for the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "approach/flight_plan.h"
#include "core/random.h"
#include "core/sim_clock.h"
#include "flight/flight_record.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "monitor/fs_polling.h"
#include "monitor/poll_context.h"
#include "monitor/steps.h"
#include "simlink/snapshot_fixture.h"
#include "support/program_state.h"
#include "support/recording_seams.h"
#include "support/scripted_random.h"

namespace vantorra {
using flight::Flight;
using testsupport::SetHeavy;
inline FlightRecord& CurrentFlightRecord() { return flight::CurrentRecord(Flight()); }
}  // namespace vantorra

namespace vantorra::testsupport {

class StepTest : public ::testing::Test {
 public:
  void SetUp() override {
    form::InstallForm(&form);
    form.AircraftChanged.Set([] {});  // the aircraft page is not under test here
    ResetProgramState();
    ResetAtConnect(Flight());
    seams.log.Clear();
    seams.evaluation.problems = 0;
    flightPlan = approach::FlightPlanRecord{};
    options = PollOptions{};
    figures = AircraftFigures{};
    aircraft = AircraftKind{};
    pollCount = 100;
    Flight().session.MonitoringStarted = True;
    Flight().monitor.HavePrevious = True;
    form.cmdConnect.SetCaption("Disconnect");
    // Session control sits above the monitor: its disconnect, as far as the monitor sees it.
    form.DisconnectFromFS.Set([this] {
      form.cmdConnect.SetCaption("Connect");
      Flight().session.MonitoringStarted = False;
      return true;
    });
    now = Airborne();
    prev = now;
  }
  void TearDown() override {
    ResetProgramState();
    form::InstallForm(nullptr);
  }

  // Level at 3000 ft above a field at 1000 ft, a clock that runs.
  static SimSnapshot Airborne() {
    SimSnapshot s;
    s.DayOfYear = 100;
    s.ZuluHour = 10;
    s.Altitude = 4000;
    s.RadioAltitude = CCur(3000);
    s.GroundSpeed = 100;
    s.IndicatedAirspeed = 100;
    s.SimulationRate = 256;
    s.GearDown = True;
    return s;
  }
  static SimSnapshot OnTheGround() {
    SimSnapshot s = Airborne();
    s.Altitude = 1000;
    s.RadioAltitude = Currency();
    s.OnGround = 1;
    s.GroundSpeed = 0;
    s.IndicatedAirspeed = 0;
    return s;
  }

  PollContext Context() {
    return PollContext{now,     prev,    Flight(), flightPlan, seams.sound, seams.instructor, seams.evaluation,
                       seams.flightPlan, options, figures, aircraft, random,      pollCount};
  }

  // The program's own poll on the snapshot slots, with the fixture's figures as the aircraft's.
  void ProgramPoll() {
    CurrentAircraftFigures = figures;
    ++flight::Flight().monitor.PollCount;
    MonitorDecodedPoll();
  }

  // The current snapshot becomes the previous one; the clock moves on half a second (a second
  // every other poll).
  void NextPoll() {
    prev = now;
    ++pollCount;
    if (pollCount % 2 == 0) now.ClockSecond = static_cast<Integer>((now.ClockSecond + 1) % 60);
  }

  static FlightMode Mode(bool taxiing, bool takeOff, bool cruise, bool landing) {
    FlightMode m;
    m.Taxiing = ToBoolean(taxiing);
    m.TakeOff = ToBoolean(takeOff);
    m.Cruise = ToBoolean(cruise);
    m.Landing = ToBoolean(landing);
    return m;
  }
  void SetMode(const FlightMode& m) { Flight().mode.FlightMode = Flight().mode.PreviousFlightMode = m; }
  FlightMode& CurrentMode() { return Flight().mode.FlightMode; }

  std::vector<std::string> Sounds() const { return seams.log.Of("sound"); }
  std::vector<std::string> Displays() const { return seams.log.Of("display"); }
  std::vector<std::string> Calls() const { return seams.log.Of("call"); }

  form::MainForm form;
  SimSnapshot now;
  SimSnapshot prev;
  approach::FlightPlanRecord flightPlan;
  PollOptions options;
  AircraftFigures figures;
  AircraftKind aircraft;
  RecordingSeams seams;
  FixedRandom random;
  Long pollCount = 100;
};

}  // namespace vantorra::testsupport
