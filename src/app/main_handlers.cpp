/*
 * Handlers for the main window's smaller controls, all bound by ConnectMainHandlers. They read and
 * write frmMain() directly, so the form must be installed before wiring. A click on the instructor
 * list copies its text into InstructorFolder.
 */
#include "app/main_handlers.h"

#include "form/main_form.h"
#include "app/log_book_opener.h"
#include "form/main_globals.h"
#include "app/neighbour_services.h"
#include "core/launch_application.h"
#include "core/web_address.h"
#include "evaluation/track_upload.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/trap.h"

namespace vantorra::app {

using form::frmMain;

void FillInstructorList() {
  const auto folders = GetSubFolders(ProgramFolder + "Sound");
  // Starts at index 1, so the first folder GetSubFolders returns is never listed; with one folder
  // or none, nothing is added.
  for (size_t i = 1; i < folders.size(); ++i) frmMain().lstInstructor.AddItem(folders[i]);
}

void FindAndSetInstructor(const std::string& name) {
  Trap("FindAndSetInstructor", [&] {
    auto& list = frmMain().lstInstructor;
    for (int i = 0; i < list.ListCount(); ++i) {
      if (list.List(i) == name) {
        list.SetListIndex(i);
        // This return leaves only the lambda, which ends the search at the first match; a later
        // duplicate entry is never selected.
        return;
      }
    }
  });
}

void WantRandomFailures_Click() {
  auto& f = frmMain();
  // Any nonzero value counts as on, and that includes a greyed box.
  const bool on = f.WantRandomFailures.Value() != 0;
  form::Control* const controls[] = {&f.WantLooseWireFailures, &f.lblReliability, &f.FailureSlider,
                                     &f.lblReliabilityValue};
  for (auto* control : controls) control->SetEnabled(on);
}

std::string HomePageAddress() {
  return WebServiceUrl() + "index.asp?utm_source=vantorra&utm_medium=app&utm_campaign=websitelink";
}

void ConnectMainHandlers() {
  auto& f = frmMain();
  f.lstInstructor.OnClick.Connect([] { InstructorFolder = frmMain().lstInstructor.Text(); });
  f.WantRandomFailures.OnClick.Connect(WantRandomFailures_Click);
  // It is also set as the form's WantRandomFailures_Click operation, so the enabling can be
  // applied without a click event.
  f.WantRandomFailures_Click.Set(WantRandomFailures_Click);
  f.FindAndSetInstructor.Set(FindAndSetInstructor);
  f.FailureSlider.OnChange.Connect(
      [] { frmMain().lblReliabilityValue.SetCaption(std::to_string(frmMain().FailureSlider.Value())); });
  f.cmdSimHelp.OnClick.Connect([] { Pages().ShowSimHelp(); });
  f.HyperLink.OnClick.Connect([] { LaunchApplication(HomePageAddress()); });
  f.cmdTraditionalLog.OnClick.Connect(cmdTraditionalLog_Click);
  f.cmdCareerAnalyzer.OnClick.Connect(cmdCareerAnalyzer_Click);
  f.cmdBriefing.OnClick.Connect(cmdBriefing_Click);
  f.cmdViewLogBook.OnClick.Connect(cmdViewLogBook_Click);
  // Each lambda captures its own copy of i, so button 1 always passes 1 after the loop has ended.
  for (int i = 0; i <= 1; ++i)
    f.cmdViewFlightRoute(i).OnClick.Connect([i] { cmdViewFlightRoute_Click(static_cast<Integer>(i)); });
}

}  // namespace vantorra::app
