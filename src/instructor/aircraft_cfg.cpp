/*
 * Pulls three numbers out of an aircraft.cfg: the INI engine lists its entries, the DESCRIPTION
 * and PERFORMANCE values are upper-cased, and each label of kLabels is looked for in those texts
 * in order, the first text yielding a number setting its member through the label's
 * pointer-to-member.
 */
#include "instructor/aircraft_cfg.h"

#include <cctype>
#include <limits>
#include <optional>
#include <vector>

#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/text.h"
#include "core/trap.h"
#include "ini/ini_engine.h"

namespace vantorra::instructor {
namespace {

struct Label {
  const char* text;
  Long CfgFigures::*figure;
};

constexpr Label kLabels[] = {
    {"MAXIMUM RANGE", &CfgFigures::MaximumRange},
    {"SERVICE CEILING", &CfgFigures::ServiceCeiling},
    {"FUEL CAPACITY", &CfgFigures::FuelCapacity},
};

bool DescriptionText(const IniEntry& entry) { return entry.key == "DESCRIPTION" || entry.key == "PERFORMANCE"; }

// The first whole number after the label in the upper-cased text; none when the label is missing,
// no digit follows it, or the number does not fit.
std::optional<Long> NumberAfter(const std::string& upper, const char* label) {
  const size_t at = upper.find(label);
  if (at == std::string::npos) return std::nullopt;
  size_t i = upper.find_first_of("0123456789", at);
  if (i == std::string::npos) return std::nullopt;
  long long value = 0;
  for (; i < upper.size(); ++i) {
    const char c = upper[i];
    // A comma counts only with a digit right after it, so "1,200 NM" reads 1200 while "696, 2"
    // stops at 696.
    if (c == ',' && i + 1 < upper.size() && std::isdigit(static_cast<unsigned char>(upper[i + 1]))) continue;
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
    // Stops before the sum can exceed what Long holds; such a figure is treated as not given, and
    // later texts are tried.
    if (value > std::numeric_limits<Long>::max()) return std::nullopt;
  }
  return static_cast<Long>(value);
}

}  // namespace

CfgFigures ParseCFGFile(std::string_view text) {
  return Trap("ParseCFGFile", [&] {
    std::vector<std::string> texts;
    // Commas do not end lines here, so thousands separators in the texts survive cleaning.
    for (const IniEntry& entry : ParseINIText(text, false)) {
      if (DescriptionText(entry)) texts.push_back(UCase(entry.value));
    }
    CfgFigures figures;
    for (const Label& label : kLabels) {
      for (const std::string& upper : texts) {
        if (const auto value = NumberAfter(upper, label.text)) {
          figures.*label.figure = *value;
          break;
        }
      }
    }
    return figures;
  });
}

bool LoadCFGData(const std::string& path, CfgFigures& figures) {
  return Trap("LoadCFGData", [&] {
    if (path.empty() || !FileExists(path)) return false;
    const auto text = ReadFileOrTell(path, "The aircraft's data are taken as for an aircraft without this file.");
    if (!text) return false;
    // The figures are replaced whole, so any member the text does not give becomes 0.
    figures = ParseCFGFile(*text);
    return true;
  });
}

}  // namespace vantorra::instructor
