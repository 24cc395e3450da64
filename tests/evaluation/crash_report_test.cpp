/*
 * Checks BuildCrashEntry, which turns the crash poll, the poll before it and the pilot inputs into
 * a header and a findings list. The header takes the aircraft title, ids and NAV1 from the crash
 * poll, and the plan from the inputs. Most findings, such as speeds, attitude, engines, gear and
 * surface, come from the prior poll. AGL and the transponder come from the crash poll.
 */
#include "evaluation/crash_report.h"

#include <gtest/gtest.h>

#include "core/text.h"

namespace vantorra {
namespace {

CrashReportInputs Inputs() {
  CrashReportInputs in;
  // The angle brackets are escaped in the header as &lt; and &gt;.
  in.pilotName = "Joe <Ace>";
  // The header shows the time as 09:05, with the date text taken from longDate.
  in.now = {2026, 12, 12, 9, 5, 0};
  in.longDate = "12 December 2026";
  return in;
}

SimSnapshot Prior() {
  SimSnapshot s;
  s.VerticalSpeed = -1500;
  s.Bank = 12;
  s.GroundSpeed = 95;
  s.IndicatedAirspeed = 90;
  s.MaxSpeed = 160;
  s.Pitch = -8;
  s.Visibility = CCur(9.6);
  s.EngineCount = 1;
  // One running engine gives the single Eng1 line.
  s.EngineRunning1 = True;
  return s;
}

TEST(CrashReport, GoldenEntry) {
  SimSnapshot crash;
  crash.AircraftTitle = "Cessna 172";
  // The ATC type is trimmed to C172.
  crash.AtcType = " C172 ";
  crash.AtcAircraftId = "N123";
  crash.Vor1Ident = "ABC";
  crash.RadioAltitude = CCur(12.4);
  CrashReportInputs in = Inputs();
  in.departureIdent = "EGLL";
  const CrashEntry e = BuildCrashEntry(crash, Prior(), in);
  EXPECT_EQ(e.header,
            "[HEADER]Joe &lt;Ace&gt; piloting Cessna 172 ended 12 December 2026 at 09:05[/HEADER]\r\n"
            "[STATS][VERSION][SIM_VERSION][VISIBILITY][WINDSPEED][/STATS]\r\n"
            "Aircraft: C172    ID: N123    Airline:     Flight: \r\n"
            "Flight plan: EGLL    NAV1: ABC\r\n");
  // A radio altitude of 12.4 is written as 12 feet and visibility 9.6 as 10 nm. With no
  // transponder code there is no transponder line, and the prior poll's zero OnGround gives the
  // Airborne line.
  EXPECT_EQ(e.findings,
            "\r\n[SCORE]AIRCRAFT CRASHED[/SCORE]\r\n[SCORE]National Aeronautical Safety Board Findings:[/SCORE][LIST]\r\n"
            "* Vertical Speed: -1500 fpm\r\n* AGL: 12 feet\r\n* Bank: 12 degrees\r\n* Ground Speed: 95 kts\r\n"
            "* IAS: 90 kts\r\n* Pitch: -8 degrees\r\n* COM1: Standard\r\n* AutoPilot: Off\r\n"
            "* Visibility: 10 nm\r\n* Eng1: Running\r\n* Airborne immediately prior to crash\r\n[/LIST]");
}

struct FindingCase {
  const char* name;
  void (*set)(SimSnapshot& crash, SimSnapshot& prior, CrashReportInputs& in);
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

TEST(CrashReport, Findings) {
  // AGL that is negative or too large for a whole number is shown as 0, and a prior poll on the
  // ground also gives 0 whatever the radio altitude. Overspeed needs IAS strictly above MaxSpeed.
  const FindingCase cases[] = {
      {"AGL 70000", [](auto& c, auto&, auto&) { c.RadioAltitude = CCur(70000); }, {"* AGL: 0 feet"}, {}},
      {"AGL -3", [](auto& c, auto&, auto&) { c.RadioAltitude = CCur(-3); }, {"* AGL: 0 feet"}, {}},
      {"AGL beyond any whole type", [](auto& c, auto&, auto&) { c.RadioAltitude = Currency::FromRaw(INT64_MAX); },
       {"* AGL: 0 feet"}, {}},
      {"prior on ground", [](auto& c, auto& p, auto&) { c.RadioAltitude = CCur(300); p.OnGround = 1; },
       {"* AGL: 0 feet", "* On Ground immediately prior to crash"}, {}},
      {"IAS = max", [](auto&, auto& p, auto&) { p.IndicatedAirspeed = p.MaxSpeed; }, {}, {"* Overspeed"}},
      {"IAS = max + 1", [](auto&, auto& p, auto&) { p.IndicatedAirspeed = p.MaxSpeed + 1; }, {"* Overspeed"}, {}},
      {"7700", [](auto& c, auto&, auto&) { c.Transponder = 0x7700; }, {"* Transponder: Emergency"}, {}},
      {"2000", [](auto& c, auto&, auto&) { c.Transponder = 0x2000; }, {}, {"* Transponder"}},
      {"121.50", [](auto&, auto& p, auto&) { p.Com1 = 0x2150; }, {"* COM1: Emergency"}, {}},
      {"gear option cleared", [](auto&, auto& p, auto&) { p.GearDown = True; p.IndicatedAirspeed = 150; }, {},
       {"* Gear"}},
      {"gear at the limit", [](auto&, auto& p, auto& in) { in.retractableGear = true; in.maxGearExtension = 90; p.GearDown = True; },
       {"* Gear: Down"}, {"* Gear extension speed exceeded"}},
      {"gear one knot over", [](auto&, auto& p, auto& in) { in.retractableGear = true; in.maxGearExtension = 89; p.GearDown = True; },
       {"* Gear: Down\r\n* Gear extension speed exceeded"}, {}},
      {"gear with an unknown extension speed", [](auto&, auto& p, auto& in) { in.retractableGear = true; in.maxGearExtension = 0; p.GearDown = True; },
       {"* Gear: Down"}, {"* Gear extension speed exceeded"}},
      {"no engines", [](auto&, auto& p, auto&) { p.EngineCount = 0; }, {}, {"* Eng"}},
      {"two engines, one on fire", [](auto&, auto& p, auto&) { p.EngineCount = 2; p.EngineFire2 = True; },
       {"* Eng1: Running\r\n* Eng2: Stopped On Fire\r\n"}, {"* Eng3"}},
      {"over water, stalled", [](auto&, auto& p, auto&) { p.GroundSurfaceType = 2; p.StallWarning = True; },
       {"* Stalled\r\n* In/Over Water\r\n[/LIST]"}, {}},
  };
  // The gear line needs retractable gear. The exceeded finding also needs a known extension speed
  // below the prior IAS of 90, so 90 or 0 does not trigger it but 89 does. Engine lines stop at
  // EngineCount.
  for (const auto& c : cases) {
    SimSnapshot crash, prior = Prior();
    CrashReportInputs in = Inputs();
    c.set(crash, prior, in);
    const std::string findings = BuildCrashEntry(crash, prior, in).findings;
    for (const auto& text : c.present) EXPECT_NE(findings.find(text), std::string::npos) << c.name << ": " << text;
    for (const auto& text : c.absent) EXPECT_EQ(findings.find(text), std::string::npos) << c.name << ": " << text;
  }
}

TEST(CrashReport, PlanLine) {
  SimSnapshot crash;
  crash.Vor1Ident = "XYZ";
  CrashReportInputs in = Inputs();
  // With no departure the plan field stays empty before NAV1; a destination is trimmed and joined
  // to the departure with TO.
  EXPECT_NE(BuildCrashEntry(crash, Prior(), in).header.find("Flight plan:     NAV1: XYZ\r\n"), std::string::npos);
  in.departureIdent = "EGLL";
  in.destinationIdent = " EGKK ";
  EXPECT_NE(BuildCrashEntry(crash, Prior(), in).header.find("Flight plan: EGLL TO EGKK    NAV1: XYZ"), std::string::npos);
}

}  // namespace
}  // namespace vantorra
