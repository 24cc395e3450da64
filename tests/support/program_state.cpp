/*
 * Puts the program's shared state back to its starting values, so that one test leaves nothing
 * behind for the next.
 */
#include "support/program_state.h"

#include "core/captions.h"
#include "core/globals.h"
#include "flight/flight_state.h"
#include "form/aircraft_values.h"
#include "form/main_globals.h"
#include "simlink/poll_image.h"
#include "simlink/sim_link.h"
#include "simlink/snapshot_state.h"

namespace vantorra::testsupport {

void ResetProgramState() {
  flight::ResetAtStart(flight::Flight());
  CurrentAircraftFigures = AircraftFigures{};
  Snapshots = {};
  CurrentSlot = 0;
  // The current and previous snapshot slots start out distinct, at 0 and 1.
  PreviousSlot = 1;
  ConnectPollCount = 0;
  FsuipcBlock.fill(0);
  TcasBlock.fill(0);
  // Only the open flag is cleared here; nothing is closed.
  LinkState().Open = False;
  ProgramFolder.clear();
  DecimalSeparator = ".";
  Captions.Clear();
  AutoLoadScenarioFileName.clear();
  InstructorFolder.clear();
  DialogArgument.clear();
  DialogFileName.clear();
  StartupTipDone = False;
  DuplicateInstance = False;
  SettingsPilotFile.clear();
}

}  // namespace vantorra::testsupport
