/*
 * Connects the main form's voice-command list, speech-settings button and speech control to the
 * handlers here. Picking a mode above off chooses a recognizer mode; when none can be chosen, the
 * user gets a message and the list falls back to off. Each final recognition result, unless the
 * mic key is required and not held, is looked up in a phrase table, and a matching phrase's code
 * is left in the flight state's voice group for the instructor to carry out later. The hot-key
 * table is filled from a fixed word list.
 */
#include "instructor/voice_commands.h"

#include <algorithm>
#include <utility>

#include "core/error_report.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/program_end.h"
#include "core/registry_value.h"
#include "core/text.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "monitor/seams.h"
#include "platform/dialogs.h"
#include "platform/speech_recognizer.h"

namespace vantorra::instructor {
namespace {

constexpr const char* kCrLf = "\r\n";
// Engine modes whose ApiType differs from this are passed over by SelectSpeechRecognizer.
constexpr int32_t kSapi5 = 1;

struct PhraseCode {
  const char* phrase;
  Integer code;
};

// "make runway file" is acknowledged and sets no code.
constexpr PhraseCode kPhraseCodes[] = {
    {"above ground level", 101},   {"be quiet please", 102},        {"traffic", 103},
    {"i l s", 104},                {"next way point", 106},         {"visibility and wind", 107},
    {"destination runway", 108},   {"ready for take off", 109},     {"flight plan remaining", 110},
    {"runway heading", 111},       {"flight time remaining", 112},  {"next flap speed", 113},
    {"nav one information", 114},  {"gear extension speed", 115},   {"sky condition", 116},
    {"let me fly by myself", 118}, {"i want your help", 119},       {"prepare for landing", 120},
    {"we are cruising", 121},      {"taxi ing out", 123},           {"destination airport data", 124},
    {"ground speed", 125},         {"can you hear me", 126},        {"executing go around", 127},
    {"birds ahead of us", 128},    {"display data", 6},             {"next flight mode", 7},
    {"previous flight mode", 8},   {"airmanship test", 9},          {"sir kit mode", 10},
    {"which check list", 11},      {"next check list", 12},         {"last check list", 117},
    {"taxi ing in", 122},
};

// Copied in this order into HotKeyTable entries 1 to 14, so kHotKeyWords[0] fills entry 1.
constexpr Long kHotKeyWords[kHotKeys] = {817, 818, 819, 820, 821, 836, 858, 856, 835, 800, 834, 846, 845, 53};

struct RecognizerKind {
  const char* prefix;  // of the mode's name, letter case as written
  const char* kind;
};
// A mode is taken when its name begins with one of these prefixes, and the kind returned is the
// row's second text.
constexpr RecognizerKind kRecognizerKinds[] = {
    {"Microsoft English Recognizer", "Microsoft English Recognizer"},
    {"Microsoft Speech Recognizer", "Microsoft Speech Recognizer"},
};

void Message(const std::string& text) {
  platform::CurrentDialogs().MessageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Information, "");
}

// Said when no recognizer can be chosen: on this system the recognizer is PocketSphinx with its
// US English model.
void NoRecognizerMessage() {
  Message("No speech recognizer or speech model was found, so voice commands are off." + std::string(kCrLf) +
          "Install the package pocketsphinx-en-us to use them.");
}

}  // namespace

HotKeyTableType& HotKeyTable() {
  static HotKeyTableType table{};
  return table;
}

void InitHotkeysQWE() {
  HotKeyTableType& table = HotKeyTable();
  // Every entry starts with Slot -1 and Pressed False, so calling this again resets the whole
  // table.
  for (int i = 1; i <= kHotKeys; ++i) table[i] = HotKey{kHotKeyWords[i - 1], 0, -1, False};
}

