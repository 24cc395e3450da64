// How the aircraft is handled in the air: wings level near the ground, smooth pitch, the load
// factor, trim, bank and roll rate, coordinated turns, and the nose attitude with the danger of
// a tail strike. Most faults have an amber tier that counts nothing; the two bank tiers both
// count.
#include <cstdlib>

#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

// The pitch and bank changes of one poll; none across the polls a replay hid.
Long PitchChange(const PollContext& p) { return p.OnePollApart() ? std::abs(p.prev.Pitch - p.now.Pitch) : 0; }
// Positive: the bank went to the left.
Long RollLeft(const PollContext& p) { return p.OnePollApart() ? p.prev.Bank - p.now.Bank : 0; }

// Run with Run::All, so every row that holds makes its request in table order. Each amber row
// takes a band disjoint from its warning, so at most one of a pair fires in a poll, and only the
// warning raises a counter: a pitch change of 6 is amber, 7 is the warning. Both bank tiers count,
// so a bank of 33 raises BankRightExcess once, while 35 passes both the first tier (over 32) and
// the limit (over 34) and raises it twice. The load spike rows fire only on a crossing, when the
// previous poll's load was still inside its bound.
const CheckRow kAttitudeRows[] = {
    {"wings level near the ground", [](const PollContext& p) { return p.Ra() < Ft(50) && std::abs(p.now.Bank) > 4; },
     Perhaps("LevelWings.wav", 36, 30, 4), &FlightRecord::WingsNotLevelNearGround},
    {"wings level near the ground, amber",
     [](const PollContext& p) { return p.Ra() < Ft(50) && std::abs(p.now.Bank) == 4; },
     Perhaps("AMBERLevelWings.wav", 37, 30, 4)},
    {"pitch change", [](const PollContext& p) { return p.Ra() > Ft(100) && PitchChange(p) > 6; },
     Perhaps("EasyOnThePitch.wav", 37, 30, 4), &FlightRecord::RoughPitch},
    {"pitch change, amber",
     [](const PollContext& p) { return p.Ra() > Ft(100) && (PitchChange(p) == 5 || PitchChange(p) == 6); },
     Perhaps("AmberEasyOnThePitch.wav", 37, 30, 4)},
    {"load spike up", [](const PollContext& p) { return p.Ra() > Ft(100) && p.now.GForce > 2500 && p.prev.GForce <= 2500; },
     Purge("StressHigh.WAV", 0, 0)},
    {"load spike down",
     [](const PollContext& p) { return p.Ra() > Ft(100) && p.now.GForce < -425 && p.prev.GForce >= -225; },
     Purge("StressHigh.WAV", 0, 0)},
    {"positive load", [](const PollContext& p) { return p.Ra() > Ft(100) && p.now.GForce > 1250; },
     Perhaps("TooManyGs.wav", 38, 30, 4), &FlightRecord::PositiveGExcess},
    {"positive load, amber",
     [](const PollContext& p) { return p.Ra() > Ft(100) && p.now.GForce >= 1001 && p.now.GForce <= 1250; },
     Perhaps("AMBERTooManyGs.wav", 38, 30, 4)},
    {"negative load", [](const PollContext& p) { return p.Ra() > Ft(100) && p.now.GForce < -500; },
     Perhaps("TooManyGs.wav", 38, 30, 4), &FlightRecord::NegativeGExcess},
    {"negative load, amber",
     [](const PollContext& p) { return p.Ra() > Ft(100) && p.now.GForce >= -500 && p.now.GForce <= -1; },
     Perhaps("AMBERTooManyGs.wav", 38, 30, 4)},
    {"trim",
     [](const PollContext& p) {
       // Fires only when the yokePressure option is set. The elevator input must lie strictly
       // beyond ±8000, so exactly 8000 stays quiet, and the height must be over 150 ft.
       return p.options.yokePressure && p.Ra() > Ft(150) && (p.now.ElevatorInput > 8000 || p.now.ElevatorInput < -8000);
     },
     Perhaps("UseTrimmers.wav", 39, 30, 4), &FlightRecord::PoorTrimUse},
    // The first tier's ids are the other way round from the limit's.
    {"bank, first tier, right", [](const PollContext& p) { return p.Ra() > Ft(100) && p.now.Bank > 32; },
     Perhaps("AMBERBringBankBack.wav", 41, 30, 4), &FlightRecord::BankRightExcess},
    {"bank, first tier, left", [](const PollContext& p) { return p.Ra() > Ft(100) && p.now.Bank < -32; },
     Perhaps("AMBERwatchthatbankangle.wav", 40, 30, 4), &FlightRecord::BankLeftExcess},
    {"bank limit, right", [](const PollContext& p) { return p.Ra() > Ft(100) && p.now.Bank > 34; },
     Perhaps("BringBankBack.wav", 40, 30, 4), &FlightRecord::BankRightExcess},
    {"bank limit, left", [](const PollContext& p) { return p.Ra() > Ft(100) && p.now.Bank < -34; },
     Perhaps("watchthatbankangle.wav", 41, 30, 4), &FlightRecord::BankLeftExcess},
    {"roll to the left", [](const PollContext& p) { return p.Ra() > Currency() && RollLeft(p) > 10; },
     Perhaps("OuchBank1.wav", 42, 30, 2), &FlightRecord::RoughTurns},
    {"roll to the left, amber",
     [](const PollContext& p) { return p.Ra() > Currency() && (RollLeft(p) == 9 || RollLeft(p) == 10); },
     Perhaps("AMBEROuchBank1.wav", 42, 30, 2)},
    {"roll to the right", [](const PollContext& p) { return p.Ra() > Currency() && RollLeft(p) < -10; },
     Perhaps("OuchBank2.wav", 43, 30, 2), &FlightRecord::RoughTurns},
    {"roll to the right, amber",
     [](const PollContext& p) { return p.Ra() > Currency() && (RollLeft(p) == -9 || RollLeft(p) == -10); },
     Perhaps("AMBEROuchBank2.wav", 43, 30, 2)},
    {"uncoordinated turn",
     [](const PollContext& p) {
       // Needs the rudderController option and is never raised for a Heavy aircraft. It fires when
       // the rudder is nearly centred (magnitude under 1000) while the turn coordinator ball is
       // deflected by more than 100 in either direction.
       return p.options.rudderController && p.Ra() > Ft(100) && std::abs(p.now.RudderInput) < 1000 &&
              std::abs(p.now.TurnCoordinatorBall) > 100 && !p.Heavy();
     },
     Perhaps("UseRudderToCoordinateTurns.wav", 44, 30, 4), &FlightRecord::PoorlyCoordinatedTurns},
};

