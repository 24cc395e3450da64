/*
 * Turns the instructor's sound front-end calls into PlaySound requests. PlayPerhaps and
 * PlayAndPurge first consult a per-message throttle keyed by id, while the "Always" forms skip it.
 * Every accepted request is added to the request log. The display calls only narrow their seconds
 * to Integer and forward to the shared display functions.
 */
#include "instructor/sound_requests.h"

#include <cstdint>

#include "core/display_messages.h"
#include "core/globals.h"
#include "core/request_log.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "form/main_globals.h"
#include "instructor/spoken_numbers.h"

namespace vantorra::instructor {
namespace {

// Kind values for ordinary and purging requests, and the fixed priority given to unconditional
// requests.
constexpr Long kOrdinary = 100;
constexpr Long kPurging = 200;
constexpr Long kAlwaysPriority = 120;

// The message's throttle entry: accepted when it last played more than `interval` polls ago.
bool Accept(Long id, Long interval) {
  // An id outside the throttle table raises the same error as a bad array subscript.
  if (id < 0 || id >= flight::kMessageIds) RaiseSubscriptOutOfRange();
  flight::FlightState& state = flight::Flight();
  Long& last = state.throttle.LastPlayed[static_cast<size_t>(id)];
  const Long pollCount = state.monitor.PollCount;
  // Accepts only when the last play is strictly more than `interval` polls back. For example, with
  // last 40 and interval 30, poll 70 is refused and poll 71 is accepted. int64_t keeps pollCount -
  // interval from overflowing.
  if (!(int64_t{last} < int64_t{pollCount} - interval)) return false;
  // The poll is recorded only on acceptance, so a refused call does not restart the interval.
  last = pollCount;
  return true;
}

Integer Seconds(Long seconds) { return static_cast<Integer>(seconds); }

}  // namespace

// The fourth argument is not used.
void PlaySound(const std::string& wavPath, Long kind, Long priority, Long) {
  Trap("PlaySound", [&] { Requests().Add({.call = "PlaySound", .subject = wavPath, .kind = kind, .priority = priority}); });
}

std::string VoicePath(const std::string& wav) { return ProgramFolder + "Sound\\" + InstructorFolder + "\\" + wav; }
std::string SoundRootPath(const std::string& wav) { return ProgramFolder + "Sound\\" + wav; }

void InstructorSoundRequests::PlayPerhaps(const std::string& wav, Long id, Long interval, Long priority) {
  Trap("PlayPerhaps", [&] {
    if (Accept(id, interval)) PlaySound(VoicePath(wav), kOrdinary, priority, 0);
  });
}

void InstructorSoundRequests::PlayAndPurge(const std::string& wav, Long id, Long interval) {
  Trap("PlayAndPurge", [&] {
    if (Accept(id, interval)) PlaySound(VoicePath(wav), kPurging, 0, 0);
  });
}

void InstructorSoundRequests::PlayAlways(const std::string& wav) {
  Trap("PlayAlways", [&] { PlaySound(VoicePath(wav), kOrdinary, kAlwaysPriority, 0); });
}

void InstructorSoundRequests::PlayAlwaysSoundRoot(const std::string& wav) {
  // A failure here is reported under the same name as PlayAlways.
  Trap("PlayAlways", [&] { PlaySound(SoundRootPath(wav), kOrdinary, kAlwaysPriority, 0); });
}

// The number's pieces are requested through the front ends installed, as every other request.
void InstructorSoundRequests::SpeakThisNumberAlways(double number) {
  instructor::SpeakThisNumberAlways(CurrentSoundRequests(), number);
}

void InstructorSoundRequests::PlayStringPhoneticallyAlways(const std::string& text) {
  Trap("PlayStringPhoneticallyAlways", [&] {
    // Each character becomes its own file. For example, "27L" asks for 2.wav, 7.wav and L.wav,
    // each at priority 120.
    for (char c : text) PlaySound(VoicePath(std::string(1, c) + ".wav"), kOrdinary, kAlwaysPriority, 0);
  });
}

bool InstructorSoundRequests::DisplayFSMessage(const std::string& text, Long seconds) {
  return vantorra::DisplayFSMessage(text, Seconds(seconds));
}

bool InstructorSoundRequests::DisplayOnlyThisTextFSMessage(const std::string& text, Long seconds) {
  return vantorra::DisplayOnlyThisTextFSMessage(text, Seconds(seconds));
}

bool InstructorSoundRequests::DisplayVoiceIfWanted(const std::string& text, Long seconds) {
  return vantorra::DisplayVoiceIfWanted(text, Seconds(seconds));
}

}  // namespace vantorra::instructor
