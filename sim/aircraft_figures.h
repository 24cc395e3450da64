#pragma once
// The figures of the aircraft the stand-in plays that its pilot flies by, from the aircraft's
// aircraft.cfg: stall speeds, flap notches and their speed limit, speed brakes.
#include <string>
#include <string_view>
#include <vector>

namespace vantorra::sim {

struct AircraftFigures {
  // Unless an aircraft.cfg says otherwise: the built-in trainer, a Cessna 172.
  double cleanStallKt = 48;     // [reference speeds] flaps_up_stall_speed
  double landingStallKt = 40;   // [reference speeds] full_flaps_stall_speed
  std::vector<double> flapNotchesDeg = {0, 10, 20, 30};  // [flaps.0] flaps-position.N
  double flapLimitKt = 110;     // [flaps.0] damaging-speed
  bool hasSpoilers = false;     // [airplane_geometry] spoiler_limit above 0

  // The speed of a stabilised approach: 1.3 times the landing stall speed, whole knots.
  double ApproachSpeedKt() const;

  // The figures an aircraft.cfg gives; those it lacks or that do not read keep the trainer's.
  static AircraftFigures FromConfig(std::string_view text);
};

// The figures of the stand-in's aircraft `key` (its folder below the stand-in's files), the
// trainer's when it has no readable aircraft.cfg.
AircraftFigures FiguresOfStandInAircraft(const std::string& filesFolder, std::string_view key);

}  // namespace vantorra::sim
