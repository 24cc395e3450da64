/*
 * Enables or disables three fixed groups of main-window controls as a whole. The groups are the
 * pilot, instructor and monitoring settings, the aircraft data page with its flap boxes, and the
 * log-book viewers. Each function gives every control in its group the same state. A caller
 * therefore locks or unlocks a group with one call and cannot leave part of it editable.
 */
#include "app/locked_controls.h"

#include <vector>

#include "form/main_form.h"

namespace vantorra::app {

using form::Control;
using form::frmMain;

void EnablePilotControls(bool enable) {
  auto& f = frmMain();
  Control* const controls[] = {&f.lblPilotName,        &f.txtPilotName,
                               &f.cmdSelectPilotImage, &f.cmdNewPilot,
                               &f.cmdSavePilot,        &f.cmdLoadPilot,
                               &f.WantTaxiInWindAdvice, &f.MonitorUseOfLights,
                               &f.lblInstructor(0),    &f.lstInstructor,
                               &f.cmdListenToInstructor, &f.chkDisableSound,
                               &f.chkBackgroundSounds, &f.chkCaptions,
                               &f.MonGT,               &f.MonAT,
                               &f.AdviceWP,            &f.AdviceVORNDB,
                               &f.AutoTuneILS,         &f.AutoTuneATIS,
                               &f.AutoSetNav1OBS,      &f.HaveYokePressure,
                               &f.chkRudderController, &f.optBasicLog,
                               &f.optDetailedLog,      &f.chkInstructorNoticesFailures,
                               &f.AutoDetectModeCruise, &f.AutoDetectModeLanding,
                               &f.WantRandomFailures,  &f.WantLooseWireFailures,
                               &f.FailureSlider};
  for (auto* control : controls) control->SetEnabled(enable);
}

void EnableAircraftDataControls(bool enable) {
  auto& f = frmMain();
  // A vector is used here because the flap-notch controls are appended after the fixed ones.
  std::vector<Control*> controls = {&f.MiscData,           &f.IASData,          &f.FlapFrame,
                                    &f.chkRetractableGear, &f.chkMixtureControl, &f.chkSpoilers,
                                    &f.chkFloatPlane,      &f.chkFlapsDownDuringTaxi, &f.txtIASStallCruise,
                                    &f.txtIASStallLanding, &f.txtIASSlowDown,   &f.txtMaxGearExtension,
                                    &f.lblFlapPosition,    &f.lblFlapSpeeds,    &f.cmdWriteINI};
  // i runs from 0 to 8, covering the nine flap notches. Each notch has a position box, a speed box
  // and a label. These are the same boxes SetupAircraftValues reads as notches 1 to 9.
  for (int i = 0; i <= 8; ++i) {
    controls.push_back(&f.txtFlapPos(i));
    controls.push_back(&f.txtFlapSpeed(i));
    controls.push_back(&f.lblFlapSettings(i));
  }
  for (auto* control : controls) control->SetEnabled(enable);
}

void EnableLogBookViewers(bool enable) {
  auto& f = frmMain();
  // The four viewers are switched together, with nothing else in this group.
  for (auto* viewer : {&f.cmdTraditionalLog, &f.cmdCareerAnalyzer, &f.cmdBriefing, &f.cmdViewLogBook})
    viewer->SetEnabled(enable);
}

}  // namespace vantorra::app
