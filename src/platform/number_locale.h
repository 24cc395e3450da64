#pragma once
// The user's number settings: how the desktop writes a number. The program only asks for the
// text of a number and reads the decimal separator out of it.
#include <string>

namespace vantorra::platform {

class NumberLocale {
 public:
  virtual ~NumberLocale() = default;
  // value written with the user's number settings, as Windows-1252 text (0.5 gives "0.5" or "0,5").
  virtual std::string NumberText(double value) = 0;
};

// The desktop's settings (QLocale::system()) until another is installed.
NumberLocale& CurrentNumberLocale();
void InstallNumberLocale(NumberLocale* locale);  // nullptr restores the desktop's

// Test double: writes numbers with "." replaced by the given separator text.
class FixedNumberLocale final : public NumberLocale {
 public:
  explicit FixedNumberLocale(std::string decimalSeparator) : separator_(std::move(decimalSeparator)) {}
  std::string NumberText(double value) override;

 private:
  std::string separator_;
};

}  // namespace vantorra::platform
