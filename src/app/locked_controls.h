#pragma once
// The groups of controls a monitored session locks: enabled again when it ends.

namespace vantorra::app {

// The pilot page's settings, the scenario buttons and the automatic radio boxes. Values stay.
void EnablePilotControls(bool enable);
// The aircraft page's data frames, boxes and labels and its save button.
void EnableAircraftDataControls(bool enable);
// The log-book viewer buttons beside the scenario: the flight log and log book are being written.
void EnableLogBookViewers(bool enable);

}  // namespace vantorra::app
