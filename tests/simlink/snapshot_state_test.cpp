// The slots, the per-poll decode into the current one, its failure report, and the placement
// repeat of the sixth poll after a connect.
#include <gtest/gtest.h>

#include "form/main_form.h"
#include "simlink/poll_image.h"
#include "simlink/snapshot_decode.h"
#include "simlink/snapshot_identity.h"
#include "simlink/snapshot_state.h"
#include "snapshot_fixture.h"
#include "support/fault_capture.h"
#include "support/recording_placement.h"

namespace vantorra {
namespace {

// A session's worth of program state: a main window, empty slots and images.
class SnapshotSlots : public testsupport::SnapshotTest {
 protected:
  // Writes at a simulator offset, translated into the image by kFsuipcBlockOffset. The decode
  // reads this byte as ZuluMinute.
  static void SetMinute(Byte minute) { FsuipcBlock[0x023C - kFsuipcBlockOffset] = minute; }
  // Stores the word least significant byte first, the order the decode reads it in.
  static void SetWord(Long offset, uint16_t word) {
    FsuipcBlock[offset - kFsuipcBlockOffset] = static_cast<Byte>(word);
    FsuipcBlock[offset - kFsuipcBlockOffset + 1] = static_cast<Byte>(word >> 8);
  }
  // One successful monitored poll as the poll driver runs it.
  static void Poll() {
    // The decode must come before the swap, so the swap turns the slot just filled into the
    // previous one.
    ProcessFSData();
    SwapSnapshotSlots();
  }
};

// Only slots 0 and 1 alternate. The first decode goes into slot 0, and the previous slot is then
// still the empty record.
TEST_F(SnapshotSlots, EachPollDecodesIntoTheCurrentSlotAndTheSlotsAlternate) {
  SetMinute(1);
  ProcessFSData();
  EXPECT_EQ(Snapshots[0].ZuluMinute, 1);
  EXPECT_EQ(PreviousSnapshot().ZuluMinute, 0);  // the all-zero record at the first poll
  SwapSnapshotSlots();
  EXPECT_EQ(CurrentSlot, 1);
  EXPECT_EQ(PreviousSlot, 0);

  SetMinute(2);
  ProcessFSData();
  EXPECT_EQ(CurrentSnapshot().ZuluMinute, 2);
  EXPECT_EQ(PreviousSnapshot().ZuluMinute, 1);
  SwapSnapshotSlots();

  SetMinute(3);
  ProcessFSData();
  EXPECT_EQ(CurrentSlot, 0);
  EXPECT_EQ(CurrentSnapshot().ZuluMinute, 3);
  EXPECT_EQ(PreviousSnapshot().ZuluMinute, 2);
  EXPECT_EQ(Snapshots[2], SimSnapshot{});  // never used
}

// The second poll decodes into slot 1 without a swap. A retry would decode into slot 1 again, and
// slot 0 keeps minute 1.
TEST_F(SnapshotSlots, AFailedPollLeavesTheSlotsSoTheNextPollDecodesIntoTheSameOne) {
  SetMinute(1);
  Poll();
  // A failed exchange: neither decode nor swap.
  SetMinute(2);
  ProcessFSData();
  EXPECT_EQ(Snapshots[1].ZuluMinute, 2);
  EXPECT_EQ(Snapshots[0].ZuluMinute, 1);
}

// Poll one fills slot 0 with state 42 and poll two fills slot 1. Both swap, so the third decode
// lands in slot 0 again. While airborne it skips the ground table, so slot 0 still shows 42 from
// two polls before instead of 7.
TEST_F(SnapshotSlots, AFieldThePollDoesNotRewriteHoldsTheValueOfTwoPollsBefore) {
  FsuipcBlock[0x0366 - kFsuipcBlockOffset] = 1;  // on the ground
  TcasBlock[0xE080 + 37 - kTcasBlockOffset] = 42;  // element 1's state
  Poll();
  Poll();
  FsuipcBlock[0x0366 - kFsuipcBlockOffset] = 0;  // airborne: the ground table is not decoded
  TcasBlock[0xE080 + 37 - kTcasBlockOffset] = 7;
  ProcessFSData();
  EXPECT_EQ(CurrentSlot, 0);
  EXPECT_EQ(CurrentSnapshot().GroundTraffic.State[1], 42);
}

// The word at 0x3BFE decodes into ZeroFuelWeightHigh. 101 is heavy and gives spacing 200, while 5
// gives 150 and not heavy.
TEST_F(SnapshotSlots, GroundSpacingAndHeavyFollowTheDecodedWeight) {
  SetWord(0x3BFE, 101);
  ProcessFSData();
  EXPECT_EQ(GroundSpacingFor(CurrentSnapshot().ZeroFuelWeightHigh), CCur(200));
  EXPECT_EQ(HeavyAircraftFor(CurrentSnapshot().ZeroFuelWeightHigh), True);
  SetWord(0x3BFE, 5);
  ProcessFSData();
  EXPECT_EQ(GroundSpacingFor(CurrentSnapshot().ZeroFuelWeightHigh), CCur(150));
  EXPECT_EQ(HeavyAircraftFor(CurrentSnapshot().ZeroFuelWeightHigh), False);
}

TEST_F(SnapshotSlots, HasSpoilersIsSetOnlyWhileTheOptionIsChecked) {
  // Only value 1 sets HasSpoilers; 2 and 0 both leave it False.
  for (auto [value, expected] : {std::pair{1, True}, std::pair{2, False}, std::pair{0, False}}) {
    form.chkSpoilers.SetValue(static_cast<Integer>(value));
    ProcessFSData();
    EXPECT_EQ(CurrentSnapshot().HasSpoilers, expected) << value;
  }
}

// Installs itself on construction and removes itself on destruction, so the override lasts only
// for the scope of the test.
class AlwaysCessna152 final : public AircraftIdentity {
 public:
  AlwaysCessna152() { InstallAircraftIdentity(this); }
  ~AlwaysCessna152() override { InstallAircraftIdentity(nullptr); }
  bool IsSupportedCessna152(const SimSnapshot&) override { return true; }
};

// The path alone does not change the speed: the word 160 × 128 decodes to 160. Once the identity
// is installed and answers true, the same bytes give 149.
TEST_F(SnapshotSlots, TheInstalledAircraftIdentityDecidesTheMaximumSpeedOverride) {
  const char path[] = "C:\\FS\\VT152TRAINER\\c152.air";
  std::copy(path, path + sizeof path, FsuipcBlock.begin() + (0x3C00 - kFsuipcBlockOffset));
  SetWord(0x02C4, 160 * 128);
  ProcessFSData();
  EXPECT_EQ(CurrentSnapshot().MaxSpeed, 160);
  AlwaysCessna152 identity;
  ProcessFSData();
  EXPECT_EQ(CurrentSnapshot().MaxSpeed, 149);
}

TEST_F(SnapshotSlots, AFailureIsReportedWithTheStepBeingDecoded) {
  struct Case {
    const char* what;
    void (*arrange)();
    const char* report;
  };
  const Case cases[] = {
      {"slot out of range", [] { CurrentSlot = 3; },
       "Error: 9 - Subscript out of range\r\nLocation: ProcessFSData\r\nLine: 10000"},
      {"no main window for the spoiler option", [] { form::InstallForm(nullptr); },
       "Error: 91 - Object variable or With block variable not set\r\nLocation: ProcessFSData\r\nLine: 10420"},
  };
  for (const Case& c : cases) {
    // Each case starts from reset state with the window put back, so the case before it leaves
    // nothing behind.
    testsupport::ResetProgramState();
    form::InstallForm(&form);
    c.arrange();
    testsupport::FaultCapture capture;
    EXPECT_THROW(ProcessFSData(), ProgramEnded) << c.what;
    ASSERT_EQ(capture.dialogs.shown.size(), 1u) << c.what;
    EXPECT_NE(capture.dialogs.shown[0].text.find(c.report), std::string::npos) << capture.dialogs.shown[0].text;
    // Each failure must show one dialog naming the decode step and end the program exactly once.
    EXPECT_EQ(capture.terminator.ended, 1);
  }
}

// Every test starts with the starting-position box enabled and checked, and the variation word
// already set.
class PlacementRepeat : public SnapshotSlots {
 protected:
  void SetUp() override {
    SnapshotSlots::SetUp();
    form.chkStartingPosition.SetEnabled(true);
    form.chkStartingPosition.SetValue(1);
    SetWord(0x02A0, 64626);  // 355: five degrees west
  }
  testsupport::RecordingPlacement placement;
};

// ConnectPollCount counts decoded polls after a connect. Placement runs only when it reaches six,
// and the count stays at 6 afterwards, so polls 7 to 12 add no call.
TEST_F(PlacementRepeat, TheSixthDecodedPollAfterAConnectPlacesOnceWithTheSimulatorsVariation) {
  for (int poll = 1; poll <= 5; ++poll) Poll();
  EXPECT_TRUE(placement.calls.empty());
  Poll();
  ASSERT_EQ(placement.calls.size(), 1u);
  EXPECT_EQ(placement.calls[0], 355);
  for (int poll = 7; poll <= 12; ++poll) Poll();
  EXPECT_EQ(placement.calls.size(), 1u);
  EXPECT_EQ(ConnectPollCount, 6);

  // The next connect starts counting again.
  ConnectPollCount = 0;
  for (int poll = 1; poll <= 6; ++poll) Poll();
  EXPECT_EQ(placement.calls.size(), 2u);
}

// Enabled with value 1 or 2 places; unchecked or disabled does not. The count is already past six
// when the box is checked later, so that later check has no effect.
TEST_F(PlacementRepeat, TheStartingPositionBoxMustBeEnabledAndNotUncheckedAtTheSixthPoll) {
  struct Case {
    bool enabled;
    Integer value;
    size_t calls;
  };
  for (const Case& c : {Case{true, 1, 1}, Case{true, 2, 1}, Case{true, 0, 0}, Case{false, 1, 0}, Case{false, 2, 0}}) {
    placement.calls.clear();
    ConnectPollCount = 0;
    form.chkStartingPosition.SetEnabled(c.enabled);
    form.chkStartingPosition.SetValue(c.value);
    for (int poll = 1; poll <= 6; ++poll) Poll();
    // Checking the box later in the session changes nothing.
    form.chkStartingPosition.SetEnabled(true);
    form.chkStartingPosition.SetValue(1);
    Poll();
    EXPECT_EQ(placement.calls.size(), c.calls) << c.enabled << " " << c.value;
  }
}

// Neither session reaches a sixth poll, because the reconnect starts the count again at 0.
TEST_F(PlacementRepeat, ASessionOfFewerThanSixPollsMakesNoRepeat) {
  for (int poll = 1; poll <= 4; ++poll) Poll();
  ConnectPollCount = 0;  // connect again
  for (int poll = 1; poll <= 5; ++poll) Poll();
  EXPECT_TRUE(placement.calls.empty());
}

// The placement reads the snapshot of this poll: its variation and NAV1 frequency are decoded
// before it runs, the magnetic heading after it.
class SnapshotReader final : public PlacementService {
 public:
  // Copies the current slot's fields at the moment placement runs, so the test sees what was
  // decoded by then.
  void SetInitialPosition(Integer) override {
    frequency = CurrentSnapshot().Nav1Frequency;
    heading = CurrentSnapshot().MagneticHeading;
  }
  Currency frequency{};
  Long heading = -1;
};

TEST_F(SnapshotSlots, TheRepeatedPlacementSeesThisPollsRadiosButNotYetItsMagneticHeading) {
  SnapshotReader reader;
  InstallPlacementService(&reader);
  form.chkStartingPosition.SetValue(1);
  // With the count at 5, this decode is the sixth poll and triggers the placement.
  ConnectPollCount = 5;
  SetWord(0x0350, 0x1130);
  SetWord(0x0582, 16384);  // true heading 90
  ProcessFSData();
  InstallPlacementService(nullptr);
  EXPECT_EQ(reader.frequency, CCur(111.30));
  // The heading is still 0 when the placement reads it. The decode sets the magnetic heading to 90
  // only after the placement runs.
  EXPECT_EQ(reader.heading, 0);
  EXPECT_EQ(CurrentSnapshot().MagneticHeading, 90);
}

}  // namespace
}  // namespace vantorra