bool IsWindowsVistaOrLater() {
  const std::string version = RegistryText(
      GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentVersion"));
  // The IsNumeric guard makes missing or non-numeric version text answer false, for example "6.1"
  // gives true and "5.1" gives false.
  return IsNumeric(version) && Val(version) >= 6;
}

std::string SelectSpeechRecognizer() {
  auto& listen = form::frmMain().EasyListen;
  std::string kind;
  // Every mode is scanned, so a later matching mode's SetCurrEngineMode replaces an earlier one;
  // the break only leaves the prefix loop.
  for (const platform::SpeechEngineMode& mode : listen.EngineModes()) {
    if (mode.ApiType != kSapi5) continue;
    for (const RecognizerKind& candidate : kRecognizerKinds) {
      // rfind with position 0 tests for a prefix, with letter case compared exactly.
      if (mode.ModeName.rfind(candidate.prefix, 0) != 0) continue;
      listen.SetCurrEngineMode(mode.ModeGUID);
      kind = candidate.kind;
      break;
    }
  }
  return kind;
}

void VistaSpeechError(const std::string& text) { ReportError(text + kCrLf + "Location: VistaSpeechError"); }

Integer VoiceCommandCode(const std::string& phrase) {
  // For example "  Traffic " becomes "traffic" and finds code 103.
  const std::string wanted = LCase(Trim(phrase));
  const auto row = std::find_if(std::begin(kPhraseCodes), std::end(kPhraseCodes),
                                [&](const PhraseCode& p) { return wanted == p.phrase; });
  // An unknown phrase and "make runway file" both give 0.
  return row == std::end(kPhraseCodes) ? 0 : row->code;
}

void lstVoiceCommand_Click() {
  auto& list = form::frmMain().lstVoiceCommand;
  try {
    // Off needs no recognizer, and an index below off, meaning nothing selected, also returns
    // here.
    if (list.ListIndex() <= kVoiceOff) return;
    if (SelectSpeechRecognizer().empty()) {
      NoRecognizerMessage();
      list.SetListIndex(kVoiceOff);
    }
  } catch (const std::exception&) {
    // The fault's number and description make up the report, and EndProgram follows, so any
    // failure while choosing a recognizer closes the program.
    const RuntimeFault fault = FaultOf(std::current_exception());
    VistaSpeechError("Error: " + std::to_string(fault.number) + " - " + fault.description);
    EndProgram();
  }
}

void cmdShowSpeechSettings_Click() {
  auto& recognizer = platform::CurrentSpeechRecognizer();
  // An empty mode list counts as no recognizer, the same case that turns the list back to off in
  // lstVoiceCommand_Click.
  if (recognizer.EngineModes().empty()) {
    NoRecognizerMessage();
    return;
  }
  Message("Speech recognizer: " + recognizer.DisplayName() + kCrLf + "Speech model folder: " + recognizer.ModelFolder());
}

void OnRecognitionFinalResult(const std::string& phrase) {
  auto& voice = flight::Flight().voice;
  // In the mic-key mode a phrase heard while MicOn is false is dropped without acknowledgement; in
  // the other modes every phrase is accepted.
  if (form::frmMain().lstVoiceCommand.ListIndex() == kVoiceWithMicKey && !IsTrue(voice.MicOn)) return;
  // The acknowledgement comes before the lookup, so an unknown phrase is also answered "Roger...".
  // Its code 0 leaves any earlier pending code in place.
  CurrentSoundRequests().DisplayOnlyThisTextFSMessage("Roger...", 2);
  const Integer code = VoiceCommandCode(phrase);
  if (code != 0) voice.VoiceCommand = code;
}

void ConnectVoiceCommandHandlers(form::MainForm& form) {
  form.lstVoiceCommand.OnClick.Connect(lstVoiceCommand_Click);
  form.cmdShowSpeechSettings.OnClick.Connect(cmdShowSpeechSettings_Click);
  form.EasyListen.ConnectRecognitionFinalResult(OnRecognitionFinalResult);
}

}  // namespace vantorra::instructor
