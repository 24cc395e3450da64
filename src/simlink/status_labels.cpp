#include "simlink/status_labels.h"

#include "app/form/main_form.h"
#include "core/format.h"
#include "core/trap.h"
#include "simlink/snapshot_state.h"
#include "simlink/status_poll_count.h"
#include "simlink/track_points.h"

namespace vantorra {
std::string ClockLabelText(Integer hour, Integer minute, Integer second) {
  return Format(hour, "00") + ":" + Format(minute, "00") + ":" + Format(second, "00");
}

void UpdateStats() {
  Trap("UpdateStats", [] {
    const SimSnapshot& now = CurrentSnapshot();
    form::MainForm& form = form::frmMain();
    form.lblCurrentAircraft.SetCaption(now.AircraftTitle);
    form.lblFSUIPCStatus.SetCaption("OK");
    form.lblClock.SetCaption(ClockLabelText(now.ZuluHour, now.ZuluMinute, now.ClockSecond));
    RecordTrackPoint(PollCount, now.Longitude, now.Latitude);
  });
}

}  // namespace vantorra
