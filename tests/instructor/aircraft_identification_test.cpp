// The instructor's own aircraft, their option frames, the taxi-phase tests and the Boeing's
// take-off speeds.
#include "instructor/aircraft_identification.h"

#include <gtest/gtest.h>

#include "flight/flight_state.h"
#include "form/aircraft_values.h"
#include "form/main_form.h"
#include "instructor/instructor_fixture.h"
#include "simlink/snapshot_state.h"

namespace vantorra::instructor {
namespace {

// Load writes the aircraft's identity into the current snapshot: an .air path under the given
// folder, the title, ATC type, engine type and engine count, by default one piston engine.
class Identification : public testsupport::InstructorTest {
 protected:
  void Load(const char* folder, const char* title, const char* atcType, const char* engines = "Piston", int count = 1) {
    SimSnapshot& s = CurrentSnapshot();
    s.AirFilePath = std::string("C:\\FSX\\SimObjects\\Airplanes\\") + folder + "\\plane.air";
    s.AircraftTitle = title;
    s.AtcType = atcType;
    s.EngineType = engines;
    s.EngineCount = static_cast<Integer>(count);
  }
};

// The rows show what each frame needs. The C172SP folder enables the 172 frame with an empty or
// "cessna" ATC type in any case, but not with "SKYHAWK" or a folder named "Cessna". c152_II with
// CESSNA enables the 152 frame. B737_800 with two jets enables the Boeing frame, but four jets do
// not.
TEST_F(Identification, TheOptionFramesFollowTheLoadedAircraft) {
  const struct {
    const char* folder;
    const char* title;
    const char* atc;
    const char* engines;
    int count;
    bool boeing, c172, c152;
  } cases[] = {
      {"C172SP", "Cessna Skyhawk", "", "Piston", 1, false, true, false},
      {"Cessna", "Cessna 172", "", "Piston", 1, false, false, false},
      {"C172SP", "Skyhawk", "SKYHAWK", "Piston", 1, false, false, false},
      {"C172SP", "Skyhawk", "cessna", "Piston", 1, false, true, false},
      {"c152_II", "C152 trainer", "CESSNA", "Piston", 1, false, false, true},
      {"B737_800", "Boeing 737-800", "Boeing", "Jet", 2, true, false, false},
      {"B737_800", "Boeing 737-800", "Boeing", "Jet", 4, false, false, false},
      {"Generic", "Airliner", "737", "Turboprop", 2, false, false, false},
  };
  // Each row loads anew and gives each setter its own poll; every frame is checked together with
  // the option box it enables.
  for (const auto& c : cases) {
    Load(c.folder, c.title, c.atc, c.engines, c.count);
    instructor.Set737Options(Poll());
    instructor.SetC172Options(Poll());
    instructor.SetC152Options(Poll());
    EXPECT_EQ(window.FrameX(1).Enabled(), c.boeing) << c.title;
    EXPECT_EQ(window.chkBoeing(5).Enabled(), c.boeing) << c.title;
    EXPECT_EQ(window.FrameX(2).Enabled(), c.c172) << c.title;
    EXPECT_EQ(window.chkBoeing(11).Enabled(), c.c172) << c.title;
    EXPECT_EQ(window.FrameX(3).Enabled(), c.c152) << c.title;
    EXPECT_EQ(window.chkBoeing(6).Enabled(), c.c152) << c.title;
  }
}

// The Boeing is supported only when chkBoeing(0) is ticked as well. Flags A and B are set by the
// identity whatever the box, and with one engine only flag B drops. The 152 follows chkBoeing(6),
// while the 172 stays supported with chkBoeing(11) cleared.
TEST_F(Identification, TheMonitorsAskTheFrameTestAndTheMonitorBox) {
  InstructorAircraftIdentity& id = Identity();
  Load("B737_800", "Boeing 737-800", "Boeing", "Jet", 2);
  window.chkBoeing(0).SetValue(0);
  EXPECT_FALSE(id.IsSupportedBoeing737(CurrentSnapshot()));
  EXPECT_TRUE(id.Boeing737FlagA() && id.Boeing737FlagB()) << "the flags are set whatever the box";
  window.chkBoeing(0).SetValue(1);
  EXPECT_TRUE(id.IsSupportedBoeing737(CurrentSnapshot()));
  Load("B737_800", "Boeing 737-800", "Boeing", "Jet", 1);
  EXPECT_FALSE(id.IsSupportedBoeing737(CurrentSnapshot()));
  EXPECT_TRUE(id.Boeing737FlagA());
  EXPECT_FALSE(id.Boeing737FlagB());

  Load("c152", "Cessna 152", "");
  window.chkBoeing(6).SetValue(0);
  EXPECT_FALSE(id.IsSupportedCessna152(CurrentSnapshot()));
  window.chkBoeing(6).SetValue(1);
  EXPECT_TRUE(id.IsSupportedCessna152(CurrentSnapshot()));
  Load("C172SP", "Cessna Skyhawk", "");
  window.chkBoeing(11).SetValue(0);
  EXPECT_TRUE(id.IsSupportedCessna172(CurrentSnapshot()));
}

// ShutDownMode needs taxiing in this and the previous mode, the brake set in both snapshots and
// HasBeenAirborne. TaxiingInMode, in these rows, turns with the airborne flag and the previous
// taxiing.
TEST_F(Identification, ShutDownNeedsTheBrakeInTwoPollsOfTaxiingAfterAFlight) {
  flight::FlightState& state = flight::Flight();
  state.mode.FlightMode.Taxiing = True;
  state.mode.PreviousFlightMode.Taxiing = True;
  CurrentSnapshot().ParkingBrake = True;
  EXPECT_FALSE(instructor.ShutDownMode(Poll())) << "the brake was set in this poll";
  PreviousSnapshot().ParkingBrake = True;
  EXPECT_FALSE(instructor.ShutDownMode(Poll())) << "not flown yet";
  EXPECT_FALSE(instructor.TaxiingInMode(Poll()));
  state.session.HasBeenAirborne = True;
  EXPECT_TRUE(instructor.ShutDownMode(Poll()));
  EXPECT_TRUE(instructor.TaxiingInMode(Poll()));
  state.mode.PreviousFlightMode.Taxiing = False;
  EXPECT_FALSE(instructor.ShutDownMode(Poll()));
  EXPECT_FALSE(instructor.TaxiingInMode(Poll()));
}

// With IASStallCruise 140, a zero, negative or non-numeric box is filled (Vr 137, V1 135, V2 144),
// while a positive number such as 128 or 150 stays.
TEST_F(Identification, TakeOffSpeedsFillOnlyBoxesWithoutAPositiveNumber) {
  CurrentAircraftFigures.IASStallCruise = 140;
  const struct {
    const char *vr, *v1, *v2;
    const char *outVr, *outV1, *outV2;
  } cases[] = {
      {"0", "0", "0", "137", "135", "144"},
      {"0", "128", "0", "137", "128", "144"},
      {"-5", "abc", "150", "137", "135", "150"},
  };
  // All three boxes are set again for every row, so one row's output never becomes the next row's
  // input.
  for (const auto& c : cases) {
    window.txtVr.SetText(c.vr);
    window.txtV1.SetText(c.v1);
    window.txtV2.SetText(c.v2);
    instructor.VSpeeds(Poll());
    EXPECT_EQ(window.txtVr.Text(), c.outVr);
    EXPECT_EQ(window.txtV1.Text(), c.outV1);
    EXPECT_EQ(window.txtV2.Text(), c.outV2);
  }
}

}  // namespace
}  // namespace vantorra::instructor
