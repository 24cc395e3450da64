/*
 * Conversions used when loading a scenario: the exact list lookup, the reliability text and the
 * scenario label.
 */
#include "scenario/scenario_values.h"

#include "core/checked.h"
#include "core/numbers.h"
#include "core/text.h"

namespace vantorra::scenario {

int FirstEqualEntry(const form::ListControl& list, std::string_view value) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == value) return i;
  return -1;
}

Long ReliabilityFromText(std::string_view value) {
  const double number = Val(value);
  if (number < 1 || number > 99) return 99;
  return CLng(number);
}

std::string CurrentScenarioCaption(std::string_view path) {
  // A 41-character path gives "..." and its last 35 characters, 38 in all.
  if (path.size() > 40) return "..." + Right(path, 35);
  return std::string(path);
}

}  // namespace vantorra::scenario
