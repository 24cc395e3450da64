// Position, decision height, identity texts, relative wind, systems, fuel totals and fires.
#include <gtest/gtest.h>

#include "simlink/snapshot_field_case.h"

namespace vantorra {
namespace {

using testsupport::ExpectFieldCases;
using testsupport::PollImages;
using S = SimSnapshot;

// Each case lists the name, the offset, the raw little-endian bytes, the member and the expected
// value. Bytes 0x80,0xFB make 0xFB80, which is -1152 as a signed word; -1152/256 gives -4.5.
// 0x0F40 is 3904, and 3904/256 gives 15.25. N1 is the unsigned word times 0.0061035, so 0xFFFF
// gives 65535 times that factor. The switch bytes 1, 4 and 7 all read as -1, while the autopilot
// hold bytes are copied as they are.
TEST(PositionSystemsFuelFields, OffsetsAndConversions) {
  ExpectFieldCases({
      {"FuelSelector", 0x0AF8, {3, 0}, &S::FuelSelector, 3},
      {"OutsideAirTemperature", 0x0E8C, {0x80, 0xFB}, &S::OutsideAirTemperature, -4.5},  // -1152 / 256
      {"TotalAirTemperature", 0x11D0, {0x40, 0x0F}, &S::TotalAirTemperature, 15.25},
      {"TimeOfDay", 0x115E, {1}, &S::TimeOfDay, 1},
      {"EngineN1_1", 0x0898, {0x00, 0x40}, &S::EngineN1_1, 16384 * 0.0061035},
      {"EngineN1_2", 0x0930, {0x00, 0x20}, &S::EngineN1_2, 8192 * 0.0061035},
      {"EngineN1_3", 0x09C8, {0x01, 0x00}, &S::EngineN1_3, 0.0061035},
      {"EngineN1_4", 0x0A60, {0xFF, 0xFF}, &S::EngineN1_4, 65535 * 0.0061035},
      {"Flag3102", 0x3102, {1}, &S::Flag3102, -1},
      {"AvionicsMaster", 0x3103, {1}, &S::AvionicsMaster, -1},
      {"GeneratorSwitch1", 0x3B78, {1}, &S::GeneratorSwitch1, -1},
      {"GeneratorSwitch2", 0x3AB8, {1}, &S::GeneratorSwitch2, -1},
      {"DoorOpen", 0x3367, {4}, &S::DoorOpen, -1},
      {"AutoThrottleArm", 0x0810, {1}, &S::AutoThrottleArm, 1},
      {"BatteryMaster", 0x281C, {7}, &S::BatteryMaster, -1},
      {"AutopilotMachHold", 0x07E4, {1}, &S::AutopilotMachHold, 1},
      {"AutopilotAirspeedHold", 0x07DC, {2}, &S::AutopilotAirspeedHold, 2},
      {"AutopilotRpmHold", 0x07F4, {3}, &S::AutopilotRpmHold, 3},
      {"AutopilotHeadingHold", 0x07C8, {4}, &S::AutopilotHeadingHold, 4},
      {"AutopilotNav1Hold", 0x07C4, {5}, &S::AutopilotNav1Hold, 5},
      {"AutopilotAltitudeHold", 0x07D0, {6}, &S::AutopilotAltitudeHold, 6},
      {"AutopilotApproachHold", 0x0800, {7}, &S::AutopilotApproachHold, 7},
      {"FlightDirector", 0x2EE0, {8}, &S::FlightDirector, 8},
  });
}

// The expected values show two linear scales. Latitude is 90 for 42957189152768000 and -45 for
// minus half that value. Longitude is the value times 360 over 2^64, so -2^62 gives -90 and 2^62/3
// gives 30.
TEST(PositionSystemsFuelFields, PositionFromTheTwoSixtyFourBitIntegers) {
  PollImages images;
  images.S64(0x0560, 42957189152768000);
  images.S64(0x0568, -4611686018427387904);  // -2^62
  SimSnapshot s = images.Decode();
  EXPECT_DOUBLE_EQ(s.Latitude, 90.0);
  EXPECT_DOUBLE_EQ(s.Longitude, -90.0);
  images.S64(0x0560, -42957189152768000 / 2);
  images.S64(0x0568, 4611686018427387904 / 3);
  s = images.Decode();
  EXPECT_DOUBLE_EQ(s.Latitude, -45.0);
  // This check is near rather than exact because 2^62/3 is truncated by integer division, so the
  // input is not exactly a third.
  EXPECT_NEAR(s.Longitude, 30.0, 1e-12);
}

// The double at 0x3428 is copied unchanged, so an exact comparison holds.
TEST(PositionSystemsFuelFields, DecisionHeightIsTheDoubleStoredThere) {
  PollImages images;
  images.Double(0x3428, 60.96);
  EXPECT_EQ(images.Decode().DecisionHeight, 60.96);
}

// All texts go into one image and are decoded once. Each expected match therefore also shows that
// no text read runs into the next offset; for example, "ILBE" plus its terminator at 0x3000 ends
// before 0x3006.
TEST(PositionSystemsFuelFields, IdentityTextsFromTheirOffsets) {
  struct Case {
    Long offset;
    std::string SimSnapshot::*field;
    const char* text;
  };
  const Case cases[] = {
      {0x3C00, &S::AirFilePath, "C:\\FSX\\SimObjects\\Airplanes\\B737_800\\B737_800.air"},
      {0x3D00, &S::AircraftTitle, "Boeing 737-800 Paint1"},
      {0x3000, &S::Vor1Ident, "ILBE"},
      {0x3006, &S::Vor1Name, "BERLIN ^ILS^DME"},
      {0x303E, &S::Adf1Ident, "BR"},
      {0x3130, &S::AtcFlightNumber, "123"},
      {0x313C, &S::AtcAircraftId, "N172SP"},
      {0x3148, &S::AtcAirline, "Skyline"},
      {0x3160, &S::AtcType, "Cessna"},
      {0x0130, &S::FlightPlanPath, "C:\\Flight Plans\\EGLL to EDDT.PLN"},
  };
  PollImages images;
  for (const Case& c : cases) images.Text(c.offset, c.text);
  const SimSnapshot s = images.Decode();
  for (const Case& c : cases) EXPECT_EQ(s.*c.field, c.text) << std::hex << c.offset;
}

// 300 bytes of 'T' with no terminator: the decode keeps only the first 255.
TEST(PositionSystemsFuelFields, TextsStopAfter255Characters) {
  PollImages images;
  images.Bytes(0x3D00, std::vector<Byte>(300, 'T'));
  EXPECT_EQ(images.Decode().AircraftTitle, std::string(255, 'T'));
}

// Words for whole degrees of the simulator's 65536-per-turn angles, and the /182 wind words.
uint32_t TurnWord(int degrees) { return static_cast<uint32_t>(degrees * 65536.0 / 360 + 0.5); }
// Wind words use exactly 182 per degree, whereas TurnWord uses 65536/360, which is about 182.04.
uint32_t WindWord(int degrees) { return static_cast<uint32_t>(degrees * 182); }

// The expected angle is wind minus heading, folded into the range -180 to 180 with both ends kept.
// 350-10 = 340 becomes -20, and 10-350 = -340 becomes 20. 190-10 = 180 stays 180, and 10-190 =
// -180 stays -180. The word at 0x0C4E holds the OBS course as plain degrees.
TEST(PositionSystemsFuelFields, SurfaceWindRelativeToTheNoseAndToTheObsCourse) {
  struct Case {
    int wind;
    int heading;
    Long angle;
  };
  for (const Case& c : {Case{350, 10, -20}, Case{10, 350, 20}, Case{190, 10, 180}, Case{10, 190, -180}, Case{90, 90, 0}}) {
    PollImages images;
    images.U16(0x0EF2, WindWord(c.wind));
    images.U16(0x0582, TurnWord(c.heading));  // no variation: magnetic = true
    images.U16(0x0C4E, static_cast<uint32_t>(c.heading));
    const SimSnapshot s = images.Decode();
    EXPECT_EQ(s.WindAngleToHeading, c.angle) << c.wind << " " << c.heading;
    EXPECT_EQ(s.WindAngleToObs, c.angle) << c.wind << " " << c.heading;
  }
}

// Each code below the list size maps to its name by index. A code equal to the list size is out of
// range: on a fresh slot the text is empty, and on a slot that already holds a name that name is
// kept.
TEST(PositionSystemsFuelFields, CodeTextsKeepTheirOldValueForACodeOutsideTheirList) {
  struct Case {
    Long offset;
    std::string SimSnapshot::*field;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {0x04CB, &S::PrecipitationRate, {"0", "1", "2", "3", "4", "5"}},
      {0x04CC, &S::PrecipitationType, {"None", "Rain", "Snow"}},
      {0x0609, &S::EngineType, {"Piston", "Jet", "Sailplane", "Helo", "Rocket", "Turboprop"}},
  };
  for (const Case& c : cases) {
    for (size_t code = 0; code < c.names.size(); ++code) {
      PollImages images;
      images.U8(c.offset, static_cast<Byte>(code));
      EXPECT_EQ(images.Decode().*c.field, c.names[code]) << std::hex << c.offset;
    }
    PollImages images;
    images.U8(c.offset, static_cast<Byte>(c.names.size()));
    EXPECT_EQ(images.Decode().*c.field, "") << "empty at the first polls";
    SimSnapshot twoPollsBefore;
    twoPollsBefore.*c.field = c.names.back();
    EXPECT_EQ(images.Decode(twoPollsBefore).*c.field, c.names.back());
  }
}

// A tank's level word that decodes to exactly this percentage.
uint32_t Level(double percent) { return static_cast<uint32_t>(percent * 83886 + 0.5); }

// Gallons are percent times capacity over 100, rounded half to even. 50.5% of 101 is 51.005,
// giving 51. 50% of 5 is 2.5, which goes to the even 2.
TEST(PositionSystemsFuelFields, TankGallonsRoundHalfToEven) {
  struct Case {
    double percent;
    uint32_t capacity;
    Long gallons;
  };
  for (const Case& c : {Case{50.5, 101, 51}, Case{50, 5, 2}, Case{100, 26, 26}, Case{0, 40, 0}}) {
    PollImages images;
    // The level word and the tank's capacity sit 4 bytes apart; U24 writes three bytes of each.
    images.U24(0x0B74, Level(c.percent));
    images.U24(0x0B78, c.capacity);
    EXPECT_EQ(images.Decode().TankCentreGallons, c.gallons) << c.percent << " of " << c.capacity;
  }
}

// Gallons are 50 + 26 + 12 = 88. The word at 0x0AF4 is in 256ths, giving 6 lb per gallon and
// weights of 300, 156 and 72, which sum to 528. The four bytes at 0x3BFC are 0x271080, and
// 0x271080/256 = 10000.5. The gross of 10528 drops the half. The percentage is 88 gallons of a
// 150-gallon capacity.
TEST(PositionSystemsFuelFields, FuelTotalsWeightsAndGrossWeight) {
  PollImages images;
  images.U24(0x0B74, Level(50));   // centre, 50 % of 100
  images.U24(0x0B78, 100);
  images.U24(0x0B7C, Level(100));  // left main, 100 % of 26
  images.U24(0x0B80, 26);
  images.U24(0x0B94, Level(50));   // right main, 50 % of 24
  images.U24(0x0B98, 24);
  images.U16(0x0AF4, 6 * 256);      // 6 lb per gallon
  images.Bytes(0x3BFC, {0x80, 0x10, 0x27, 0x00});  // 10000 lb
  const SimSnapshot s = images.Decode();
  EXPECT_EQ(s.TankCentreGallons, 50);
  EXPECT_EQ(s.TankLeftMainGallons, 26);
  EXPECT_EQ(s.TankRightMainGallons, 12);
  EXPECT_EQ(s.FuelTotalGallons, 88);
  EXPECT_EQ(s.TankCentreWeight, 300);
  EXPECT_EQ(s.TankLeftMainWeight, 156);
  EXPECT_EQ(s.TankRightMainWeight, 72);
  EXPECT_EQ(s.FuelTotalWeight, 528);
  EXPECT_DOUBLE_EQ(s.FuelTotalPercent, 100 / (150.0 / 88));
  EXPECT_EQ(s.GrossWeight, 10528);
}

// The centre tank has a capacity of 100 but a level of 0, so both the total and the percentage are
// 0. The second decode has no capacity either and still yields 0 rather than dividing by zero.
TEST(PositionSystemsFuelFields, EmptyTanksGiveZeroPercentWithoutDividing) {
  PollImages images;
  images.U24(0x0B78, 100);
  const SimSnapshot s = images.Decode();
  EXPECT_EQ(s.FuelTotalGallons, 0);
  EXPECT_EQ(s.FuelTotalPercent, 0);
  // No capacity at all: still no division.
  EXPECT_EQ(PollImages{}.Decode().FuelTotalPercent, 0);
}

// Bit n-1 of the byte at 0x3366 marks engine n, and it counts only when n is within the engine
// count at 0x0AEC. 0x0A is 1010, which gives engines 2 and 4. A count of 0 masks every bit, and
// 0xF0 has no bit among the low four.
TEST(PositionSystemsFuelFields, EngineFireBitsCountOnlyForEnginesTheAircraftHas) {
  struct Case {
    Byte engines;
    Byte fires;
    Boolean expected[4];
  };
  const Case cases[] = {
      {2, 0x0F, {True, True, False, False}},
      {4, 0x0A, {False, True, False, True}},
      {0, 0xFF, {False, False, False, False}},
      {1, 0x01, {True, False, False, False}},
      {4, 0xF0, {False, False, False, False}},
  };
  for (const Case& c : cases) {
    PollImages images;
    images.U8(0x0AEC, c.engines);
    images.U8(0x3366, c.fires);
    const SimSnapshot s = images.Decode();
    const Boolean got[4] = {s.EngineFire1, s.EngineFire2, s.EngineFire3, s.EngineFire4};
    for (int n = 0; n < 4; ++n) EXPECT_EQ(got[n], c.expected[n]) << int(c.engines) << " engine " << n + 1;
  }
}

}  // namespace
}  // namespace vantorra
