#include "simlink/status_labels.h"

#include "form/main_form.h"
#include "core/format.h"
#include "core/trap.h"
#include "simlink/snapshot_state.h"
#include "simlink/track_points.h"

namespace vantorra {
std::string ClockLabelText(Integer hour, Integer minute, Integer second) {
  return Format(hour, "00") + ":" + Format(minute, "00") + ":" + Format(second, "00");
}

void UpdateStats(Long pollCount) {
  Trap("UpdateStats", [&] {
    const SimSnapshot& now = CurrentSnapshot();
    form::MainForm& form = form::frmMain();
    form.lblCurrentAircraft.SetCaption(now.AircraftTitle);
    form.lblFSUIPCStatus.SetCaption("OK");
    form.lblClock.SetCaption(ClockLabelText(now.ZuluHour, now.ZuluMinute, now.ClockSecond));
    RecordTrackPoint(pollCount, now.Longitude, now.Latitude);
  });
}

}  // namespace vantorra
