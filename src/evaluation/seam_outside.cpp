/*
 * Implements the evaluation's outside interface by forwarding. Sound requests and instructor calls
 * go to whichever seam CurrentSoundRequests or CurrentInstructorCalls returns at that moment.
 * Clearing the flight plan and ending the session act on the main window's controls.
 */
#include "evaluation/seam_outside.h"

#include "form/main_form.h"
#include "monitor/seams.h"
#include "platform/dialogs.h"

namespace vantorra {

void SeamOutside::PlayAlways(const std::string& wav) { CurrentSoundRequests().PlayAlways(wav); }

void SeamOutside::PlayAndPurge(const std::string& wav, Long id, Long interval) {
  CurrentSoundRequests().PlayAndPurge(wav, id, interval);
}

void SeamOutside::SpeakThisNumberAlways(double number) { CurrentSoundRequests().SpeakThisNumberAlways(number); }

void SeamOutside::PlayStringPhoneticallyAlways(const std::string& text) {
  CurrentSoundRequests().PlayStringPhoneticallyAlways(text);
}

double SeamOutside::CrossTrackDistance(double lat1, double lon1, double lat2, double lon2, double course) {
  return CurrentInstructorCalls().CrossTrackDistance(lat1, lon1, lat2, lon2, course);
}

void SeamOutside::CheckLocation(double longitude, double latitude, bool landed) {
  CurrentInstructorCalls().CheckLocation(longitude, latitude, landed);
}

void SeamOutside::ClearFlightPlan() { form::frmMain().cmdClearFlightPlan.Click(); }

void SeamOutside::EndSession(const std::string& reason) {
  auto& f = form::frmMain();
  // The connect button is clicked only while its caption reads something other than "Connect". The
  // reason box follows in either case, with one OK button and an empty title.
  if (f.cmdConnect.Caption() != "Connect") f.cmdConnect.Click();
  platform::CurrentDialogs().MessageBox(reason, platform::MsgButtons::Ok, platform::MsgIcon::None, "");
}

}  // namespace vantorra
