/*
 * Builds the crash entry of the log book from two polls: the crash poll and the one before it. The
 * heading and the plan line go into the header. Each finding is a "* " item line ending in CR LF,
 * and the items are wrapped in the SCORE and LIST markup of the findings. Most readings come from
 * the prior poll, as the aircraft was just before the crash; the height above ground, the
 * transponder code and the NAV1 ident come from the crash poll.
 */
#include "evaluation/crash_report.h"

#include <cmath>

#include "core/checked.h"
#include "core/format.h"
#include "core/text.h"
#include "core/numbers.h"
#include "evaluation/report_heading.h"
#include "evaluation/report_markup.h"

namespace vantorra {
namespace {

constexpr const char* kCrLf = "\r\n";

std::string Whole(long long value) { return std::to_string(value); }

// Written "0" whenever the prior poll was on the ground. Otherwise the crash poll's radio altitude
// is used: for example 12.6 gives "13", while -3 or 70000 give "0".
std::string Agl(const SimSnapshot& crash, const SimSnapshot& prior) {
  if (prior.OnGround != 0) return "0";
  // Rounded before the bounds are applied; a height beyond them is a misreading and written 0.
  const double height = std::nearbyint(crash.RadioAltitude.ToDouble());
  return height < 0 || height > 60000 ? "0" : Whole(static_cast<long long>(height));
}

struct TransponderText {
  Long code;
  const char* text;
};
// Each code is matched against the crash poll's transponder. The codes all differ, so at most one
// line is written, and any other code writes none.
constexpr TransponderText kTransponderTexts[] = {
    {0x7777, "* Transponder: Military,Interceptor"}, {0x7700, "* Transponder: Emergency"},
    {0x7600, "* Transponder: Lost communications"},  {0x7500, "* Transponder: Hijack"},
    {0x1200, "* Transponder: Visual flight rules"}};

// k counts from 1: a third engine that is running and burning reads "* Eng3: Running On Fire".
std::string EngineItem(int k, Boolean running, Boolean fire) {
  return "* Eng" + Whole(k) + ": " + (IsTrue(running) ? "Running" : "Stopped") + (IsTrue(fire) ? " On Fire" : "");
}

}  // namespace

CrashEntry BuildCrashEntry(const SimSnapshot& crash, const SimSnapshot& prior, const CrashReportInputs& in) {
  CrashEntry entry;
  std::string& h = entry.header;
  h = ReportHeading(in.pilotName, crash, in.longDate, in.now);
  h += "Flight plan: " + MarkupText(Trim(in.departureIdent));
  // An empty or blank destination leaves the plan line with the departure alone.
  if (!Trim(in.destinationIdent).empty()) h += " TO " + MarkupText(Trim(in.destinationIdent));
  h += "    NAV1: " + MarkupText(Trim(crash.Vor1Ident)) + kCrLf;

  std::string items;
  auto item = [&](const std::string& text) { items += text + kCrLf; };
  item("* Vertical Speed: " + Whole(prior.VerticalSpeed) + " fpm");
  item("* AGL: " + Agl(crash, prior) + " feet");
  item("* Bank: " + Whole(prior.Bank) + " degrees");
  item("* Ground Speed: " + Whole(prior.GroundSpeed) + " kts");
  item("* IAS: " + Whole(prior.IndicatedAirspeed) + " kts");
  item("* Pitch: " + Whole(prior.Pitch) + " degrees");
  if (prior.IndicatedAirspeed > prior.MaxSpeed) item("* Overspeed");
  // One COM1 value is reported as Emergency and every other value as Standard.
  item(std::string("* COM1: ") + (prior.Com1 == 0x2150 ? "Emergency" : "Standard"));
  for (const TransponderText& t : kTransponderTexts)
    if (crash.Transponder == t.code) item(t.text);
  if (in.retractableGear) {
    item(std::string("* Gear: ") + (IsTrue(prior.GearDown) ? "Down" : "Up"));
    // An unknown gear-extension speed (0) sets no limit.
    if (IsTrue(prior.GearDown) && in.maxGearExtension > 0 && prior.IndicatedAirspeed > in.maxGearExtension)
      item("* Gear extension speed exceeded");
  }
  item(std::string("* AutoPilot: ") + (IsTrue(prior.AutopilotMaster) ? "On" : "Off"));
  item("* Visibility: " + Whole(CLng(prior.Visibility.ToDouble())) + " nm");
  const Boolean running[] = {prior.EngineRunning1, prior.EngineRunning2, prior.EngineRunning3, prior.EngineRunning4};
  const Boolean fire[] = {prior.EngineFire1, prior.EngineFire2, prior.EngineFire3, prior.EngineFire4};
  // Only as many engines as the prior poll's EngineCount are listed, and at most four.
  for (int k = 1; k <= 4; ++k)
    if (prior.EngineCount >= k) item(EngineItem(k, running[k - 1], fire[k - 1]));
  item(std::string("* ") + (prior.OnGround != 0 ? "On Ground" : "Airborne") + " immediately prior to crash");
  if (IsTrue(prior.StallWarning)) item("* Stalled");
  if (prior.GroundSurfaceType == 2) item("* In/Over Water");

  entry.findings = std::string(kCrLf) + "[SCORE]AIRCRAFT CRASHED[/SCORE]" + kCrLf +
                   "[SCORE]National Aeronautical Safety Board Findings:[/SCORE][LIST]" + kCrLf + items + "[/LIST]";
  return entry;
}

}  // namespace vantorra
