// The pre-flight briefing and the flight-time block in a whole poll: the briefing first, then
// the door, the Boeing 737's start checks and its system checks, in that order.
#include "check_cases.h"
#include "core/sim_clock.h"
#include "monitor/fs_polling.h"
#include "simlink/snapshot_identity.h"
#include "simlink/snapshot_state.h"

namespace vantorra {
namespace {

using testsupport::Boeing737Perhaps;
using testsupport::CheckTable;
using testsupport::PerhapsRequest;

// While an object of this class lives, the code under test sees a supported Boeing 737 with both
// flags set and not a Cessna 152. The constructor installs it and the destructor clears it again,
// and copying is deleted so that each install is paired with exactly one removal.
class Boeing737 final : public AircraftIdentity {
 public:
  Boeing737() { InstallAircraftIdentity(this); }
  ~Boeing737() override { InstallAircraftIdentity(nullptr); }
  Boeing737(const Boeing737&) = delete;
  Boeing737& operator=(const Boeing737&) = delete;
  bool IsSupportedCessna152(const SimSnapshot&) override { return false; }
  bool IsSupportedBoeing737(const SimSnapshot&) override { return true; }
  bool Boeing737FlagA() override { return true; }
  bool Boeing737FlagB() override { return true; }
};

using FlightTimeBlockOrder = CheckTable;

TEST_F(FlightTimeBlockOrder, BriefingThenDoorThenStartThenSystemChecks) {
  Boeing737 identity;
  StartFlightTimer(Flight().timers.FlightTimerStart, {100, 10, 0, 0});
  SetMode(Mode(true, false, false, false));
  SimSnapshot before = OnTheGround();
  before.ClockSecond = 27;
  before.GroundSpeed = 5;
  before.BatteryMaster = 1;
  before.FuelTotalPercent = 5;
  before.EngineCount = 2;
  before.EngineRunning1 = before.EngineRunning2 = True;
  before.FlapsAngle = 2000;
  // The two polls differ only in the open door and the first magneto, so the door check and the
  // start check see a change from the previous slot to the current one, while the fuel and system
  // checks see the same values in both.
  SimSnapshot s = before;
  s.DoorOpen = True;
  s.Magnetos1 = 1;
  PreviousSnapshot() = before;
  CurrentSnapshot() = s;
  ProgramPoll();

  // One request is expected from each stage, in the order the poll runs them: the briefing's fuel
  // call, the door, a start check and a system check.
  const std::vector<std::string> wanted = {
      Boeing737Perhaps("FuelOneOrBothTanksLow.wav", 66), PerhapsRequest("DoorIsOpenPanic.wav", 14),
      Boeing737Perhaps("CheckOilPressure.wav", 57), Boeing737Perhaps("PitotOn.wav", 91)};
  // This keeps only the wanted requests, in the order the poll made them, so other sounds in
  // between do not matter. A missing, repeated or reordered request makes the two vectors differ.
  std::vector<std::string> mine;
  for (const std::string& sound : Sounds())
    for (const std::string& w : wanted)
      if (sound == w) mine.push_back(sound);
  EXPECT_EQ(mine, wanted);
}

}  // namespace
}  // namespace vantorra
