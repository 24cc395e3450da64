#pragma once
// Voice commands: choosing the speech recognizer when the user picks a voice-command mode,
// turning each phrase heard into the pending command code, the speech-settings message, and the
// hot-key table filled at start.
#include <array>
#include <string>

#include "core/types.h"

namespace vantorra::form {
class MainForm;
}

namespace vantorra::instructor {

// lstVoiceCommand's list indexes.
inline constexpr int kVoiceOff = 0;
inline constexpr int kVoiceWithMicKey = 1;
inline constexpr int kVoiceAlways = 2;

struct HotKey {
  Long KeyWord = 0;  // key code in the low byte, modifier combination in the next
  Long Unused = 0;
  Integer Slot = -1;
  Integer Pressed = False;
};
inline constexpr int kHotKeys = 14;
// Entries 1 to 14 (entry 0 is not used).
using HotKeyTableType = std::array<HotKey, kHotKeys + 1>;
HotKeyTableType& HotKeyTable();
void InitHotkeysQWE();

// The registry's Windows version is a number of at least 6.
bool IsWindowsVistaOrLater();
// Chooses the recognizer mode (the last matching one) and returns its kind, "" when none.
std::string SelectSpeechRecognizer();
// A trapped failure of the mode list's handler: reported, then the program ends.
void VistaSpeechError(const std::string& text);
// The code of a phrase (trimmed, lower case), or 0 for a phrase that sets none.
Integer VoiceCommandCode(const std::string& phrase);

// The handlers of lstVoiceCommand, cmdShowSpeechSettings and the speech control.
void lstVoiceCommand_Click();
void cmdShowSpeechSettings_Click();
void OnRecognitionFinalResult(const std::string& phrase);
void ConnectVoiceCommandHandlers(form::MainForm& form);

}  // namespace vantorra::instructor
