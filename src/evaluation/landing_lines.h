#pragma once
// The landing's lists as its checks fill them: commendations and problems, each a line ending in
// CR LF, with the points each check moves the landing score by and its sounds.
#include <string>

#include "monitor/seams.h"

namespace vantorra {

// "  [350 FPM]": a touchdown value with its unit.
std::string TouchdownValue(const std::string& number, const char* unit);
// " [80%]": a rating.
std::string RatingValue(long long percent);

struct LandingLines {
  std::string& good;
  std::string& problems;
  double& score;
  SoundRequests& sound;

  void Commend(const std::string& text, double points) {
    good += text + "\r\n";
    score += points;
  }
  // The sound, when there is one, is requested right after the line.
  void Problem(const std::string& text, double points, const char* wav = nullptr) {
    problems += text + "\r\n";
    if (wav) sound.PlayAlways(wav);
    score += points;
  }
};

}  // namespace vantorra
