/*
 * Sets simulator failure flags and reports changes in them. FailEngine builds the engines' fail
 * byte from the snapshot, any byte already queued for that offset and the new engine's bit.
 * RandomFailure queues one row's byte, or sometimes fails an engine, and SimulateBirdStrike chains
 * sound, flight effects, control writes, engine 1's failure and twenty random failures in a fixed
 * order. The failure list and the spoken notices share kFailureRows and compare the poll's current
 * snapshot with the previous one, so each change is reported on the one poll that sees it.
 */
#include "instructor/failures.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/checked.h"
#include "core/format.h"
#include "core/random.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "instructor/instructor.h"
#include "monitor/poll_context.h"
#include "simlink/aircraft_state.h"
#include "simlink/poll_image.h"
#include "simlink/sim_link.h"

namespace vantorra::instructor {
namespace {

constexpr Long kFirstFailureOffset = 0x0B64;
constexpr Long kEngineFailOffset = 0x0B6B;
constexpr Long kCrashDetectionOffset = 0x0830;
// Passed to FailThis as it stands, while the other offsets here have kFsuipcBlockOffset taken off
// first.
constexpr Long kEngineFireIndex = 0x3346;  // offset 0x3366
constexpr int kBirdStrikeFailures = 20;

struct ByteWrite {
  Long offset;
  Byte value;
};

// The jolt of a bird strike: the elevator input's low and high bytes before engine 1 fails.
constexpr ByteWrite kStrikeJolt[] = {{0x0BB2, 255}, {0x0BB3, 20}};
// Then autopilot off, the elevator, aileron and rudder inputs settled, and the rest.
constexpr ByteWrite kStrikeAftermath[] = {{0x07BC, 0},  {0x0BB2, 0}, {0x0BB3, 16}, {0x0BB6, 0}, {0x0BB7, 24},
                                          {0x0BBA, 0}, {0x0BBB, 24}, {0x0B62, 1},  {0x32F8, 7}};
// This is the one row with no flag: ChangeOf reads the engines' mask for it, and RandomFailure
// takes the engine route on it.
constexpr int kEngineRow = 7;

enum class Notice { None, Always, WithFlag07A0, WithFlag07A0AndBattery };

// RandomFailure writes row n's byte at kFirstFailureOffset + n; name goes into the failure list,
// and wav is the notice's sound.
struct FailureRow {
  int n;
  Boolean SimSnapshot::*flag;  // nullptr for the engines' bit mask
  const char* name;
  const char* wav;
  Notice notice;
};

// Array order sets the order of lines in the failure list and of notices within a pass; n, not
// position, gives the write offset.
constexpr FailureRow kFailureRows[] = {
    {0, &SimSnapshot::FailAdf, "ADF", "FS_FAIL_ADF.wav", Notice::WithFlag07A0},
    {1, &SimSnapshot::FailAsi, "ASI", "FS_FAIL_ASI.wav", Notice::Always},
    {2, &SimSnapshot::FailAltimeter, "Altimeter", "FS_FAIL_ALTIMETER.wav", Notice::Always},
    {3, &SimSnapshot::FailAttitude, "Attitude Indicator", "FS_FAIL_ATTITUDE_INDICATOR.wav", Notice::WithFlag07A0},
    {4, &SimSnapshot::FailCom1, "COM1 Radio", "FS_FAIL_COM1_RADIO.wav", Notice::WithFlag07A0},
    {5, &SimSnapshot::FailCompass, "Whiskey Compass", "FS_FAIL_COMPASS.wav", Notice::Always},
    {6, &SimSnapshot::FailElectrics, "Electrical System", "FS_FAIL_ELECTRICS.wav", Notice::WithFlag07A0AndBattery},
    {7, nullptr, "Engine(s)", "", Notice::None},
    {8, &SimSnapshot::FailFuelIndicator, "Fuel Indicator(s)", "FS_FAIL_FUEL_INDICATOR.wav", Notice::Always},
    {9, &SimSnapshot::FailHeadingIndicator, "Heading Indicator", "FS_FAIL_HEADING_INDICATOR.wav", Notice::WithFlag07A0},
    {10, &SimSnapshot::FailVsi, "VSI", "FS_FAIL_VSI.wav", Notice::WithFlag07A0},
    {11, &SimSnapshot::FailTransponder, "Transponder", "FS_FAIL_TRANSPONDER.wav", Notice::WithFlag07A0},
    {12, &SimSnapshot::FailNav1, "NAV1 Radio", "FS_FAIL_NAV1.wav", Notice::WithFlag07A0},
    {13, &SimSnapshot::FailPitot, "Pitot Static System", "FS_FAIL_PITOT.wav", Notice::Always},
    {14, &SimSnapshot::FailTurnCoordinator, "Turn Coordinator", "FS_FAIL_TURN_COORDINATOR.wav", Notice::WithFlag07A0},
    {15, &SimSnapshot::FailVacuum, "Vacuum System", "FS_FAIL_VACUUM.wav", Notice::WithFlag07A0},
};

bool BatteryOn(const SimSnapshot& s) { return s.BatteryMaster != 0; }

// A draw x range rounded to the nearest whole number, halves to the even one.
int Draw(Random& random, double range) { return static_cast<int>(CLng(random.Next() * range)); }

std::string Stamp(const SimSnapshot& s) {
  return "Z" + Format(s.ZuluHour, "00", ".") + ":" + Format(s.ZuluMinute, "00", ".") + ":" +
         Format(s.ClockSecond, "00", ".");
}

struct Change {
  bool failed;
  bool repaired;
};

// For the engine row, a failure is any bit set now that was clear before, and a repair needs bits
// cleared with none newly set: before 0001 and now 0010 gives a failure and no repair. For the
// electrics row, a failure counts only with the battery on now, and a repair only with it on
// before.
Change ChangeOf(const FailureRow& row, const SimSnapshot& now, const SimSnapshot& before) {
  if (row.n == kEngineRow) {
    const bool gained = (now.EngineFailMask & ~before.EngineFailMask) != 0;
    const bool lost = (before.EngineFailMask & ~now.EngineFailMask) != 0;
    return {gained, !gained && lost};
  }
  const bool set = IsTrue(now.*row.flag), wasSet = IsTrue(before.*row.flag);
  if (row.notice == Notice::WithFlag07A0AndBattery)
    return {set && !wasSet && BatteryOn(now), !set && wasSet && BatteryOn(before)};
  return {set && !wasSet, !set && wasSet};
}

// The notices in the order they are asked for: those always given, then the rest.
bool NoticeWanted(const FailureRow& row, const SimSnapshot& s, Notice pass) {
  // The Always pass takes only Always rows. Any other pass needs Flag07A0 set and takes
  // WithFlag07A0 rows, plus the battery row while the battery master is on.
  if (row.notice == Notice::None) return false;
  if (pass == Notice::Always) return row.notice == Notice::Always;
  if (row.notice == Notice::Always || !IsTrue(s.Flag07A0)) return false;
  return row.notice == Notice::WithFlag07A0 || BatteryOn(s);
}

}  // namespace

// Engines outside 1 to 4 are ignored. The byte ORs the snapshot's mask, any byte already queued
// for the offset (0 if none) and the engine's bit: engine 3 over 0001 with nothing queued writes
// 0101. Reading the queued byte keeps two failures in one batch from overwriting each other.
void FailEngine(const SimSnapshot& now, int engine) {
  Trap("FailEngine", [&] {
    if (engine < 1 || engine > 4) return;
    Byte mask = now.EngineFailMask;
    mask = static_cast<Byte>(mask | QueuedByteWrite(kEngineFailOffset).value_or(0));
    mask = static_cast<Byte>(mask | (1 << (engine - 1)));
    FailThis(kEngineFailOffset - kFsuipcBlockOffset, mask);
  });
}

void RandomFailure(PollContext& p) {
  Trap("RandomFailure", [&] {
    // For a draw between 0 and 1 the rounding gives 0 to 15, a row's n; 0 and 15 each cover half
    // the width of the others (0 only below 1/30).
    const int n = Draw(p.random, 15);
    if (n != kEngineRow) {
      const Byte failed = 1;
      Long result = 0;
      QueueSimWrite(kFirstFailureOffset + n, 1, &failed, result);
      return;
    }
    // The engine row goes on for only one draw in ten; otherwise this call fails nothing.
    if (!(p.random.Next() < 0.1)) return;
    const Integer engines = p.now.EngineCount;
    // Rounding can reach engines + 1, so the min caps it: with two engines the results 1, 2, 3
    // become 1, 2, 2. With EngineCount 0 the engine passed is 0, which FailEngine ignores.
    FailEngine(p.now, std::min<int>(Draw(p.random, engines) + 1, engines));
  });
}

// Engine 1 fails after the jolt and before the aftermath writes. The random failures come last, so
// any engine they draw merges with engine 1's queued bit.
void SimulateBirdStrike(PollContext& p) {
  p.sound.PlayAndPurge("EffectHardLanding.WAV", 0, 0);
  flight::FailureEffects& effects = p.flight.failures;
  effects.FuelLeak = True;
  effects.EngineMask = 0;
  const SimSnapshot& now = p.now;
  if (IsTrue(now.EngineRunning1) && now.EngineCount > 0) {
    // Bits 2, 4 and 8 stand for engines 2 to 4 already on fire; the + 1 below adds engine 1 to the
    // written byte without storing it in effects. Engine 3 on fire gives a mask of 4 and a byte of
    // 5.
    effects.EngineMask = static_cast<Integer>((IsTrue(now.EngineFire2) ? 2 : 0) + (IsTrue(now.EngineFire3) ? 4 : 0) +
                                              (IsTrue(now.EngineFire4) ? 8 : 0));
    FailThis(kEngineFireIndex, static_cast<Byte>(effects.EngineMask + 1));
  }
  const auto write = [](const ByteWrite& w) { FailThis(w.offset - kFsuipcBlockOffset, w.value); };
  std::ranges::for_each(kStrikeJolt, write);
  FailEngine(now, 1);
  std::ranges::for_each(kStrikeAftermath, write);
  for (int i = 0; i < kBirdStrikeFailures; ++i) RandomFailure(p);
}

void Instructor::SetCrashGraph() {
  Trap("SetCrashGraph", [] {
    const int32_t on = 2;
    Long result = 0;
    const bool queued = QueueSimWrite(kCrashDetectionOffset, 4, &on, result);
    form::frmMain().lblLastFail.SetCaption(queued ? "Graph Crash On" : "FSUIPC Write Failed! (GRAPH)");
  });
}

// Appends one CRLF-ended line per failed or repaired row, so several engines changing in one poll
// still make a single Engine(s) line.
void Instructor::BuildFailureEventList(PollContext& p) {
  Trap("BuildFailureEventList", [&] {
    const SimSnapshot& now = p.now;
    const SimSnapshot& before = p.prev;
    std::string& list = p.flight.session.FailureEventList;
    for (const FailureRow& row : kFailureRows) {
      const Change change = ChangeOf(row, now, before);
      if (change.failed) list += "Failure: " + Stamp(now) + " " + row.name + "\r\n";
      if (change.repaired) list += "Working: " + Stamp(now) + " " + row.name + "\r\n";
    }
  });
}

// Only new failures are spoken, never repairs, and every Always row is spoken before any Flag07A0
// row. The null-flag test skips the engine row before its member pointer could be used.
void Instructor::AnnounceIFInstructorNoticesFailures(PollContext& p) {
  Trap("AnnounceIFInstructorNoticesFailures", [&] {
    if (!p.options.failureNotices) return;
    const SimSnapshot& now = p.now;
    const SimSnapshot& before = p.prev;
    for (Notice pass : {Notice::Always, Notice::WithFlag07A0}) {
      for (const FailureRow& row : kFailureRows) {
        if (row.flag == nullptr || !NoticeWanted(row, now, pass)) continue;
        if (IsTrue(now.*row.flag) && !IsTrue(before.*row.flag)) p.sound.PlayPerhaps(row.wav, 14, 30, 8);
      }
    }
  });
}

}  // namespace vantorra::instructor
