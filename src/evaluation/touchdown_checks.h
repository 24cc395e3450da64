#pragma once
// The touchdown and the landing roll judged line by line, then the bonuses and the rules that
// bound and round the landing score.
#include "core/types.h"
#include "evaluation/landing_airport.h"
#include "evaluation/landing_lines.h"
#include "flight/flight_record.h"
#include "simlink/snapshot.h"

namespace vantorra {

struct TouchdownInputs {
  const SimSnapshot& first;   // the first poll on the ground
  const SimSnapshot& second;  // the poll after it
  const SimSnapshot& now;     // the poll of the evaluation
  const flight::FlightRecord& record;
  bool landingRunwaySet = false;
  Long runwayLength = 0;  // ft
  Long ilsGlideslopeSamples = 0;
  Long visualGlideslopeSamples = 0;
  bool heavyAircraft = false;
  bool floatPlane = false;
  bool retractableGear = false;
  Long iasStallLanding = 0;    // kt; 0 unknown
  Long maxTouchdownSpeed = 0;  // kt; 0 unknown
  // NAV1 receives the landing runway's own localiser, so its needle tells of the centre line.
  bool nav1OnLandingLocaliser = false;
};

// Whether NAV1, on the frequency of `poll`, is tuned to the ILS of the landing runway.
bool Nav1OnLandingLocaliser(const RunwayView& landingRunway, const SimSnapshot& poll);

// The glideslope-held flags: read by the checks, cleared by them (not for a float plane).
struct FlareFlags {
  Boolean& glideslopeHeld;
  Boolean& visualGlideslopeHeld;
};

// The sixteen checks in order.
void RunTouchdownChecks(const TouchdownInputs& in, FlareFlags flags, LandingLines& lines);
// Crosswind, visibility, minimum, weight, autopilot, the cut to hundredths and the simulation rate.
void ApplyLandingScoreRules(const TouchdownInputs& in, LandingLines& lines);

}  // namespace vantorra
