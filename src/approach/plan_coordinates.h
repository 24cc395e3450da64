#pragma once
// The coordinates of the simulator's flight-plan files: "N47* 26.99'" in the INI form (degrees,
// minutes with decimals) and "N47* 25' 54.12" in the XML form (degrees, whole minutes, seconds;
// the degree sign already replaced by "*").
#include <string_view>

namespace vantorra::approach {

// What a plan reader makes of a coordinate that cannot be read.
inline constexpr double kUnreadableCoOrd = -666;

struct CoOrdReading {
  enum class Kind {
    Read,        // a hemisphere letter and the degrees were found: value holds the signed degrees
    Unreadable,  // not a coordinate (no hemisphere letter, or no degrees separator)
    Malformed,   // a separator without digits before it
  };
  Kind kind = Kind::Unreadable;
  double value = kUnreadableCoOrd;
  bool Read() const { return kind == Kind::Read; }
};

// A scan ending before the last separator keeps the parts read so far: "S33* 56'" is
// -(33 + 56 / 60). A coordinate of exactly 0 with its hemisphere letter reads as 0.
CoOrdReading ReadCoOrd(std::string_view text);
CoOrdReading ReadXMLCoOrd(std::string_view text);

// The value of a read coordinate; -666 for anything else.
double ParseCoOrd(std::string_view text);
double ParseXMLCoOrd(std::string_view text);

}  // namespace vantorra::approach
