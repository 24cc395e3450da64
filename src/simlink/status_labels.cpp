/*
 * Writes the aircraft title, an "OK" link status and the clock to the main window's labels. Any
 * failure goes through Trap.
 */
#include "simlink/status_labels.h"

#include "form/main_form.h"
#include "core/format.h"
#include "core/trap.h"

namespace vantorra {
std::string ClockLabelText(Integer hour, Integer minute, Integer second) {
  // The "00" format pads to two digits, so 7, 3 and 9 give "07:03:09".
  return Format(hour, "00") + ":" + Format(minute, "00") + ":" + Format(second, "00");
}

void UpdateStats(const SimSnapshot& now) {
  Trap("UpdateStats", [&] {
    form::MainForm& form = form::frmMain();
    form.lblCurrentAircraft.SetCaption(now.AircraftTitle);
    form.lblFSUIPCStatus.SetCaption("OK");
    form.lblClock.SetCaption(ClockLabelText(now.ZuluHour, now.ZuluMinute, now.ClockSecond));
  });
}

}  // namespace vantorra
