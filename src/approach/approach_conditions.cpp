/*
 * Sets up the approach once the aircraft is placed: the landing runway and its announcement, the
 * NAV1 course and ILS, the start time, the surface wind and the visibility. SetApproachConditions
 * does its one-time part only on the call where ConnectPollCount equals 6. Every call passes the
 * plan's landing runway to SetATIS, writes the start time again and writes any typed visibility
 * above 0. Most values go out as single bytes through WriteByte. The helpers below build those
 * bytes from the main form's fields.
 */
#include "approach/approach_conditions.h"

#include <algorithm>
#include <cmath>

#include "approach/flight_plan.h"
#include "approach/landing_runway_calls.h"
#include "approach/plan_frame.h"
#include "core/checked.h"
#include "core/frequency_bcd.h"
#include "core/numbers.h"
#include "core/text.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "simlink/aircraft_state.h"
#include "simlink/snapshot_state.h"

namespace vantorra::approach {
namespace {

using form::frmMain;

constexpr Long kBlockOffset = 0x20;
constexpr Integer kSixthPoll = 6;

// Every byte goes to FailThis at the given offset less kBlockOffset, so the offsets in this file
// are written before that subtraction.
void WriteByte(Long offset, Byte value) { FailThis(offset - kBlockOffset, value); }

// The word is written as two bytes, high then low: 5 miles gives 500 hundredths, word 498, bytes 1
// and 242.
void WriteVisibility(Long hundredths) {
  const Long word = VisibilityWord(hundredths);
  WriteByte(0x0F8D, static_cast<Byte>(word / 256));
  WriteByte(0x0F8C, static_cast<Byte>(word % 256));
}

void WriteStartTime() {
  const auto& f = frmMain();
  // Nothing is written unless the option is checked. ClampToByte turns zero or negative values
  // into 0, and the third byte is always 0.
  if (!f.chkApproachStartTime.Checked()) return;
  WriteByte(0x0238, ClampToByte(Val(f.StartTime(0).Text())));
  WriteByte(0x0239, ClampToByte(Val(f.StartTime(1).Text())));
  WriteByte(0x023A, 0);
}

void TuneNav1(const RunwayEntry& landing) {
  const auto& f = frmMain();
  if (f.AutoSetNav1OBS.Checked()) {
    // The course is set from the runway heading as two bytes, written directly rather than through
    // WriteByte.
    Long index = 0x0C4E - kBlockOffset;
    FSUIPC_Write_Bytes2(index, landing.RunwayHeading);
  }
  // The course above is set whatever the runway name or the auto-tune option; ILS tuning needs
  // both.
  if (Trim(landing.Name).empty() || !f.AutoTuneILS.Checked()) return;
  // Tuned by the same reading of the text that judges the approach, so the two always agree;
  // a text that names no frequency leaves NAV1 as it is.
  const auto ils = RadioFrequencyOf(landing.ILS);
  if (!ils || ils->Megahertz() == CurrentSnapshot().Nav1Frequency) return;
  const FrequencyBcd bcd = ils->Bcd();
  WriteByte(0x311E, bcd.low);
  WriteByte(0x311F, bcd.high);
  WriteByte(0x3123, 2);  // standby becomes active
}

void SetSurfaceWind(const RunwayEntry& e, Random& random) {
  const auto& f = frmMain();
  if (!f.chkSetSurfaceWind.Checked()) return;
  const std::string speed = f.SurfaceWindSpeed(0).Text();
  // With RND the speed is floor(Next × 25), so 0.5 gives 12; any other text is its number held
  // within 0..255.
  WriteByte(0x0F72, Trim(speed) == "RND" ? ClampToByte(std::floor(random.Next() * 25)) : ClampToByte(Val(speed)));
  WriteByte(0x0F74, 0);
  double direction;
  // Relative direction: a heading of 350 with the +45 option gives 395, which folds to 35. With
  // RND the direction is floor(Next × 180) added to the heading less 90.
  if (f.chkRelativeSurfaceWindDirection.Checked()) {
    direction = FoldDirection(e.RunwayHeading + RelativeWindOffset());
  } else if (Trim(f.SurfaceWindSpeed(1).Text()) == "RND") {
    direction = FoldDirection(std::floor(random.Next() * 180) + e.RunwayHeading - 90);
  } else {
    direction = FoldDirection(Val(f.SurfaceWindSpeed(1).Text()));
  }
  WriteByte(0x0F75, WindDirectionByte(direction));
  WriteByte(0x0F78, f.chkSurfaceWindGusts.Value() == 1 ? 1 : 0);
}

}  // namespace

// 1000 hundredths (10 miles) becomes 990. The clamp turns negative input into 0 and keeps huge
// input within Long.
Long VisibilityHundredths(double miles) {
  const double hundredths = std::floor(miles * 100);
  if (hundredths == 1000) return 990;
  return static_cast<Long>(std::clamp(hundredths, 0.0, 2147483647.0));
}

// Values of 2 or less give 0, and anything above 65537 gives 65535.
Long VisibilityWord(Long hundredths) { return std::clamp<Long>(hundredths - 2, 0, 65535); }

Long RelativeWindOffset() {
  const auto& f = frmMain();
  // The options are checked in this order and the first selected one wins.
  const std::pair<int, Long> options[] = {{4, -45}, {3, -90}, {5, 0}, {6, 45}, {0, 90}};
  for (const auto& [index, offset] : options) {
    if (f.rbWindDirection(index).Value()) return offset;
  }
  return 0;
}

double FoldDirection(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  // Values from 0 to 360 pass unchanged, so 360 stays 360, 370 becomes 10 and -30 becomes 330.
  if (degrees >= 0 && degrees <= 360) return degrees;
  degrees = std::fmod(degrees, 360.0);
  if (degrees < 0) degrees += 360;
  return degrees;
}

// For example, 180 degrees gives floor(127.5) = 127, and 360 gives 255.
Byte WindDirectionByte(double degrees) { return ClampToByte(std::floor(degrees / 360 * 255)); }

Byte ClampToByte(double value) {
  // NaN fails value > 0, so it gives 0 along with zero and negatives. Fractions are floored, so
  // 12.9 gives 12.
  if (!(value > 0)) return 0;
  if (value > 255) return 255;
  return static_cast<Byte>(std::floor(value));
}

void SetApproachConditions(const RunwayEntry& e, Random& random) {
  auto& f = frmMain();
  if (ConnectPollCount == kSixthPoll) {
    auto& plan = FlightPlan();
    plan.DestinationIdent = f.txtFindAirport.Text();
    plan.LandingRunway = e;
    // The height checks of the approach measure from the field: table entries carry no
    // destination altitude of their own, so the runway's elevation stands for it.
    plan.LandingRunway.DestinationAltitude = e.Altitude;
    plan.LandingRunway.NoteVisible = False;
    plan.LandingRunway.IsSet = True;
    ShowLandingRunwayInfo();
    CurrentLandingRunwayCalls().WeAreLandingAtRunway(plan.LandingRunway);
    TuneNav1(plan.LandingRunway);
    WriteStartTime();
    SetSurfaceWind(e, random);
    auto& session = flight::Flight().session;
    // The random visibility is applied at most once per session, guarded by WeatherApplied.
    if (!IsTrue(session.WeatherApplied)) {
      session.WeatherApplied = True;
      if (Trim(f.SurfaceWindSpeed(2).Text()) == "RND")
        WriteVisibility(VisibilityHundredths(random.Next() * 20 + 0.5));
    }
  }
  // This runs on every call, using the landing runway stored in FlightPlan on the sixth poll.
  CurrentLandingRunwayCalls().SetATIS(FlightPlan().LandingRunway);
  WriteStartTime();
  const double miles = Val(f.SurfaceWindSpeed(2).Text());
  // Written after any random visibility, so a typed value above 0 replaces it.
  if (miles > 0) WriteVisibility(VisibilityHundredths(miles));
}

}  // namespace vantorra::approach
