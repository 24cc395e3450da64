#pragma once
// The instructor's five front ends for spoken messages: each builds the WAV's full path,
// applies the per-message throttle where it has one and hands the request to PlaySound, which
// accepts it and queues nothing.
#include <string>

#include "core/types.h"
#include "monitor/seams.h"

namespace vantorra::instructor {

// Accepts a request: the WAV path, the kind (100 ordinary, 200 purging), the priority and a
// fourth value, always 0. It is recorded in the request log; no channel entry is written.
void PlaySound(const std::string& wavPath, Long kind, Long priority, Long fourth);

// The voice folder's path of a WAV name, and the sound root's.
std::string VoicePath(const std::string& wav);
std::string SoundRootPath(const std::string& wav);

class InstructorSoundRequests : public SoundRequests {
 public:
  void PlayPerhaps(const std::string& wav, Long id, Long interval, Long priority) override;
  void PlayAndPurge(const std::string& wav, Long id, Long interval) override;
  void PlayAlways(const std::string& wav) override;
  void PlayAlwaysSoundRoot(const std::string& wav) override;
  void PlayStringPhoneticallyAlways(const std::string& text) override;
  void SpeakThisNumberAlways(double number) override;
  bool DisplayFSMessage(const std::string& text, Long seconds) override;
  bool DisplayOnlyThisTextFSMessage(const std::string& text, Long seconds) override;
  bool DisplayVoiceIfWanted(const std::string& text, Long seconds) override;
};

}  // namespace vantorra::instructor
