/*
 * Turns a double into text the way the user's settings write it. The desktop locale asks
 * QLocale::system() for 15 significant digits and converts its UTF-8 to Windows-1252, and both
 * implementations sit behind one Installed holder.
 */
#include "platform/number_locale.h"

#include <QLocale>
#include <QString>
#include <charconv>

#include "platform/installed.h"
#include "platform/text_codec.h"

namespace vantorra::platform {
namespace {

class DesktopNumberLocale final : public NumberLocale {
 public:
  std::string NumberText(double value) override {
    return Utf8ToWin1252(QLocale::system().toString(value, 'g', 15).toStdString());
  }
};

Installed<NumberLocale, DesktopNumberLocale> numberLocale;

}  // namespace

NumberLocale& CurrentNumberLocale() { return numberLocale.Current(); }
void InstallNumberLocale(NumberLocale* locale) { numberLocale.Install(locale); }

std::string FixedNumberLocale::NumberText(double value) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text;
  // Only the written range up to ptr is copied, and each '.' becomes the separator, so "," turns
  // 0.5 into "0,5".
  for (const char* p = buffer; p != written.ptr; ++p) {
    if (*p == '.') text += separator_;
    else text += *p;
  }
  return text;
}

}  // namespace vantorra::platform
