#include "instructor/call_outs.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/checked.h"
#include "core/geodesy.h"
#include "core/random.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "monitor/check_rows.h"
#include "monitor/seams.h"
#include "simlink/snapshot_state.h"

namespace vantorra::instructor {
namespace {

// These call-outs are made outside a poll's context: through the installed sound front ends.
void Ask(const Request& r) {
  if (r.front == Front::Purge) {
    CurrentSoundRequests().PlayAndPurge(r.wav, r.id, r.interval);
  } else {
    CurrentSoundRequests().PlayPerhaps(r.wav, r.id, r.interval, r.priority);
  }
}

double Height(const SimSnapshot& s) { return s.RadioAltitude.ToDouble(); }
bool Landing() { return IsTrue(flight::Flight().mode.FlightMode.Landing); }
bool HeightCallsWanted() { return !form::frmMain().chkWantnoGPWS.Checked(); }

// A descent into the band from 5 ft below to 15 ft above `height`.
bool Crossed(double height) {
  const double previous = Height(PreviousSnapshot()), current = Height(CurrentSnapshot());
  return previous > height + 15 && current > height - 5 && current <= height + 15;
}

struct HeightCall {
  double height;
  Request request;
};
constexpr HeightCall kHeightCalls[] = {
    {10000, Perhaps("n10000.wav", 63, 30, 2)}, {2500, Perhaps("n2500.wav", 63, 30, 2)},
    {1000, Perhaps("n1000.wav", 63, 30, 2)},   {500, Perhaps("n500.wav", 63, 30, 2)},
    {400, Perhaps("n400.wav", 64, 30, 2)},     {300, Perhaps("n300.wav", 65, 30, 2)},
    {200, Perhaps("n200.wav", 66, 30, 2)},     {100, Perhaps("n100.wav", 67, 30, 2)},
};

// The last 50 ft: previous above `above`, current in (`low`, `high`].
struct LastFeetCall {
  double above, low, high;
  Request request;
  Request heavyRequest;  // the same unless a heavy aircraft flares otherwise
};
constexpr LastFeetCall kLastFeetCalls[] = {
    {55, 45, 55, Purge("n50.wav", 68, 30), Purge("n50.wav", 68, 30)},
    {45, 35, 45, Perhaps("n40.wav", 69, 30, 0), Perhaps("n40.wav", 69, 30, 0)},
    {35, 25, 35, Perhaps("n30.wav", 70, 30, 0), Perhaps("n30.wav", 70, 30, 0)},
    {25, 15, 25, Perhaps("n20Flare.wav", 71, 30, 0), Perhaps("n20.wav", 71, 30, 0)},
    {15, 5, 15, Perhaps("n10.wav", 72, 30, 0), Perhaps("n10.wav", 72, 30, 0)},
};

template <size_t N>
void CallLastFeet(const LastFeetCall (&calls)[N]) {
  if (!HeightCallsWanted()) return;
  const double previous = Height(PreviousSnapshot()), current = Height(CurrentSnapshot());
  for (const LastFeetCall& call : calls) {
    if (previous > call.above && current > call.low && current <= call.high)
      Ask(HeavyAircraft != False ? call.heavyRequest : call.request);
  }
}

struct MarkerCall {
  Boolean SimSnapshot::*marker;
  Request request;
};
constexpr MarkerCall kMarkerCalls[] = {
    {&SimSnapshot::InnerMarker, Perhaps("InnerMarker.wav", 83, 30, 4)},
    {&SimSnapshot::MiddleMarker, Perhaps("MiddleMarker.wav", 84, 30, 4)},
    {&SimSnapshot::OuterMarker, Perhaps("OuterMarker.wav", 85, 30, 4)},
};

// The transponder word holds four BCD digits.
struct TransponderNotice {
  Long code;
  const char* text;
};
constexpr TransponderNotice kTransponderNotices[] = {
    {0x7777, "Transponder indicates: [Military,Interceptor]"},
    {0x7700, "Transponder indicates: [Emergency]"},
    {0x7600, "Transponder indicates: [Lost communications]"},
    {0x7500, "Transponder indicates: [Hijack]"},
    {0x1200, "Transponder indicates: [Visual flight rules]"},
};

enum class Band { Any, OutsideLanding, InsideLandingAbove2000, NotHeavy };
struct Remark {
  const char* wav;
  Long id;
  Band band;
};
constexpr Remark kRemarks[] = {
    {"WatchOutForOtherTraffic.wav", 13, Band::Any},      {"ClearThroat1.wav", 14, Band::Any},
    {"633Squadron.wav", 15, Band::Any},                  {"WildBlueYonder.wav", 16, Band::Any},
    {"WhereEmergencyLanding.wav", 17, Band::OutsideLanding}, {"ScanAllInstruments.wav", 18, Band::Any},
    {"ClearThroat2.wav", 19, Band::Any},                 {"Whistle1.wav", 20, Band::Any},
    {"Whistle2.wav", 21, Band::Any},                     {"WhatIsTheAltitudeOfAirport.wav", 22, Band::Any},
    {"ReminderToSetNAV1OBS.wav", 23, Band::InsideLandingAbove2000}, {"WhichHeadingAreYouTracking.wav", 24, Band::Any},
    {"WhatsTheMinimumSafeAltitude.wav", 25, Band::NotHeavy}, {"Dudu2.wav", 26, Band::Any},
    {"ScanAllInstruments.wav", 27, Band::Any},           {"Dudu1.wav", 28, Band::Any},
    {"Dudu2.wav", 29, Band::Any},                        {"ClearThroat3.wav", 30, Band::Any},
    {"RMilesToDestination.wav", 24, Band::OutsideLanding}, {"RFuelAtDestination.wav", 24, Band::OutsideLanding},
    {"RStallConfigForLanding.wav", 24, Band::OutsideLanding},
};
constexpr int kRemarkDraws = 6400;

bool InBand(Band band) {
  const double height = Height(CurrentSnapshot());
  const bool landingBand = height < 3000 && Landing();
  switch (band) {
    case Band::Any: return true;
    case Band::OutsideLanding: return !landingBand;
    case Band::InsideLandingAbove2000: return landingBand && height > 2000;
    case Band::NotHeavy: return HeavyAircraft == False;
  }
  return false;
}

}  // namespace

void AltitudeCallOuts() {
  if (!HeightCallsWanted()) return;
  for (const HeightCall& call : kHeightCalls)
    if (Crossed(call.height)) Ask(call.request);
}

void CallOffLast50() {
  Trap("CallOffLast50", [] { CallLastFeet(kLastFeetCalls); });
}

void AnnounceMarkers() {
  Trap("AnnounceMarkers", [] {
    if (!(Height(CurrentSnapshot()) > 100 && Landing())) return;
    for (const MarkerCall& call : kMarkerCalls)
      if (CurrentSnapshot().*call.marker != False && PreviousSnapshot().*call.marker == False) Ask(call.request);
  });
}

void ShowTransponderCode() {
  const Long code = CurrentSnapshot().Transponder;
  if (code == PreviousSnapshot().Transponder) return;
  for (const TransponderNotice& notice : kTransponderNotices)
    if (notice.code == code) CurrentSoundRequests().DisplayFSMessage(notice.text, 5);
}

void RandomInstructorRemark() {
  const auto draw = static_cast<size_t>(Int(Rnd() * kRemarkDraws));
  if (draw >= std::size(kRemarks)) return;
  const Remark& remark = kRemarks[draw];
  if (InBand(remark.band)) Ask(Perhaps(remark.wav, remark.id, 30, 4));
}

double CrossTrackDistance(double lat1, double lon1, double lat2, double lon2, double heading) {
  const double distance = CalcDistance(lat1, lon1, lat2, lon2);
  double bearing = CalcAngle(lat1, lon1, lat2, lon2) - CurrentSnapshot().MagneticVariation;
  if (bearing < 0) bearing += 360;
  double angle = bearing - heading;
  if (angle < -180) angle += 360;
  angle = std::fabs(angle);
  if (angle > 90) angle = 180 - angle;
  return distance * std::sin(angle * 3.14159265358979 / 180);
}

}  // namespace vantorra::instructor
