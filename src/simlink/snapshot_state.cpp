/*
 * Holds the snapshot slots and the placement counter, and decodes each poll into the current slot.
 * The decode's hooks read the Spoilers box, ask the installed aircraft identity, and pass the
 * magnetic variation to RepeatPlacementIfDue.
 */
#include "simlink/snapshot_state.h"

#include "form/main_form.h"
#include "core/trap.h"
#include "simlink/placement_service.h"
#include "simlink/poll_image.h"
#include "simlink/snapshot_decode.h"
#include "simlink/snapshot_identity.h"

namespace vantorra {

std::array<SimSnapshot, 3> Snapshots{};
Integer CurrentSlot = 0;
Integer PreviousSlot = 1;
Integer ConnectPollCount = 0;

namespace {

constexpr Integer kPlacementRepeatPoll = 6;
constexpr int kFirstDecodeStep = 10000;

// The decode's inputs from the main window and the neighbouring services.
class ProgramDecodeHooks final : public DecodeHooks {
 public:
  Boolean HasSpoilers() override { return ToBoolean(form::frmMain().chkSpoilers.Value() == 1); }
  bool IsSupportedCessna152(const SimSnapshot& s) override { return CurrentAircraftIdentity().IsSupportedCessna152(s); }
  void AfterMagneticVariation(const SimSnapshot& snapshot) override { RepeatPlacementIfDue(snapshot.MagneticVariation); }
};

}  // namespace

SimSnapshot& CurrentSnapshot() { return At(Snapshots, CurrentSlot); }
SimSnapshot& PreviousSnapshot() { return At(Snapshots, PreviousSlot); }

void SwapSnapshotSlots() {
  // Taking 1 minus the slot toggles between 0 and 1, so slot 2 is never reached. For example,
  // current 0 and previous 1 become current 1 and previous 0.
  CurrentSlot = CheckedSub<Integer>(1, CurrentSlot);
  PreviousSlot = CheckedSub<Integer>(1, PreviousSlot);
}

void ProcessFSData() {
  TrapWithLine("ProcessFSData", [](int& step) {
    // Before the first row runs, the step reported on a failure is 10000.
    step = kFirstDecodeStep;
    ProgramDecodeHooks hooks;
    DecodeSnapshot(FsuipcBlock.data(), TcasBlock.data(), CurrentSnapshot(), hooks, step);
  });
}

void RepeatPlacementIfDue(Long magneticVariation) {
  // The count stops at 6, so a connect repeats the placement once only.
  if (ConnectPollCount >= kPlacementRepeatPoll) return;
  ConnectPollCount = CheckedAdd<Integer>(ConnectPollCount, 1);
  // Only the call that raises the count to exactly 6 goes on.
  if (ConnectPollCount != kPlacementRepeatPoll) return;
  const form::CheckBox& box = form::frmMain().chkStartingPosition;
  // The box's value (0, 1 or 2 for grey) masked by its enabled state.
  const Integer enabledMask = box.Enabled() ? Integer{-1} : Integer{0};
  // A checked box (1) or a grey box (2) places the aircraft while the box is enabled. A disabled
  // box masks to 0 and places nothing.
  if ((box.Value() & enabledMask) != 0) CurrentPlacementService().SetInitialPosition(Narrow<Integer>(magneticVariation));
}

}  // namespace vantorra
