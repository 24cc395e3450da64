// Every ready poll after the restarts: a throat-clear on any COM2 change, the engine fires the
// pilot sets for practice by tuning COM2, and the mixture monitor of a piston engine.
// Split family: the mixture at engine start is the instructor's (instructor/fuel_engine_flap_monitors.h).
#include <algorithm>
#include <array>
#include <cstdlib>

#include "monitor/check_rows.h"
#include "monitor/steps.h"
#include "simlink/aircraft_state.h"

namespace vantorra {
namespace {

// The engine-fire flags at 0x3366, one bit per engine, by their poll-image index.
constexpr Long kEngineFires = 0x3366 - 0x20;
constexpr Long kMixtureMiddle = 16200;

struct EngineFields {
  Long SimSnapshot::*mixture;
  Boolean SimSnapshot::*running;
  Boolean SimSnapshot::*fire;
  Long com2;  // the COM2 word that sets this engine on fire
  Byte bit;
};

constexpr std::array<EngineFields, 4> kEngines = {{
    {&SimSnapshot::Mixture1, &SimSnapshot::EngineRunning1, &SimSnapshot::EngineFire1, 0x2190, 1},
    {&SimSnapshot::Mixture2, &SimSnapshot::EngineRunning2, &SimSnapshot::EngineFire2, 0x2290, 2},
    {&SimSnapshot::Mixture3, &SimSnapshot::EngineRunning3, &SimSnapshot::EngineFire3, 0x2390, 4},
    {&SimSnapshot::Mixture4, &SimSnapshot::EngineRunning4, &SimSnapshot::EngineFire4, 0x2490, 8},
}};

int Engines(const PollContext& p) { return std::min<int>(p.now.EngineCount, static_cast<int>(kEngines.size())); }

bool Com2Changed(const PollContext& p) { return p.now.Com2 != p.prev.Com2; }

// A change to the word the program's ATIS tuning wrote is the program's own. Any change the
// pilot makes afterwards is the pilot's again.
bool PilotRetunedCom2(PollContext& p) {
  Long& atis = p.flight.tuning.AtisCom2;
  if (atis != flight::kNoAtisTuning && p.now.Com2 == atis) {
    atis = flight::kNoAtisTuning;
    return false;
  }
  atis = flight::kNoAtisTuning;
  return true;
}

// Engine n on fire, the fires already burning on the other engines kept: at most one engine a
// poll, since COM2 holds one value.
void ScriptedFire(PollContext& p) {
  for (int n = 0; n < Engines(p); ++n) {
    const EngineFields& engine = kEngines[n];
    if (p.now.Com2 != engine.com2 || !IsTrue(p.now.*engine.running)) continue;
    Byte mask = 0;
    for (const EngineFields& other : kEngines)
      if (&other != &engine && IsTrue(p.now.*other.fire)) mask = static_cast<Byte>(mask | other.bit);
    FailThis(kEngineFires, static_cast<Byte>(mask | engine.bit));
  }
}

const CheckRow kLeaningRows[] = {
    {"leaning done well",
     [](const PollContext& p) {
       return p.OnePollApart() && !IsTrue(p.Mode().Taxiing) && std::abs(p.now.Throttle1 - p.prev.Throttle1) < 50 &&
              p.now.EngineSpeedByte1 > p.prev.EngineSpeedByte1 && p.now.Mixture1 < kMixtureMiddle &&
              std::abs(p.now.Mixture1 - p.prev.Mixture1) >= 6;
     },
     Perhaps("MixtureAdjustedGood.wav", 14, 30, 4)},
};

// One request per running engine whose lever is on the wrong side of the middle.
struct EngineMixtureRow {
  const char* name;
  bool (*when)(const PollContext&);
  bool (*lever)(Long mixture);
  Request request;
};

const EngineMixtureRow kEngineMixtureRows[] = {
    {"too rich aloft",
     [](const PollContext& p) {
       return (IsTrue(p.Mode().TakeOff) || IsTrue(p.Mode().Cruise)) && p.now.RadioAltitude > Ft(1000) &&
              p.now.Altitude > 3000;
     },
     [](Long mixture) { return mixture > kMixtureMiddle; }, Perhaps("MixtureMayNeedLeaning.wav", 14, 60, 4)},
    {"not full rich for landing",
     [](const PollContext& p) { return p.Landing() && p.now.RadioAltitude > Ft(400) && p.now.Altitude < 3000; },
     [](Long mixture) { return mixture < kMixtureMiddle; }, Perhaps("MixtureFullForLanding.wav", 14, 90, 4)},
};

void MixtureMonitor(PollContext& p) {
  if (p.now.EngineType != "Piston") return;
  RunRows(p, kLeaningRows, Run::All);
  for (const EngineMixtureRow& row : kEngineMixtureRows) {
    if (!row.when(p)) continue;
    for (int n = 0; n < Engines(p); ++n)
      if (IsTrue(p.now.*kEngines[n].running) && row.lever(p.now.*kEngines[n].mixture)) Send(p, row.request);
  }
}

}  // namespace

void Com2AndMixture(PollContext& p) {
  if (Com2Changed(p)) {
    Send(p, Perhaps("ClearThroat1.wav", 14, 1, 120));
    if (PilotRetunedCom2(p)) ScriptedFire(p);
  }
  if (p.options.monitorEngines) MixtureMonitor(p);
}

}  // namespace vantorra
