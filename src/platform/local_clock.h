#pragma once
// The computer's clock and calendar as the user's settings show them: the local date and time,
// and a date in the desktop's long form ("Saturday, 12 December 2026").
#include <string>

namespace vantorra::platform {

struct LocalTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual LocalTime Now() = 0;
  // The date of `when` in the user's long date form, as Windows-1252 text.
  virtual std::string LongDate(const LocalTime& when) = 0;
  // The date of `when` in the user's short date form ("11/12/2026"), as Windows-1252 text.
  virtual std::string ShortDate(const LocalTime& when) = 0;
};

// The computer's clock and the desktop's settings (QLocale::system()) until another is installed.
LocalClock& CurrentLocalClock();
void InstallLocalClock(LocalClock* clock);  // nullptr restores the computer's

// Test double: a fixed moment, its long date written "d Month yyyy" in English and its short
// date "dd/mm/yyyy".
class FixedLocalClock final : public LocalClock {
 public:
  explicit FixedLocalClock(LocalTime now) : now_(now) {}
  LocalTime Now() override { return now_; }
  std::string LongDate(const LocalTime& when) override;
  std::string ShortDate(const LocalTime& when) override;
  void Set(LocalTime now) { now_ = now; }

 private:
  LocalTime now_;
};

}  // namespace vantorra::platform