// The tail strike band ends below 30 ft and the nose high band starts at 30 ft, so at most one of
// the two holds in a poll. Both share id 54. The pitch limits swap with weight: under 30 ft it is
// 15 heavy and 25 light, and from 30 ft it is 35 heavy and 20 light. A light aircraft at pitch 22
// warns at 40 ft but not at 20 ft.
const CheckRow kNoseRows[] = {
    {"tail strike",
     [](const PollContext& p) {
       // The lower bound Currency() keeps this row quiet at and below that radio altitude.
       return p.Ra() > Currency() && p.Ra() < Ft(30) && p.now.Pitch > (p.Heavy() ? 15 : 25);
     },
     Perhaps("LowerTheNoseTailStrike.wav", 54, 30, 4), &FlightRecord::DangerOfTailStrike},
    {"nose high", [](const PollContext& p) { return p.Ra() >= Ft(30) && p.now.Pitch > (p.Heavy() ? 35 : 20); },
     Perhaps("LowerTheNose.wav", 54, 30, 4), &FlightRecord::NoseTooHigh},
    // An unknown approach speed (0) is no limit.
    {"nose low",
     [](const PollContext& p) {
       // A pitch below -14 always counts, but one between -14 and -8 counts only outside landing
       // mode. At pitch -10, an aircraft in landing mode stays quiet while the same attitude in
       // cruise warns.
       return p.Ra() > Currency() && p.figures.ApproachSpeed > 0 && p.now.IndicatedAirspeed > p.figures.ApproachSpeed &&
              (p.now.Pitch < -14 || (p.now.Pitch < -7 && !p.Landing()));
     },
     Perhaps("RaiseTheNose.wav", 55, 30, 4), &FlightRecord::NoseTooLow},
};

}  // namespace

// The attitude table is run on its own, and every row that holds acts.
void AttitudeMonitors(PollContext& p) { RunRows(p, kAttitudeRows, Run::All); }

// The nose rows are kept apart from the attitude rows, so a caller can run either family alone.
void NoseAttitude(PollContext& p) { RunRows(p, kNoseRows, Run::All); }

}  // namespace vantorra
