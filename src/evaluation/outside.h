#pragma once
// What the evaluation asks of the subsystems above and beside it: the instructor's sound
// requests and navigation helpers, and the clearing of the flight plan. The wiring hands the
// evaluation one of these built on the monitor's seams.
#include <string>

#include "core/types.h"

namespace vantorra {

class EvaluationOutside {
 public:
  virtual ~EvaluationOutside() = default;
  virtual void PlayAlways(const std::string& wav) = 0;
  virtual void PlayAndPurge(const std::string& wav, Long id, Long interval) = 0;
  virtual void SpeakThisNumberAlways(double number) = 0;
  virtual void PlayStringPhoneticallyAlways(const std::string& text) = 0;
  // Nautical miles of point 2 off the line through point 1 on the (magnetic) course.
  virtual double CrossTrackDistance(double lat1, double lon1, double lat2, double lon2, double course) = 0;
  // The landed location sounds of the point.
  virtual void CheckLocation(double longitude, double latitude, bool landed) = 0;
  // The flight plan, its idents and the landing runway cleared; the next waypoint unknown.
  virtual void ClearFlightPlan() = 0;
  // Ends the session as the user's Disconnect does, telling the user why.
  virtual void EndSession(const std::string& reason) = 0;
};

}  // namespace vantorra
