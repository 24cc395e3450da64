#include "simlink/status_labels.h"

#include "app/form/main_form.h"
#include "core/trap.h"
#include "simlink/snapshot_state.h"
#include "simlink/status_poll_count.h"
#include "simlink/track_points.h"

namespace vantorra {
namespace {

std::string TwoDigits(Integer value) {
  const int number = value;
  const std::string digits = std::to_string(number < 0 ? -number : number);
  return (number < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

}  // namespace

std::string ClockLabelText(Integer hour, Integer minute, Integer second) {
  return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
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
