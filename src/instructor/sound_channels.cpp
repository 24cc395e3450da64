/*
 * Plays the instructor's queued WAV files. On each sound timer tick one channel steps: when its
 * player is idle, the last play has ended and entries are waiting, it takes the entry at
 * ReadIndex. The entry is dropped if it is stale or muted; otherwise it is played (or a silence
 * file when the file is missing) and its caption is added to the running caption text. The
 * player's play-done event sets PlayDone again, which lets the next tick go on. InitSound must run
 * before the timers, and ConnectSoundHandlers wires the play-done events and the sound card frame,
 * whose saved choice lives in SoundCard.dat.
 */
#include "instructor/sound_channels.h"

#include <cstdint>
#include <string>

#include "core/captions.h"
#include "core/display_messages.h"
#include "core/error_report.h"
#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/program_end.h"
#include "core/text.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "form/main_form.h"

namespace vantorra::instructor {
namespace {

// When ReadIndex reaches this value it returns to 0, so entries 0 to 19 are read as a ring.
constexpr int kReadWrap = 20;
// The two colours the help button swaps between on each tick of timer 0.
constexpr Long kLightGrey = 0xC0C0C0;
constexpr Long kButtonFace = static_cast<Long>(0x8000000Fu);
constexpr size_t kCaptionLength = 150;
constexpr const char* kSoundCardFile = "SoundCard.dat";

struct VolumeStep {
  Integer selection;
  float decibels;
};
// Maps the instructor volume selection to a gain in dB. Selection -999 gives -30000 dB, so the
// captions-only setting plays in silence. A selection not in the table leaves 0 dB.
constexpr VolumeStep kVolumeSteps[] = {{0, -10}, {1, -5}, {2, 0}, {3, 3}, {4, 6}, {-999, -30000}};

// Stale when the entry's lifetime is at least one poll and more polls than that have passed since
// it was written. For example, with Stamp 100 and Lifetime 5, poll 105 still plays and poll 106
// drops it. The sum is done in int64_t so that Stamp + Lifetime cannot overflow Long.
bool Stale(const SoundQueueEntry& entry) {
  return entry.Lifetime >= 1 && int64_t{flight::Flight().monitor.PollCount} > int64_t{entry.Stamp} + entry.Lifetime;
}

// Muted when the pilot asked for quiet, or when sound is disabled and captions are off. With
// captions on, a disabled sound still plays, so its caption is still produced.
bool Muted() {
  const auto& f = form::frmMain();
  return IsTrue(Playback().QuietFlag) || (f.chkDisableSound.Checked() && !f.chkCaptions.Checked());
}

// The captions dictionary's key of a played file: its name, with the Boeing 737 or Cessna 152
// voice sub-folder in front.
std::string CaptionKey(const std::string& path) {
  // Tests on the upper-case path with backslashes, so forward slashes and any letter case still
  // match the folder names.
  const std::string folders = Replace(UCase(path), "/", "\\");
  std::string key = UCase(GetFileName(path));
  if (folders.find("\\B737\\") != std::string::npos) key = "B737\\" + key;
  if (folders.find("\\C152\\") != std::string::npos) key = "C152\\" + key;
  return key;
}

void KeepCaption(const SoundChannel& channel, const SoundQueueEntry& entry) {
  const std::string key = CaptionKey(entry.Path);
  std::string caption = Captions.Exists(key) ? Captions.Item(key) : std::string();
  // Pieces queued in the same poll share a stamp and run on together; a new stamp starts with five
  // spaces to set the new utterance apart.
  if (entry.Stamp != channel.LastCaptionStamp) caption = "     " + caption;
  std::string& text = flight::Flight().throttle.CaptionText;
  // Keeps only the last 150 characters. For example, 148 characters of old text, plus a space and
  // a 10-character caption, gives 159, so the first 9 are dropped.
  text = Trim(Right(text + " " + caption, static_cast<long long>(kCaptionLength)));
  DisplayFSMessage("-caption-mode-", 15);
}

void ChannelStep(int index) {
  auto& f = form::frmMain();
  SoundChannel& channel = Playback().SoundQueue.at(static_cast<size_t>(index));
  form::AudioPlayer& player = f.WaveEx(index);
  // Waits until the player has stopped, the previous play has reported done and at least one entry
  // is queued.
  if (player.IsPlaying() || !IsTrue(channel.PlayDone) || channel.Count <= 0) return;

  // The entry is used up even when it is skipped below, so stale or muted entries drain at one per
  // tick.
  channel.Count = static_cast<Integer>(channel.Count - 1);
  const SoundQueueEntry entry = channel.Entries.at(static_cast<size_t>(channel.ReadIndex));
  if (!Stale(entry) && !Muted()) {
    // The flag falls before the file is handed over, so a player that reports its end at once
    // does not leave the channel waiting for an end that already came.
    const std::string silence = ProgramFolder + "Sound\\FSSilence.wav";
    if (FileExists(entry.Path)) {
      channel.PlayDone = False;
      player.Play(entry.Path);
      if (f.chkCaptions.Checked()) KeepCaption(channel, entry);
      channel.LastCaptionStamp = entry.Stamp;
    } else if (FileExists(silence)) {
      channel.PlayDone = False;
      player.Play(silence);
    }
  }
  channel.ReadIndex = static_cast<Integer>(channel.ReadIndex + 1);
  if (channel.ReadIndex == kReadWrap) channel.ReadIndex = 0;
}

void BlinkHelpButton() {
  auto& help = form::frmMain().cmdSimHelp;
  if (!help.Visible()) return;
  help.SetBackColor(help.BackColor() == kLightGrey ? kButtonFace : kLightGrey);
}

[[noreturn]] void ReportSoundFailure(std::string_view location) {
  const RuntimeFault fault = FaultOf(std::current_exception());
  std::string text = ErrorText(fault.number, fault.description, location);
  // A ComponentFailed fault gets a hint about the sound card setting put in front of the report.
  if (fault.number == fault::ComponentFailed)
    text = "*** This error can occur when the default sound card has been changed (in the Settings tab) ***\r\n\r\n" + text;
  ReportError(text);
  EndProgram();
}

// Only std::exception is caught; it is reported under `location` and the program ends. Other
// thrown types pass through.
template <class Body>
void TrapSound(std::string_view location, Body&& body) {
  try {
    body();
  } catch (const std::exception&) {
    ReportSoundFailure(location);
  }
}

// The device saved by the Save button, chosen again when it is still there.
void ChooseSavedSoundCard() {
  const std::string file = ProgramFolder + kSoundCardFile;
  if (!FileExists(file)) return;
  const auto text = ReadFileOrTell(file, "The sound card saved there was not chosen.");
  if (!text) return;
  const std::string saved = Trim(*text);
  if (!IsNumeric(saved)) return;
  const double index = Val(saved);
  auto& f = form::frmMain();
  // Accepts only a whole number below the current device count. A saved -1, or an index beyond the
  // devices now present, leaves the current option as it is.
  if (index < 0 || index != static_cast<Long>(index) || index >= f.WaveEx(0).WaveOutNumDevs()) return;
  f.optSpecifySoundCard.SetValue(true);
  f.lstSoundCard.SetListIndex(static_cast<int>(index));
}

void DefaultSound_Click() {
  auto& f = form::frmMain();
  // Player 0 goes back to device -1 and the device list is locked.
  f.WaveEx(0).SetWaveOutDeviceID(-1);
  f.lstSoundCard.SetEnabled(false);
}

void SpecifySoundCard_Click() {
  auto& f = form::frmMain();
  f.lstSoundCard.Clear();
  const Long count = f.WaveEx(0).WaveOutNumDevs();
  // Each list position equals its device number, which SoundCard_Click relies on.
  for (Long k = 0; k < count; ++k) f.lstSoundCard.AddItem(f.WaveEx(0).WaveOutGetDeviceName(k));
  f.lstSoundCard.SetEnabled(true);
}

void SoundCard_Click() {
  auto& f = form::frmMain();
  // A ListIndex of -1 means nothing is selected, and the click then changes nothing.
  if (f.lstSoundCard.ListIndex() >= 0) f.WaveEx(0).SetWaveOutDeviceID(f.lstSoundCard.ListIndex());
}

void SaveSoundCard_Click() {
  auto& f = form::frmMain();
  // The default option saves -1, which ChooseSavedSoundCard does not act on at the next start.
  const std::string choice = f.optDefaultSound.Value() ? "-1" : std::to_string(f.lstSoundCard.ListIndex());
  WriteFileOrTell(ProgramFolder + kSoundCardFile, choice, "The sound card choice was not saved.");
}

}  // namespace

SoundPlayback& Playback() {
  // A function-local static, built on first use and shared by every caller.
  static SoundPlayback playback;
  return playback;
}

void InitSound() {
  TrapSound("InitSound", [] {
    // Only channels 0 and 1 are reset. Count 0 makes each one empty, and PlayDone True lets the
    // first queued entry start on the next tick.
    for (int i : {0, 1}) {
      SoundChannel& channel = Playback().SoundQueue.at(static_cast<size_t>(i));
      channel.ReadIndex = 0;
      channel.WriteIndex = -1;
      channel.Count = 0;
      channel.PlayDone = True;
    }
    ChooseSavedSoundCard();
  });
}

void TrapSoundTimer(const std::function<void()>& body) { TrapSound("SoundTimer::Timer", body); }

void SoundChannelTick(int index) {
  ChannelStep(index);
  // Only timer 0 blinks the help button, so it changes once per tick of that timer.
  if (index == 0) BlinkHelpButton();
}

void PlayDoneOf(int index) { Playback().SoundQueue.at(static_cast<size_t>(index)).PlayDone = True; }

void SetInstructorVolume(Integer selection) {
  float decibels = 0;
  for (const VolumeStep& step : kVolumeSteps) {
    if (step.selection == selection) decibels = step.decibels;
  }
  form::frmMain().WaveEx(0).SetAmplification(decibels);
}

void ConnectSoundHandlers(form::MainForm& f) {
  // Each lambda captures its own index, so player i's event marks channel i as done.
  for (int i : {0, 1}) f.WaveEx(i).OnPlayDone.Connect([i] { PlayDoneOf(i); });
  f.optDefaultSound.OnClick.Connect(DefaultSound_Click);
  f.optSpecifySoundCard.OnClick.Connect(SpecifySoundCard_Click);
  f.lstSoundCard.OnClick.Connect(SoundCard_Click);
  f.cmdSaveSoundCard.OnClick.Connect(SaveSoundCard_Click);
}

}  // namespace vantorra::instructor
