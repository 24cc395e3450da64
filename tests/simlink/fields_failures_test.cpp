// Failure flags, switches and state flags: which byte each flag reads, and how.
#include <gtest/gtest.h>

#include "simlink/snapshot_images.h"

namespace vantorra {
namespace {

using testsupport::PollImages;
using testsupport::WithFieldOf;
using S = SimSnapshot;

// One table row: the name printed when an expectation fails, the offset of the single byte the
// test writes, and a pointer to the snapshot member that byte should turn True.
struct FlagRow {
  const char* name;
  Long offset;
  Boolean S::*field;
};

// Every offset in this table is different, so a byte written for one row never lands on another
// row's byte. 0x0B6B, between FailElectrics and FailFuelIndicator, is left out because it holds
// the engine fail mask tested below.
const FlagRow kFlags[] = {
    {"FailAdf", 0x0B64, &S::FailAdf},
    {"FailAsi", 0x0B65, &S::FailAsi},
    {"FailAltimeter", 0x0B66, &S::FailAltimeter},
    {"FailAttitude", 0x0B67, &S::FailAttitude},
    {"FailCom1", 0x0B68, &S::FailCom1},
    {"FailCompass", 0x0B69, &S::FailCompass},
    {"FailElectrics", 0x0B6A, &S::FailElectrics},
    {"FailFuelIndicator", 0x0B6C, &S::FailFuelIndicator},
    {"FailHeadingIndicator", 0x0B6D, &S::FailHeadingIndicator},
    {"FailVsi", 0x0B6E, &S::FailVsi},
    {"FailTransponder", 0x0B6F, &S::FailTransponder},
    {"FailNav1", 0x0B70, &S::FailNav1},
    {"FailPitot", 0x0B71, &S::FailPitot},
    {"FailTurnCoordinator", 0x0B72, &S::FailTurnCoordinator},
    {"FailVacuum", 0x0B73, &S::FailVacuum},
    {"InnerMarker", 0x0BAC, &S::InnerMarker},
    {"MiddleMarker", 0x0BAE, &S::MiddleMarker},
    {"OuterMarker", 0x0BB0, &S::OuterMarker},
    {"PitotHeat", 0x029C, &S::PitotHeat},
    {"NoSmokingSign", 0x341C, &S::NoSmokingSign},
    {"SeatBeltsSign", 0x341D, &S::SeatBeltsSign},
    {"Crossfeed", 0x341F, &S::Crossfeed},
    {"YawDamper", 0x0808, &S::YawDamper},
    {"ApuRunning", 0x0B51, &S::ApuRunning},
    {"ApuStarter", 0x0B58, &S::ApuStarter},
    {"StallWarning", 0x036C, &S::StallWarning},
    {"Nav1GlideslopeFlag", 0x0C4C, &S::Nav1GlideslopeFlag},
    {"Crashed", 0x0840, &S::Crashed},
    {"EngineRunning1", 0x0894, &S::EngineRunning1},
    {"EngineRunning2", 0x092C, &S::EngineRunning2},
    {"EngineRunning3", 0x09C4, &S::EngineRunning3},
    {"EngineRunning4", 0x0A5C, &S::EngineRunning4},
    {"Paused", 0x0264, &S::Paused},
    {"ReplayActive", 0x0628, &S::ReplayActive},
    {"AutopilotMaster", 0x07BC, &S::AutopilotMaster},
    {"ParkingBrake", 0x0BC8, &S::ParkingBrake},
    {"BrakesApplied", 0x0BCA, &S::BrakesApplied},
    {"SpoilersArmed", 0x0BCC, &S::SpoilersArmed},
    {"GearDown", 0x0BE8, &S::GearDown},
    {"LeftGearExtended", 0x0BF4, &S::LeftGearExtended},
    {"Flag0790", 0x0790, &S::Flag0790},
    {"HasFlaps", 0x0778, &S::HasFlaps},
    {"Flag07A0", 0x07A0, &S::Flag07A0},
    {"EngineAntiIce1", 0x08B2, &S::EngineAntiIce1},
    {"WingAntiIce", 0x337D, &S::WingAntiIce},
    {"FuelPump1", 0x3B98, &S::FuelPump1},
    {"FuelPump2", 0x3AD8, &S::FuelPump2},
};

// Fields that share their byte with another field (the fuel valve word at 0x3590).
bool SharesByte(Long offset) { return offset == 0x3590; }

// Writing both 1 and 255 requires the decode to treat any nonzero byte as True, not only 1. The
// comparison through WithFieldOf with the baseline catches a byte that also feeds some other
// member.
TEST(FailureAndStateFlags, EachFlagReadsItsOwnByteAndNothingElseChanges) {
  const SimSnapshot baseline = PollImages{}.Decode();
  for (const FlagRow& row : kFlags) {
    for (Byte value : {Byte{1}, Byte{255}}) {
      PollImages images;
      images.U8(row.offset, value);
      const SimSnapshot decoded = images.Decode();
      EXPECT_EQ(decoded.*row.field, True) << row.name << " with byte " << int(value);
      // No kFlags row uses 0x3590, so this check runs for every row in the table.
      if (!SharesByte(row.offset)) {
        EXPECT_EQ(WithFieldOf(decoded, baseline, row.field), baseline) << row.name << " changed another field";
      }
    }
    // Checked once per row, after both nonzero values, so a flag that defaults to True fails here.
    EXPECT_EQ(baseline.*row.field, False) << row.name;
  }
}

// The single byte at 0x3590 feeds two members: a Boolean that is True for a nonzero byte and a
// numeric state whose low byte it is. This is why SharesByte exempts that offset.
TEST(FailureAndStateFlags, FuelValveByteIsBothTheOpenFlagAndTheLowByteOfTheValveState) {
  PollImages images;
  images.U8(0x3590, 1);
  const SimSnapshot decoded = images.Decode();
  EXPECT_EQ(decoded.FuelValve1Open, True);
  EXPECT_EQ(decoded.FuelValve1State, 1);
}

// 32767 is 0x7FFF, whose low byte 0xFF gives True. 256 is 0x0100, whose low byte is 0, so the
// result is False even though the 16-bit value is nonzero. The byte at 0x0BC9 is never consulted.
TEST(FailureAndStateFlags, OnlyTheLowByteOfAWiderValueIsTested) {
  PollImages images;
  images.U16(0x0BC8, 32767);  // low byte 255
  EXPECT_EQ(images.Decode().ParkingBrake, True);
  // The same image is reused; U16 overwrites both bytes written by the previous call.
  images.U16(0x0BC8, 256);  // low byte 0
  EXPECT_EQ(images.Decode().ParkingBrake, False);
}

// 10 is the last value that counts as retracted and 11 the first that counts as deployed. 0x0BD4
// and 0x0BD8 are written together, so the left and right sides share every case.
TEST(FailureAndStateFlags, SpoilersCountAsDeployedAboveTen) {
  struct Case {
    Byte value;
    Boolean deployed;
  };
  for (const Case& c : {Case{10, False}, Case{11, True}, Case{255, True}, Case{0, False}}) {
    PollImages images;
    images.U8(0x0BD4, c.value);
    images.U8(0x0BD8, c.value);
    const SimSnapshot decoded = images.Decode();
    EXPECT_EQ(decoded.LeftSpoilerDeployed, c.deployed) << int(c.value);
    EXPECT_EQ(decoded.RightSpoilerDeployed, c.deployed) << int(c.value);
  }
}

// 5 is binary 101, bits 0 and 2, which the test reads as engines 1 and 3. 0xFF checks that no bit
// is masked off.
TEST(FailureAndStateFlags, EngineFailMaskKeepsAllEightBits) {
  PollImages images;
  images.U8(0x0B6B, 5);  // engines 1 and 3
  EXPECT_EQ(images.Decode().EngineFailMask, 5);
  images.U8(0x0B6B, 0xFF);
  EXPECT_EQ(images.Decode().EngineFailMask, 0xFF);
}

// A DecodeHooks override whose answer the test changes between polls through the public field.
class SpoilerOption final : public DecodeHooks {
 public:
  Boolean HasSpoilers() override { return checked; }
  Boolean checked = False;
};

// The previous slot is passed to each Decode, yet HasSpoilers comes from the hook at every poll. A
// True carried in the slot therefore goes back to False once the option is cleared.
TEST(FailureAndStateFlags, HasSpoilersFollowsTheAircraftOptionAtEveryPoll) {
  PollImages images;
  SpoilerOption option;
  SimSnapshot slot = images.Decode(option);
  EXPECT_EQ(slot.HasSpoilers, False);
  option.checked = True;
  slot = images.Decode(option, slot);
  EXPECT_EQ(slot.HasSpoilers, True);
  option.checked = False;
  EXPECT_EQ(images.Decode(option, slot).HasSpoilers, False);
}

}  // namespace
}  // namespace vantorra
