#pragma once
// The per-user settings store: a few values by section and key, kept for this user across runs
// (QSettings, application "vantorra"). Tests install a recording store.
#include <optional>
#include <string>

namespace vantorra::platform {

class UserSettings {
 public:
  virtual ~UserSettings() = default;
  // The stored value, or nothing when none is stored.
  virtual std::optional<std::string> Read(const std::string& section, const std::string& key) = 0;
  virtual void Write(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// The desktop's store for this user.
class QtUserSettings : public UserSettings {
 public:
  std::optional<std::string> Read(const std::string& section, const std::string& key) override;
  void Write(const std::string& section, const std::string& key, const std::string& value) override;
};

UserSettings& CurrentUserSettings();
// nullptr restores the desktop's store.
void InstallUserSettings(UserSettings* settings);

}  // namespace vantorra::platform
