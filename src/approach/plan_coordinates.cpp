#include "approach/plan_coordinates.h"

#include <array>
#include <string>

#include "core/numbers.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra::approach {
namespace {

// The scan shared by both forms. The separators close, in turn, the degrees and the two fields
// after them; the last one ends the scan. fieldValue turns the digits before a separator into
// that field's value (the INI form's second field is a fraction of a minute).
struct CoOrdForm {
  std::array<char, 3> separators;
  double (*fieldValue)(int field, const std::string& digits);
  double (*degrees)(const std::array<double, 3>& fields);
  bool lastMayBeEmpty;  // the INI form's "'" may close minutes without decimals
};

CoOrdReading Scan(std::string_view text, const CoOrdForm& form) {
  const std::string t = UCase(Trim(text));
  std::array<double, 3> fields{};
  std::string digits;
  int field = 0;  // the field being read: 0 degrees, 1 and 2 the parts after them
  bool negative = false, hemisphere = false;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == 'N' || c == 'E') {
      negative = false;
      hemisphere = true;
    } else if (c == 'S' || c == 'W') {
      negative = true;
      hemisphere = true;
    }
    if (c != form.separators[field]) continue;
    if (digits.empty() && !(field == 2 && form.lastMayBeEmpty)) return {CoOrdReading::Kind::Malformed};
    fields[field] = form.fieldValue(field, digits);
    digits.clear();
    if (++field == 3) break;
  }
  // A scan that ended early keeps the field it was reading.
  if (field < 3 && !digits.empty()) fields[field] = form.fieldValue(field, digits);
  if (field == 0 || !hemisphere) return {};
  const double value = form.degrees(fields);
  return {CoOrdReading::Kind::Read, negative && value != 0 ? -value : value};
}

double WholeNumber(int, const std::string& digits) { return Val(digits); }

const CoOrdForm kIniForm{
    {'*', '.', '\''},
    [](int field, const std::string& digits) { return field == 2 ? Val("0." + digits) : Val(digits); },
    [](const std::array<double, 3>& f) { return f[0] + (f[1] + f[2]) / 60; },
    true,
};

const CoOrdForm kXmlForm{
    {'*', '\'', '.'},
    WholeNumber,
    [](const std::array<double, 3>& f) { return f[0] + f[1] / 60 + f[2] / 3600; },
    false,
};

}  // namespace

CoOrdReading ReadCoOrd(std::string_view text) { return Scan(text, kIniForm); }
CoOrdReading ReadXMLCoOrd(std::string_view text) { return Scan(text, kXmlForm); }

double ParseCoOrd(std::string_view text) {
  return Trap("ParseCoOrd", [&] { return ReadCoOrd(text).value; });
}

double ParseXMLCoOrd(std::string_view text) {
  return Trap("ParseXMLCoOrd", [&] { return ReadXMLCoOrd(text).value; });
}

}  // namespace vantorra::approach
