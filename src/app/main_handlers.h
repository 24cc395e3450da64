#pragma once
// Small handlers of the main window: the instructor list, the failure options and their slider
// label, the help button for a missing simulator and the maker's web link.
#include <string>

namespace vantorra::app {

// Adds the sub-folders of the program's Sound folder to lstInstructor, in the order listed.
void FillInstructorList();
// Selects the first instructor entry equal to name (case counts); no entry: nothing changes.
void FindAndSetInstructor(const std::string& name);
// Enables the loose-wire box, the reliability labels and the slider while random failures are
// on (a greyed box counts as on).
void WantRandomFailures_Click();

// The web page the credits link opens.
std::string HomePageAddress();

// Connects the handlers above to their controls of frmMain().
void ConnectMainHandlers();

}  // namespace vantorra::app
