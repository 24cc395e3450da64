// The instructor's small call-outs, each made in the poll in which its condition becomes true:
// heights on the approach, the last 50 ft, the marker beacons, a special transponder code and
// the random remarks.
// Split family: the obstacle warning and ballooning on the approach judge and count, and are the
// monitor's (monitor/approach_calls.cpp).
#include <iterator>

#include "core/checked.h"
#include "core/random.h"
#include "core/trap.h"
#include "instructor/instructor.h"
#include "monitor/check_rows.h"
#include "monitor/poll_context.h"

namespace vantorra::instructor {
namespace {

// Radio altitude in feet, read as a double for the band tests.
double Height(const SimSnapshot& s) { return s.RadioAltitude.ToDouble(); }

// A descent into the band from 5 ft below to 15 ft above `height`.
bool Crossed(const PollContext& p, double height) {
  // For 1000 ft: previous 1020 is above 1015 and current 1010 lies in (995, 1015], so the call is
  // made. A poll that jumps from 1100 to 990 lands below the band and misses the call.
  const double previous = Height(p.prev), current = Height(p.now);
  return previous > height + 15 && current > height - 5 && current <= height + 15;
}

struct HeightCall {
  double height;
  Request request;
};
// The bands do not overlap, so a poll makes at most one of these calls.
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
// The bands run contiguously from 55 ft down to 5 ft. Previous 60 and current 42 gives only the 40
// ft call, since 42 lies in (35, 45]. Only the 20 ft row differs for a heavy aircraft.
constexpr LastFeetCall kLastFeetCalls[] = {
    {55, 45, 55, Purge("n50.wav", 68, 30), Purge("n50.wav", 68, 30)},
    {45, 35, 45, Perhaps("n40.wav", 69, 30, 0), Perhaps("n40.wav", 69, 30, 0)},
    {35, 25, 35, Perhaps("n30.wav", 70, 30, 0), Perhaps("n30.wav", 70, 30, 0)},
    {25, 15, 25, Perhaps("n20Flare.wav", 71, 30, 0), Perhaps("n20.wav", 71, 30, 0)},
    {15, 5, 15, Perhaps("n10.wav", 72, 30, 0), Perhaps("n10.wav", 72, 30, 0)},
};

template <size_t N>
void CallLastFeet(PollContext& p, const LastFeetCall (&calls)[N]) {
  if (!p.options.heightCallOuts) return;
  const double previous = Height(p.prev), current = Height(p.now);
  for (const LastFeetCall& call : calls) {
    // Each row is tested on its own each poll, with no memory of calls already made.
    if (previous > call.above && current > call.low && current <= call.high)
      Send(p, p.Heavy() ? call.heavyRequest : call.request);
  }
}

struct MarkerCall {
  // A member pointer, so one loop can read the same marker in both the current and previous
  // snapshots.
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
  // Compared with the raw word, so 0x7700 matches a squawk of 7700.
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
// The random value is scaled by this count. Only draws below the table's 21 entries pick a remark;
// any other draw says nothing.
constexpr int kRemarkDraws = 6400;

// The landing band is below 3000 ft while landing. At 2500 ft on the approach, OutsideLanding
// remarks are refused and the NAV1 OBS reminder is allowed. At 1500 ft only Any and NotHeavy
// remarks pass.
bool InBand(const PollContext& p, Band band) {
  const double height = Height(p.now);
  const bool landingBand = height < 3000 && p.Landing();
  switch (band) {
    case Band::Any: return true;
    case Band::OutsideLanding: return !landingBand;
    case Band::InsideLandingAbove2000: return landingBand && height > 2000;
    case Band::NotHeavy: return !p.Heavy();
  }
  return false;
}

}  // namespace

void Instructor::AltitudeCallOuts(PollContext& p) {
  if (!p.options.heightCallOuts) return;
  for (const HeightCall& call : kHeightCalls)
    if (Crossed(p, call.height)) Send(p, call.request);
}

void Instructor::CallOffLast50(PollContext& p) {
  Trap("CallOffLast50", [&] { CallLastFeet(p, kLastFeetCalls); });
}

void Instructor::AnnounceMarkers(PollContext& p) {
  Trap("AnnounceMarkers", [&] {
    // Markers are called only above 100 ft while landing, each on its change away from False.
    if (!(Height(p.now) > 100 && p.Landing())) return;
    for (const MarkerCall& call : kMarkerCalls)
      if (p.now.*call.marker != False && p.prev.*call.marker == False) Send(p, call.request);
  });
}

void Instructor::ShowTransponderCode(PollContext& p) {
  const Long code = p.now.Transponder;
  // Runs only when the code changes, so a held code is shown once.
  if (code == p.prev.Transponder) return;
  for (const TransponderNotice& notice : kTransponderNotices)
    if (notice.code == code) p.sound.DisplayFSMessage(notice.text, 5);
}

void Instructor::RandomInstructorRemark(PollContext& p) {
  const auto draw = static_cast<size_t>(Int(p.random.Next() * kRemarkDraws));
  if (draw >= std::size(kRemarks)) return;
  const Remark& remark = kRemarks[draw];
  // A remark outside its band is dropped for this poll, not redrawn.
  if (InBand(p, remark.band)) Send(p, Perhaps(remark.wav, remark.id, 30, 4));
}

}  // namespace vantorra::instructor
