/*
 * Provides the program's local clock: a Qt-based desktop clock serves by default, reading the
 * current local time and formatting dates in the system locale before passing them through
 * Utf8ToWin1252, while FixedLocalClock formats dates the same way whatever the locale.
 */
#include "platform/local_clock.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cstdio>

#include "platform/installed.h"
#include "platform/text_codec.h"

namespace vantorra::platform {
namespace {

class DesktopClock final : public LocalClock {
 public:
  LocalTime Now() override {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
  }
  std::string LongDate(const LocalTime& when) override {
    const QDate date(when.Year, when.Month, when.Day);
    return Utf8ToWin1252(QLocale::system().toString(date, QLocale::LongFormat).toStdString());
  }
  std::string ShortDate(const LocalTime& when) override {
    const QDate date(when.Year, when.Month, when.Day);
    return Utf8ToWin1252(QLocale::system().toString(date, QLocale::ShortFormat).toStdString());
  }
};

// Built with the program's statics; InstallLocalClock(nullptr) brings this clock back.
Installed<LocalClock, DesktopClock> localClock;

}  // namespace

LocalClock& CurrentLocalClock() { return localClock.Current(); }
void InstallLocalClock(LocalClock* clock) { localClock.Install(clock); }

std::string FixedLocalClock::LongDate(const LocalTime& when) {
  static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  // A month outside 1 to 12 falls back to January instead of indexing past the table: day 5, month
  // 13, year 2024 gives "5 January 2024".
  const int month = when.Month >= 1 && when.Month <= 12 ? when.Month - 1 : 0;
  return std::to_string(when.Day) + " " + kMonths[month] + " " + std::to_string(when.Year);
}

std::string FixedLocalClock::ShortDate(const LocalTime& when) {
  char text[16];
  // Day first and zero-padded: day 5, month 3, year 2024 gives "05/03/2024".
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", when.Day, when.Month, when.Year);
  return text;
}

}  // namespace vantorra::platform
