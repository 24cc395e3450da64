#pragma once
// The instructor's sound channels: queues of WAV entries, each served by its own sound timer
// and audio player of the main window; the captions of what was played; the volume and the
// output device of the first player.
#include <array>
#include <functional>
#include <string>

#include "core/types.h"

namespace vantorra::form {
class MainForm;
}

namespace vantorra::instructor {

constexpr int kQueueEntries = 21;  // the reader wraps after entry 19; entry 20 is never read
constexpr int kSoundChannels = 3;  // channel 2 is never used

struct SoundQueueEntry {
  std::string Path;
  Long Stamp = 0;     // the poll count when the entry was written
  Long Lifetime = 0;  // polls; below 1 never stale
};

struct SoundChannel {
  std::array<SoundQueueEntry, kQueueEntries> Entries{};
  Integer ReadIndex = 0;
  Integer WriteIndex = -1;
  Integer Count = 0;
  Boolean PlayDone = True;
  Long LastCaptionStamp = 0;
};

struct SoundPlayback {
  std::array<SoundChannel, kSoundChannels> SoundQueue{};
  // The pilot asked the instructor to be quiet.
  Boolean QuietFlag = False;
};

SoundPlayback& Playback();

// Channels 0 and 1 empty and ready to play; the saved output device chosen again.
void InitSound();
// One tick of SoundTimer(index): the channel step, and on timer 0 the blinking help button.
void SoundChannelTick(int index);
// The player of channel `index` has finished.
void PlayDoneOf(int index);
// Runs a sound timer's body: a failure is reported under "SoundTimer::Timer" (with a hint when
// the output device failed) and ends the program.
void TrapSoundTimer(const std::function<void()>& body);
// The first player's gain by InstructorVolume's index: 0..4, or -999 for captions only.
void SetInstructorVolume(Integer selection);
// The sound card frame's handlers and the players' play-done events.
void ConnectSoundHandlers(form::MainForm& form);

}  // namespace vantorra::instructor
