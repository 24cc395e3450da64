#pragma once
// Synthetic speech for the recognizer's tests: espeak-ng's US English voice (140 words a minute
// unless told), resampled by sox to 16 kHz mono 16-bit, with half a second of silence before and
// one second after, the same bytes on every run. Header only.
#include <string>
#include <vector>

#include "support/run_program.h"

namespace vantorra::testsupport {

// The clip of `text` in folder/name.wav; "" when it could not be made.
inline std::string MakeSpeechClip(const std::string& folder, const std::string& name, const std::string& text,
                                  int wordsPerMinute = 140) {
  const std::string raw = folder + name + "-22k.wav";
  const std::string clip = folder + name + ".wav";
  if (!RunProgram({"espeak-ng", "-v", "en-us", "-s", std::to_string(wordsPerMinute), "-w", raw, text})) return "";
  // -R: the dither sox adds in the conversion is otherwise seeded from the clock, and one clip in
  // a hundred or so of the same words is then heard differently; repeatable, it is the same every run.
  if (!RunProgram({"sox", "-R", raw, "-r", "16000", "-c", "1", "-b", "16", clip, "pad", "0.5", "1"})) return "";
  return clip;
}

// The clips one after the other in folder/name.wav; "" when it could not be made.
inline std::string JoinSpeechClips(const std::string& folder, const std::string& name,
                                   const std::vector<std::string>& clips) {
  std::vector<std::string> arguments = {"sox"};
  arguments.insert(arguments.end(), clips.begin(), clips.end());
  arguments.push_back(folder + name + ".wav");
  return RunProgram(arguments) ? folder + name + ".wav" : "";
}

}  // namespace vantorra::testsupport
