/*
 * Keeps per-user settings in a map keyed by section and key, installed as the program's store
 * while the object lives; Write updates the map and logs the write.
 */
#pragma once
// A per-user settings store in memory that records every write.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/user_settings.h"

namespace vantorra::testsupport {

class RecordingUserSettings : public platform::UserSettings {
 public:
  RecordingUserSettings() { platform::InstallUserSettings(this); }
  ~RecordingUserSettings() override { platform::InstallUserSettings(nullptr); }

  // A key never written reads as nullopt, not as an empty string.
  std::optional<std::string> Read(const std::string& section, const std::string& key) override {
    const auto it = values.find({section, key});
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    values[{section, key}] = value;
    // Writing one key twice logs both writes, as "section/key=value", while values keeps only the
    // last.
    writes.push_back(section + "/" + key + "=" + value);
  }

  std::map<std::pair<std::string, std::string>, std::string> values;
  std::vector<std::string> writes;
};

}  // namespace vantorra::testsupport
