// The touchdown that ends a flight: the flare capture, the two snapshots of the first ground
// polls, the crash tests at touchdown, ground strikes, hard landings and the touchdown call.
#include <cstdlib>

#include "flight/flight_record.h"
#include "monitor/crash.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

// The ground surface type that OnWater compares against; a float plane lands on it, while any
// other aircraft crashes there.
constexpr Long kWater = 2;

void CaptureFlare(PollContext& p) {
  // Captures only on the Landing-mode poll whose radio altitude crosses down through 25 ft (e.g.
  // 30 ft before, 22 ft now), so the flare holds are taken once.
  if (!IsTrue(p.Mode().Landing) || !(p.prev.RadioAltitude > Ft(25)) || !(p.now.RadioAltitude <= Ft(25))) return;
  p.flight.touchdown.GlideslopeHeldToFlare = p.now.Nav1GlideslopeFlag;
  p.flight.touchdown.VisualGlideslopeHeldToFlare = ToBoolean(p.flight.sampling.Visual.GlideslopeDeviationSum > 0);
}

bool OnWater(const PollContext& p) { return p.now.GroundSurfaceType == kWater; }

bool IsCrashLanding(const PollContext& p) {
  const Long bank = std::abs(p.now.Bank);
  // Any one of these is a crash: over 2 degrees of bank at a standstill (float planes excepted),
  // over 30 of bank, electrics failing on this ground poll, gear up unless a float plane is on
  // water, water without floats, or pitch under -8.
  return (bank > 2 && p.now.GroundSpeed == 0 && !p.options.floatPlane) || bank > 30 ||
         (!IsTrue(p.prev.FailElectrics) && IsTrue(p.now.FailElectrics) && p.now.OnGround >= 1) ||
         (!IsTrue(p.now.GearDown) && !(OnWater(p) && p.options.floatPlane)) || (OnWater(p) && !p.options.floatPlane) ||
         p.now.Pitch < -8;
}

// As the crash reaction, and the next Connect is needed to monitor again.
void ReactToCrashLanding(PollContext& p) {
  p.flight.session.CrashDetected = True;
  p.flight.session.CrashedSinceConnect = True;
  p.sound.PlayAndPurge(OnWater(p) ? "LooksLikeYouveCrashedThePlaneInWater.wav" : "LooksLikeYouveCrashedThePlane.WAV", 0,
                       0);
  p.Record().Crashed = True;
  AutoDisconnectAfterCrash(p);
}

bool IsGroundStrike(const SimSnapshot& touchdown) {
  return std::abs(touchdown.Bank) > 10 || touchdown.Pitch > 25 || touchdown.Pitch < -7;
}

void TouchdownCall(PollContext& p) {
  const Long v = p.prev.VerticalSpeed;
  // Heavy aircraft are hard only from -650 fpm; others from -400, so -500 is hard only for a light
  // aircraft.
  const bool hard = v <= -650 || (v <= -400 && !p.Heavy());
  if (hard) {
    p.sound.PlayAndPurge("EffectHardLanding.WAV", 0, 0);
  } else if (p.FlightTime() > 10) {
    p.sound.PlayAndPurge("Touchdown.WAV", 0, 0);
  }
  TakeTheRunwayTouchedDownOn(p);
  p.evaluation.LandAirportWithoutILSCheck(p);
  p.flight.touchdown.TouchedDown = True;
}

void HandleTouchdown(PollContext& p) {
  auto& t = p.flight.touchdown;
  t.AwaitingTouchdown = 0;
  // Runs once per landing, because AwaitingTouchdown is cleared here and the caller needs it at 1
  // or more.
  p.flight.scores.LandingScore = p.flight.scores.CircuitScore = p.flight.scores.FlightScore = 0;
  p.flight.sampling.StableVSPolls = p.flight.sampling.DescentPolls = Currency();
  t.TouchdownSnapshots[0] = p.now;
  t.TouchdownSnapshots[1] = p.prev;
  t.TouchedDown = True;
  // The branches are tested in order, so a landing gets exactly one reaction.
  if (IsTrue(p.now.Crashed)) {
    ReactToCrash(p);
  } else if (IsCrashLanding(p)) {
    ReactToCrashLanding(p);
  } else if (IsGroundStrike(t.TouchdownSnapshots[0])) {
    p.sound.PlayAndPurge("WhatDidYouJustHit.WAV", 0, 0);
    flight::Raise(p.Record().GroundStrikes);
  } else {
    TouchdownCall(p);
  }
}

}  // namespace

void TouchdownHandling(PollContext& p) {
  CaptureFlare(p);
  // Nothing happens until both polls report the aircraft on the ground.
  if (!(p.prev.OnGround >= 1 && p.now.OnGround >= 1)) return;
  if (p.flight.touchdown.AwaitingTouchdown >= 1) HandleTouchdown(p);
  p.flight.touchdown.TouchdownHandled = 1;
}

}  // namespace vantorra
