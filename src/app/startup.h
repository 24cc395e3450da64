#pragma once
// The program's entry and exit: Main, the main window's Load and Unload handling, the copy of
// the link module into the older simulators, and the rest of the start that the first tick of
// the sound timer does once the window is up.
#include <string>

namespace vantorra::form {
class MainForm;
}

namespace vantorra::app {

// Sets the title, clears the link state and tries the link; the window's Load runs inside, at
// the link start-up's first use of the window. The caller then shows the window.
void Main();

// The Load handler: the whole start-up sequence, in order.
void FormLoad();
// Copies fsuipc.dll from the program folder into the FS2002 and FS2004 "modules" folders that
// lack it. A failed copy shows which folders failed; false then (start-up goes on all the same).
bool InstallFSUIPCModule();
// The Unload handler: saves settings.ini once the Load has read it (not in a second instance,
// nor over a settings.ini that could not be read) and closes the link.
void FormUnload();
// A tick of sound timer 0: its first tick after the Load has finished does the rest of the
// start (runway data, start-up scenario, tip of the day).
void SoundTimer0_Timer();
// Whether the Load handler has run to its end.
bool LoadFinished();

// The program's end on a stop signal, wherever it waits: StopInOrder, the end hooks (the link's
// region removed), then the process ends with status 0.
[[noreturn]] void EndOnStopSignal(form::MainForm& form);
// The stop's own work: the settings saved once (when the Load has read them: saving otherwise
// would replace the user's settings by the defaults) and the link closed. A box that says the
// settings were not saved is the only window it opens, and it does not hold the end up: it is
// written on stderr as well and closes by itself, or at once on a second stop signal
// (platform::CurrentDialogs). From the stop request on, the window's timers and user actions run
// nothing (view::RunUserAction), the sound timer's first tick included, and no other box opens.
void StopInOrder(form::MainForm& form);

// Where the program's first-start files come from (set before Main).
void SetDataFolder(const std::string& folder);

// Connects every handler of the main window's start-up, session control and settings to
// frmMain(); call once on a freshly installed form, before its first use.
void WireMainWindow();

// Forgets that the Load ran and that the first tick happened (for a new form in tests).
void ResetStartupState();

}  // namespace vantorra::app
