#pragma once
// A clipboard that records what is done to it.
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace vantorra::testsupport {

class RecordingClipboard final : public platform::Clipboard {
 public:
  RecordingClipboard() { platform::InstallClipboard(this); }
  ~RecordingClipboard() override { platform::InstallClipboard(nullptr); }

  void Clear() override {
    text.clear();
    steps.push_back("clear");
  }
  void SetText(const std::string& newText) override {
    text = newText;
    steps.push_back("set");
  }

  std::string text;
  std::vector<std::string> steps;  // "clear" and "set", in order
};

}  // namespace vantorra::testsupport
