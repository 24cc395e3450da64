/*
 * Checks the two resets of FlightState. ResetAtStart returns the groups it touches to their start
 * sentinels. ResetAtConnect clears only flight numbering and scores, sampling sums and counts,
 * throttle sounds, session flags and the poll's previous-snapshot state, and leaves due times,
 * touchdown handling and mode state running on. AfterAFlight fills each group with non-default
 * values, so every expectation shows whether a reset reached that field.
 */
#include "flight/flight_state.h"

#include <gtest/gtest.h>

using namespace vantorra;
using namespace vantorra::flight;

namespace {

FlightState AfterAFlight() {
  FlightState s;
  // Every score is non-zero, so a reset of FlightNumber to 1 or of LandingScore to 0 is visible.
  s.scores = {3, 80, 70, 90};
  s.mode.FlightModeStartTime = Currency::FromDouble(120);
  s.touchdown.TouchdownHandled = 1;
  // All six ILS sampling values are non-zero, so a reset to the no-samples sentinel can be told
  // apart from leftover data.
  s.sampling.ILS = {100, 50, 10, 10, 10, 5};
  s.sampling.Visual.GlideslopeSamples = 4;
  s.sampling.StableVSPolls = Currency::FromDouble(7);
  s.reminders.LightsTaxiOffDue = Currency::FromDouble(300);
  // Entry 200 of LastPlayed is set to check that the throttle reset reaches that entry, not only
  // the start of the array.
  s.throttle.LastPlayed[200] = 44;
  s.throttle.CaptionText = "Gear down";
  s.session.CrashDetected = True;
  s.session.Circuits = True;
  s.session.FSXPlanLoaded = True;
  s.session.FailureEventList = "Engine";
  s.session.WeatherApplied = True;
  s.session.MonitoringStarted = True;
  s.mode.FlightMode.Landing = True;
  s.touchdown.TouchedDown = True;
  s.monitor.HavePrevious = True;
  s.monitor.RestartPending = True;
  s.monitor.MonitoringStartPoll = Currency::FromDouble(40);
  return s;
}

TEST(FlightState, StartsWithTheSentinelsOfNothingSampledAndNothingArmed) {
  FlightState s = AfterAFlight();
  ResetAtStart(s);
  EXPECT_EQ(s.scores.FlightNumber, 1);
  // Both the ILS and the Visual deviation sums start at -55555 rather than 0, since a sum of 0
  // could be a real result.
  EXPECT_EQ(s.sampling.ILS.GlideslopeDeviationSum, -55555);
  EXPECT_EQ(s.sampling.Visual.LocalizerDeviationSum, -55555);
  // Due times and the mode's start time start at 999999 instead of 0.
  EXPECT_EQ(s.reminders.LightsTaxiOffDue, Currency::FromDouble(999999));
  EXPECT_EQ(s.mode.FlightModeStartTime, Currency::FromDouble(999999));
  EXPECT_EQ(s.throttle.LastPlayed[200], 0);
  EXPECT_EQ(s.session.MonitoringStarted, False);
  EXPECT_EQ(s.mode.FlightMode, FlightModeFlags{});
  EXPECT_EQ(s.monitor.HavePrevious, False);
}

TEST(FlightState, ConnectStartsTheNumberingSamplingThrottleAndFlagsAnewAndLetsTheRestRunOn) {
  FlightState s = AfterAFlight();
  ResetAtConnect(s);
  EXPECT_EQ(s.scores.FlightNumber, 1);
  EXPECT_EQ(s.scores.LandingScore, 0);
  // The sum goes back to the no-samples sentinel, but StableVSPolls in the same sampling group is
  // kept (checked below at 7).
  EXPECT_EQ(s.sampling.ILS.GlideslopeDeviationSum, kNoSamplesYet);
  EXPECT_EQ(s.sampling.Visual.GlideslopeSamples, 0);
  EXPECT_EQ(s.throttle.LastPlayed[200], 0);
  EXPECT_EQ(s.session.CrashDetected, False);
  EXPECT_EQ(s.session.Circuits, False);
  EXPECT_EQ(s.session.FSXPlanLoaded, False);
  EXPECT_EQ(s.session.FailureEventList, "");
  // Set apart from Connect: the weather when the approach is placed, the monitoring start at
  // Disconnect; due times, the touchdown handling and the mode's start run on.
  EXPECT_EQ(s.session.WeatherApplied, True);
  // MonitoringStarted survives Connect, whereas CrashDetected, Circuits and FSXPlanLoaded in the
  // same session group are cleared.
  EXPECT_EQ(s.session.MonitoringStarted, True);
  EXPECT_EQ(s.reminders.LightsTaxiOffDue, Currency::FromDouble(300));
  EXPECT_EQ(s.touchdown.TouchdownHandled, 1);
  EXPECT_EQ(s.sampling.StableVSPolls, Currency::FromDouble(7));
  EXPECT_EQ(s.mode.FlightModeStartTime, Currency::FromDouble(120));
  // The poll's first snapshot of the run has no previous one; a pending restart is done.
  EXPECT_EQ(s.monitor.HavePrevious, False);
  EXPECT_EQ(s.monitor.RestartPending, False);
  EXPECT_EQ(s.mode.FlightMode.Landing, True);
  EXPECT_EQ(s.touchdown.TouchedDown, True);
  // MonitoringStartPoll keeps 40 even though HavePrevious and RestartPending in the same monitor
  // group are cleared.
  EXPECT_EQ(s.monitor.MonitoringStartPoll, Currency::FromDouble(40));
}

}  // namespace
