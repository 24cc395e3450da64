/*
 * Checks how SetupAircraftValues turns the main form's aircraft boxes into CurrentAircraftFigures.
 * It covers flap notch deflections and speeds, stall and landing speeds, rounding by the locale,
 * and unknown design texts read as zero. It also checks that a box holding no number ends the
 * program with a report. Each test fills boxes through f(), calls SetupAircraftValues, then
 * compares the shared figures.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "aircraft/aircraft_data.h"
#include "aircraft/aircraft_values.h"
#include "aircraft_fixture.h"
#include "form/aircraft_values.h"

namespace vantorra::testsupport {
namespace {

using aircraft::SetupAircraftValues;

class AircraftValues : public AircraftTest {
 protected:
  // Each test starts as a loaded aircraft whose nine notch boxes all read zero. The figure arrays
  // are preset to -1 so a test can tell which entries SetupAircraftValues writes: the expectations
  // show positions index 0 and speeds index 9 left at -1.
  AircraftValues() {
    f().lblCurrentFSAircraft.SetTag("");  // as after a successful load
    for (int i = 0; i <= 8; ++i) {
      f().txtFlapPos(i).SetText("0.0");
      f().txtFlapSpeed(i).SetText("0");
    }
    CurrentAircraftFigures.FlapPositions.fill(-1);
    CurrentAircraftFigures.FlapSpeeds.fill(-1);
  }
  // Fills only notches 0 to 2, so later notches keep the constructor's zeros and, by the first
  // test, repeat notch 2.
  void SetNotches(std::array<const char*, 3> degrees, std::array<const char*, 3> speeds) {
    for (int i = 0; i < 3; ++i) {
      f().txtFlapPos(i).SetText(degrees[i]);
      f().txtFlapSpeed(i).SetText(speeds[i]);
    }
  }
};

TEST_F(AircraftValues, NotchesOfZeroRepeatTheNotchBefore) {
  SetNotches({"10", "20", "30"}, {"110", "0", "90"});
  SetupAircraftValues();
  // Positions sit one place later than their notch, each stored as degrees*256+10, so 10 gives
  // 2570 and 30 gives 7690.
  EXPECT_EQ(CurrentAircraftFigures.FlapPositions, (std::array<Long, 10>{-1, 2570, 5130, 7690, 7690, 7690, 7690, 7690, 7690, 7690}));
  EXPECT_EQ(CurrentAircraftFigures.FlapSpeeds, (std::array<Long, 10>{110, 110, 90, 90, 90, 90, 90, 90, 90, -1}));
  EXPECT_EQ(CurrentAircraftFigures.FullFlapsValue, CCur(7690));

  // With a first notch of 0, FullFlapsValue stays 0 even though later notches are set.
  SetNotches({"0", "20", "30"}, {"0", "100", "90"});
  SetupAircraftValues();
  EXPECT_EQ(CurrentAircraftFigures.FlapPositions[1], 0);
  EXPECT_EQ(CurrentAircraftFigures.FlapPositions[2], 5130);
  EXPECT_EQ(CurrentAircraftFigures.FlapSpeeds[0], 0);
  EXPECT_EQ(CurrentAircraftFigures.FullFlapsValue, CCur(0));  // full flaps need a first notch
}

TEST_F(AircraftValues, BoxTextsRoundHalvesToEvenByTheLocale) {
  // 55.5 rounds up to 56 but 54.5 rounds down to 54, because halves go to the even number.
  const std::pair<const char*, Long> cases[] = {{"55.5", 56}, {"54.5", 54}, {"54.49", 54}};
  for (const auto& [text, knots] : cases) {
    f().txtIASStallCruise.SetText(text);
    SetupAircraftValues();
    EXPECT_EQ(CurrentAircraftFigures.IASStallCruise, knots) << text;
  }
  // The comma separator applies to the speed box, while the flap deflection is still parsed with a
  // dot, giving 10.5*256+10.
  DecimalSeparator = ",";
  f().txtIASStallCruise.SetText("55,5");
  f().txtFlapPos(0).SetText("10.5");  // a deflection is read with "." as well
  SetupAircraftValues();
  EXPECT_EQ(CurrentAircraftFigures.IASStallCruise, 56);
  EXPECT_EQ(CurrentAircraftFigures.FlapPositions[1], 10.5 * 256 + 10);
}

TEST_F(AircraftValues, LandingSpeedsFollowTheLandingStallSpeed) {
  f().txtIASStallLanding.SetText("50");
  f().txtMaxGearExtension.SetText("0");
  SetupAircraftValues();
  EXPECT_EQ(CurrentAircraftFigures.IASStallLanding, 50);
  // With a landing stall of 50, approach, too-fast and touchdown speeds are expected 10, 20 and 15
  // knots above it.
  EXPECT_EQ(CurrentAircraftFigures.ApproachSpeed, 60);
  EXPECT_EQ(CurrentAircraftFigures.TooFastToLandSpeed, 70);
  EXPECT_EQ(CurrentAircraftFigures.MaxTouchdownSpeed, 65);
  EXPECT_EQ(CurrentAircraftFigures.MaxGearExtension, 0);
}

TEST_F(AircraftValues, UnknownFiguresAreZeroNotThePlaceholder) {
  // A Connect before any data was loaded: the page's design texts.
  form = std::make_unique<form::MainForm>();
  // A fresh form keeps design texts such as 88888 in its boxes, and SetupAircraftValues reads them
  // as 0 without changing the box.
  form::InstallForm(form.get());
  SetupAircraftValues();
  EXPECT_EQ(CurrentAircraftFigures.IASStallCruise, 0);
  EXPECT_EQ(CurrentAircraftFigures.IASStallLanding, 0);
  EXPECT_EQ(CurrentAircraftFigures.ApproachSpeed, 0);
  EXPECT_EQ(CurrentAircraftFigures.TooFastToLandSpeed, 0);
  EXPECT_EQ(CurrentAircraftFigures.MaxTouchdownSpeed, 0);
  EXPECT_EQ(CurrentAircraftFigures.MaxGearExtension, 0);
  EXPECT_EQ(CurrentAircraftFigures.FlapPositions, (std::array<Long, 10>{-1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CurrentAircraftFigures.FlapSpeeds, (std::array<Long, 10>{0, 0, 0, 0, 0, 0, 0, 0, 0, -1}));
  EXPECT_EQ(CurrentAircraftFigures.FullFlapsValue, CCur(0));
  EXPECT_EQ(f().txtIASStallCruise.Text(), "88888");  // the page keeps its texts

  // An aircraft.cfg without stall speeds: the notch speeds the spread copied from the clean
  // stall box and the landing speeds are unknown; the deflections are known.
  LinkFSX("c172");
  WriteCfg("c172", "[flaps.0]\r\nflaps-position.1=10\r\nflaps-position.2=20\r\ndamaging-speed=110\r\n");
  // The cfg gives flap deflections but no stall speeds, so notch speed 0 shows the placeholder and
  // still reads as 0.
  ASSERT_TRUE(aircraft::LoadAircraftData(aircraft::DataSource::SimulatorCfg));
  EXPECT_EQ(f().txtFlapSpeed(0).Text(), "88888");
  SetupAircraftValues();
  EXPECT_EQ(CurrentAircraftFigures.FlapSpeeds[0], 0);
  EXPECT_EQ(CurrentAircraftFigures.FlapSpeeds[1], 0);
  EXPECT_EQ(CurrentAircraftFigures.IASStallLanding, 0);
  EXPECT_EQ(CurrentAircraftFigures.ApproachSpeed, 0);
  EXPECT_EQ(CurrentAircraftFigures.FlapPositions[2], 5130);
}

TEST_F(AircraftValues, BoxThatIsNoNumberEndsTheProgramWithItsReport) {
  f().txtIASStallCruise.SetText("fast");
  // A box that is not a number throws ProgramEnded after exactly one dialog naming
  // SetupAircraftValues as its location.
  EXPECT_THROW(SetupAircraftValues(), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Location: SetupAircraftValues"), std::string::npos);
}

}  // namespace
}  // namespace vantorra::testsupport
