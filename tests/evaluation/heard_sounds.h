#pragma once
// The evaluation's sound requests, recorded in order: Said() gives a PlayAlways by its WAV alone
// and any other request as the recording double logs it (tab-separated).
#include <string>
#include <vector>

#include "support/recording_seams.h"

namespace vantorra::testsupport {

inline std::vector<std::string> Said(const SeamLog& log) {
  const std::string always = "PlayAlways\t";
  std::vector<std::string> said;
  for (const std::string& request : log.Of("sound"))
    said.push_back(request.starts_with(always) ? request.substr(always.size()) : request);
  return said;
}

// A recording sound double of its own, for the evaluation's parts that take one.
struct HeardSounds {
  std::vector<std::string> Said() const { return testsupport::Said(log); }

  SeamLog log;
  RecordingSound sound{log};
};

}  // namespace vantorra::testsupport
