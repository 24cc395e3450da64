/*
 * Reads and writes per-user string values through QSettings in its native format, under the names
 * "vantorra"/"vantorra". Each value is addressed as "section/key". CurrentUserSettings hands
 * callers whichever store is installed, and InstallUserSettings swaps that store.
 */
#include "platform/user_settings.h"

#include <QSettings>

#include "platform/installed.h"
#include "platform/qt_text.h"

namespace vantorra::platform {
namespace {

Installed<UserSettings, QtUserSettings> installed;

// Builds a fresh QSettings for each call. Every call opens the same per-user store.
QSettings Store() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "vantorra", "vantorra"); }

QString Path(const std::string& section, const std::string& key) {
  return ToQt(section) + "/" + ToQt(key);
}

}  // namespace

std::optional<std::string> QtUserSettings::Read(const std::string& section, const std::string& key) {
  const QVariant value = Store().value(Path(section, key));
  // Only a key that is absent gives an invalid QVariant. A stored empty string still reads back as
  // "".
  if (!value.isValid()) return std::nullopt;
  return FromQt(value.toString());
}

void QtUserSettings::Write(const std::string& section, const std::string& key, const std::string& value) {
  QSettings store = Store();
  store.setValue(Path(section, key), ToQt(value));
  // sync flushes the new value to permanent storage before Write returns.
  store.sync();
}

UserSettings& CurrentUserSettings() { return installed.Current(); }
void InstallUserSettings(UserSettings* settings) { installed.Install(settings); }

}  // namespace vantorra::platform
