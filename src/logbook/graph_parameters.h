#pragma once
// The quantities the career analyzer can draw: for each its name in the parameter list, the
// flight-log column (or two, summed) it comes from and how it is drawn.
#include <string_view>
#include <vector>

namespace vantorra::logbook {

enum class GraphKind {
  Line,        // a line on a scale from zero, symmetric about zero once a value is negative
  SignedLine,  // a line on a scale symmetric about zero as soon as one value is not 0
  Markers,     // a round marker at every flight whose value is above zero
};

struct GraphParameter {
  const char* name;
  int column;
  int secondColumn;  // -1 for none; else the value is the sum of both columns
  GraphKind kind;
  bool directionLabels;  // "Right" above and "Left" below the scale
};

// The 73 parameters, in no particular order (the list sorts them).
const std::vector<GraphParameter>& GraphParameters();

// The parameter of that name; nullptr for none.
const GraphParameter* FindGraphParameter(std::string_view name);

inline constexpr const char* kLandingScoreParameter = "Landing Score";

}  // namespace vantorra::logbook
