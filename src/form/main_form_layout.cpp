// The main window's design values: every caption, list entry, default value, tooltip, timer
// interval and initial visibility, in one table applied when the form is built.
#include <string>
#include <vector>

#include "form/main_form.h"
#include "core/runtime_fault.h"

namespace vantorra::form {
namespace {

// Visible through ButtonStyle are handled for any control. Caption, Text, Value, Items, Range and
// Interval are each handled only for the control types that Apply tests for.
enum class Prop { Caption, Text, Value, Items, ToolTip, Visible, Enabled, Tag, Interval, Range, ForeColor, BackColor, ButtonStyle };

// One design value for one control. The table order is the order in which the values are applied,
// so a later row for the same property wins.
struct LayoutRow {
  const char* name;
  // The group index, or -1 for a control outside a group, the same as FindControl's index.
  int index;
  Prop prop;
  // Only Items reads every entry and only Range reads the second entry. Every other property uses
  // the first entry alone.
  std::vector<std::string> values;  // one value, or the entries of a list, or min and max
};

// Counts from "from" up to and including "to", padding each number with leading zeros to width:
// Numbers(0, 23, 1, 2) gives "00", "01" and so on to "23", 24 entries. The step must be positive
// for the loop to end.
std::vector<std::string> Numbers(int from, int to, int step, int width = 0) {
  std::vector<std::string> out;
  for (int n = from; n <= to; n += step) {
    std::string text = std::to_string(n);
    while (static_cast<int>(text.size()) < width) text.insert(text.begin(), '0');
    out.push_back(text);
  }
  return out;
}

// Concatenates the parts in order: Join({Numbers(3, 10, 1), Numbers(12, 20, 2), {"25", "30"}})
// gives 8 + 5 + 2 = 15 entries, from "3" to "30".
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Only the AutoLoadScenario tooltip uses this. lblVersion's caption spells the name out, so
// changing this does not change that caption.
const std::string kProduct = "Vantorra PRO 2015";
// chkStartingPosition gets this same text as both its caption and its Tag.
const std::string kStartTemplate =
    "Start xxxxxxxxxxxxx Nautical Miles out from runway:  xxxxxxxxxxxxxx  flying at: xxxxxxxxx  Kts.    ";
// "ICAO Code:" followed by 100 spaces, 110 characters in all. It is used as lblStartingPosition
// 0's caption and Tag.
const std::string kAirportTemplate = "ICAO Code:" + std::string(100, ' ');

// Built once, at the first call, and kept as a function-local static until the program ends. A
// second ApplyLayout would therefore reuse the same rows, including appending every Items list
// again.
const std::vector<LayoutRow>& Layout() {
  static const std::vector<LayoutRow> rows = {
      // Window.
      {"cmdConnect", -1, Prop::Caption, {"Connect"}},
      {"cmdConnect", -1, Prop::ToolTip, {"Start or end monitoring of the flight in Flight Simulator"}},
      {"lblPerformanceData", -1, Prop::Visible, {"0"}},
      {"FSPoll", -1, Prop::Interval, {"500"}},
      {"FSPoll", -1, Prop::Enabled, {"0"}},
      {"SoundTimer", 0, Prop::Interval, {"125"}},
      {"SoundTimer", 0, Prop::Enabled, {"0"}},
      {"SoundTimer", 1, Prop::Interval, {"125"}},
      {"SoundTimer", 1, Prop::Enabled, {"0"}},
      {"FSToolTipTimer", -1, Prop::Interval, {"800"}},
      {"FSToolTipTimer", -1, Prop::Enabled, {"0"}},
      {"FSToolTipFrame", -1, Prop::Visible, {"0"}},
      {"FSToolTipFrame", -1, Prop::BackColor, {"0x00C0FFFF"}},
      {"FSToolTip", -1, Prop::Caption, {"Tooltip System - Do not remove"}},
      {"ButtonBar", 0, Prop::ToolTip, {"Help and Tips on how to get started with Vantorra"}},
      {"ButtonBar", 2, Prop::ToolTip, {"Set up an approach to any runway in the world in seconds"}},
      {"ButtonBar", 5, Prop::ToolTip, {"Examine or set folder locations or  | generate runway data if not present"}},
      {"ButtonBar", 0, Prop::ButtonStyle, {"1"}},
      {"ButtonBar", 0, Prop::BackColor, {"0x00E8F0F0"}},
      {"ButtonBar", 1, Prop::ButtonStyle, {"1"}},
      {"ButtonBar", 1, Prop::BackColor, {"0x00E8F0F0"}},
      {"ButtonBar", 2, Prop::ButtonStyle, {"1"}},
      {"ButtonBar", 2, Prop::BackColor, {"0x00E8F0F0"}},
      {"ButtonBar", 3, Prop::ButtonStyle, {"1"}},
      {"ButtonBar", 3, Prop::BackColor, {"0x00E8F0F0"}},
      {"ButtonBar", 4, Prop::ButtonStyle, {"1"}},
      {"ButtonBar", 4, Prop::BackColor, {"0x00E8F0F0"}},
      {"ButtonBar", 5, Prop::ButtonStyle, {"1"}},
      {"ButtonBar", 5, Prop::BackColor, {"0x00E8F0F0"}},
      {"ButtonBar", 6, Prop::ButtonStyle, {"1"}},
      {"ButtonBar", 6, Prop::BackColor, {"0x00E8F0F0"}},
      {"ButtonBar", 7, Prop::ButtonStyle, {"1"}},
      {"ButtonBar", 7, Prop::BackColor, {"0x00E8F0F0"}},
      {"ButtonBar", 8, Prop::ButtonStyle, {"1"}},
      {"ButtonBar", 8, Prop::BackColor, {"0x00E8F0F0"}},
      {"ButtonBar", 7, Prop::Enabled, {"0"}},
      {"ButtonBar", 8, Prop::Enabled, {"0"}},
      // Shaded buttons: blue (the inactive-border colour selects it) and red (active border).
      {"cmdViewFlightRoute", 0, Prop::BackColor, {"0x8000000B"}},
      {"cmdViewFlightRoute", 1, Prop::BackColor, {"0x8000000B"}},
      {"cmdCheckLists", 5, Prop::BackColor, {"0x8000000B"}},
      {"cmdCheckLists", 7, Prop::BackColor, {"0x8000000B"}},
      {"cmdCheckLists", 8, Prop::BackColor, {"0x8000000B"}},
      {"cmdCheckLists", 6, Prop::BackColor, {"0x8000000A"}},
      {"ButtonBar", 1, Prop::Visible, {"0"}},
      {"ButtonBar", 3, Prop::Visible, {"0"}},
      {"ButtonBar", 4, Prop::Visible, {"0"}},
      {"ButtonBar", 7, Prop::Visible, {"0"}},
      {"ButtonBar", 8, Prop::Visible, {"0"}},
      {"ButtonBar", 1, Prop::Enabled, {"0"}},
      {"ButtonBar", 3, Prop::Enabled, {"0"}},
      {"ButtonBar", 4, Prop::Enabled, {"0"}},

      // Pages: only the info page shows at start.
      {"FramePilotRoster", -1, Prop::Visible, {"0"}},
      {"FramePreFlight", -1, Prop::Visible, {"0"}},
      {"FrameAircraft", -1, Prop::Visible, {"0"}},
      {"FrameLog", -1, Prop::Visible, {"0"}},
      {"FrameStats", -1, Prop::Visible, {"0"}},
      {"FrameCredits", -1, Prop::Visible, {"0"}},

      // Info page.
      {"cmdCheckLists", 0, Prop::Caption, {"Quick Start"}},
      {"cmdCheckLists", 1, Prop::Caption, {"Visual Approach"}},
      {"cmdCheckLists", 2, Prop::Caption, {"ILS Approach"}},
      {"cmdCheckLists", 3, Prop::Caption, {"Flight Mapping"}},
      {"cmdCheckLists", 4, Prop::Caption, {"Show Tips"}},
      {"cmdCheckLists", 5, Prop::Visible, {"0"}},
      {"cmdCheckLists", 6, Prop::Caption, {"View Manual"}},
      {"cmdCheckLists", 7, Prop::Caption, {"Discuss Vantorra"}},
      {"cmdCheckLists", 8, Prop::Caption, {"Tweet Corvelle"}},
      {"cmdCheckLists", 9, Prop::Caption, {"Show Approach Types Available"}},
      {"cmdCheckLists", 0, Prop::ToolTip, {"Click here for tips on how to get started with Vantorra"}},
      {"cmdCheckLists", 1, Prop::ToolTip, {"Tips on a visual approach with Vantorra"}},
      {"cmdCheckLists", 2, Prop::ToolTip, {"Learn how to set up for an instrument (ILS) approach"}},
      {"cmdCheckLists", 3, Prop::ToolTip, {"Save and share maps of your flights with Vantorra's Flight Mapping feature"}},
      {"cmdCheckLists", 4, Prop::ToolTip, {"Click here to see a random tip and browse through them"}},
      {"cmdCheckLists", 6, Prop::ToolTip, {"Click here to open the Vantorra PDF manual"}},
      {"cmdCheckLists", 7, Prop::ToolTip, {"Click here to discuss Vantorra on the web forum"}},
      {"cmdCheckLists", 8, Prop::ToolTip, {"Tell your followers that you fly approaches with Vantorra"}},
      {"cmdCheckLists", 9, Prop::ToolTip, {"Click here for a diagram of possible approach types"}},

      // Pilot page.
      {"AutoDetectModeLanding", -1, Prop::Caption, {"Landing Mode"}},
      {"AutoDetectModeLanding", -1, Prop::Value, {"1"}},
      {"AutoDetectModeCruise", -1, Prop::Caption, {"Cruise Mode"}},
      {"AutoDetectModeCruise", -1, Prop::Value, {"1"}},
      {"FlightSettings", -1, Prop::Caption, {"Failures   "}},
      {"WantLooseWireFailures", -1, Prop::Caption, {"Want 'loose wire' failures"}},
      {"lblReliability", -1, Prop::Caption, {"Aircraft Reliability:"}},
      {"FailureSlider", -1, Prop::Range, {"1", "99"}},
      {"FailureSlider", -1, Prop::Value, {"33"}},
      {"lblReliabilityValue", -1, Prop::Caption, {"33"}},
      {"Controls", -1, Prop::Caption, {"Control Setup"}},
      {"HaveYokePressure", -1, Prop::Caption, {"I have yoke pressure"}},
      {"chkRudderController", -1, Prop::Caption, {"I use a rudder controller"}},
      {"chkRudderController", -1, Prop::Value, {"1"}},
      {"SoundSetup", -1, Prop::Caption, {"Sound Setup"}},
      {"lblInstructor", 0, Prop::Caption, {"Instructor:"}},
      {"cmdListenToInstructor", -1, Prop::Caption, {"Listen"}},
      {"chkDisableSound", -1, Prop::Caption, {"Disable Sound"}},
      {"chkBackgroundSounds", -1, Prop::Caption, {"Background Chatter"}},
      {"chkCaptions", -1, Prop::Caption, {"Display Captions in Flight Sim."}},
      {"MonGT", -1, Prop::Caption, {"Monitor Ground Traffic"}},
      {"MonAT", -1, Prop::Caption, {"Monitor Air Traffic"}},
      {"MonAT", -1, Prop::Value, {"1"}},
      {"AdviceWP", -1, Prop::Caption, {"Waypoint Advice"}},
      {"AdviceWP", -1, Prop::Value, {"1"}},
      {"AdviceVORNDB", -1, Prop::Caption, {"VOR/NDB Advice"}},
      {"MonitorUseOfLights", -1, Prop::Caption, {"Monitor use of lights"}},
      {"MonitorUseOfLights", -1, Prop::Value, {"1"}},
      {"WantTaxiInWindAdvice", -1, Prop::Caption, {"Want taxiing in wind advice"}},
      {"WantTaxiInWindAdvice", -1, Prop::Value, {"1"}},
      {"chkInstructorNoticesFailures", -1, Prop::Caption, {"Instructor Notices Failures"}},
      {"chkInstructorNoticesFailures", -1, Prop::Value, {"1"}},
      {"LogBookFormat", -1, Prop::Caption, {"Log Book Format"}},
      {"optBasicLog", -1, Prop::Caption, {"Basic"}},
      {"optDetailedLog", -1, Prop::Caption, {"Detailed"}},
      {"optBasicLog", -1, Prop::Value, {"1"}},

      // Pre-flight page: scenario frame.
      {"FramePilots", -1, Prop::Caption, {"Scenario"}},
      {"cmdSavePilot", -1, Prop::Caption, {"Save"}},
      {"cmdSavePilot", -1, Prop::ToolTip, {"Save the current scenario"}},
      {"cmdLoadPilot", -1, Prop::Caption, {"Load"}},
      {"cmdLoadPilot", -1, Prop::ToolTip, {"Load an existing scenario"}},
      {"AutoLoadScenario", -1, Prop::Caption, {"Startup"}},
      {"AutoLoadScenario", -1, Prop::ToolTip,
       {"Set this ON before SAVING a scenario to make this scenario load automatically when " + kProduct +
        " is launched"}},
      {"lblCurrentPilotLabel", -1, Prop::Caption, {"Current Scenario File:"}},
      {"PilotImage", -1, Prop::Visible, {"0"}},
      {"PilotImage", -1, Prop::ToolTip,
       {"Pilot image (if any) - you can add more - image is displayed here and in pilot's Aviandra log book file"}},
      {"lblPilotName", -1, Prop::Caption, {"Pilot:"}},
      {"lblPilotName", -1, Prop::Visible, {"0"}},
      {"txtPilotName", -1, Prop::ToolTip, {"Give your pilot a name"}},
      {"txtPilotName", -1, Prop::Visible, {"0"}},
      {"lblPilotImage", -1, Prop::Visible, {"0"}},
      {"cmdSelectPilotImage", -1, Prop::Caption, {"Select Image"}},
      {"cmdSelectPilotImage", -1, Prop::Visible, {"0"}},
      {"cmdNewPilot", -1, Prop::Caption, {"New Pilot"}},
      {"cmdNewPilot", -1, Prop::Visible, {"0"}},

      // Pre-flight page: approach position.
      {"FrameInitialPosition", -1, Prop::Caption, {"Approach"}},
      {"chkStartingPosition", -1, Prop::Caption, {kStartTemplate}},
      {"chkStartingPosition", -1, Prop::Tag, {kStartTemplate}},
      {"lblStartingPosition", 0, Prop::Caption, {kAirportTemplate}},
      {"lblStartingPosition", 0, Prop::Tag, {kAirportTemplate}},
      {"cmdFindAirport", 0, Prop::Caption, {"Approach Airport"}},
      {"cmdFindAirport", 1, Prop::Caption, {"Approach Random Airport"}},
      {"MilesOut", 0, Prop::Items, Join({Numbers(3, 10, 1), Numbers(12, 20, 2), {"25", "30"}})},
      {"MilesOut", 2, Prop::Items, Join({Numbers(50, 100, 10), Numbers(120, 200, 20), {"225", "250", "275"}})},
      {"MilesOut", 3, Prop::Items, Join({{"AUTO"}, Numbers(1, 10, 1), Numbers(12, 20, 2), {"25", "30"}})},
      {"MilesOut", 4, Prop::Items, Join({{"AUTO"}, Numbers(1, 10, 1), Numbers(12, 20, 2), {"25", "30"}})},
      {"chkOffsetApproach", -1, Prop::Caption, {"Intersect from"}},
      {"SurfaceWindSpeed", 3, Prop::Items, Join({{"45"}, Numbers(10, 180, 10)})},
      {"rbWindDirection", 1, Prop::Caption, {"Left"}},
      {"rbWindDirection", 2, Prop::Caption, {"Right"}},
      {"Label5", 6, Prop::Caption, {"Nautical miles back"}},
      {"Label5", 7, Prop::Caption, {"degrees"}},
      {"chkDownwind", -1, Prop::Caption, {"Downwind"}},
      {"chkBase", -1, Prop::Caption, {"Base"}},
      {"rbWindDirection", 7, Prop::Caption, {"Right"}},
      {"rbWindDirection", 8, Prop::Caption, {"Left"}},
      {"Label5", 9, Prop::Caption, {"Nautical miles Base"}},
      {"Frame7", 3, Prop::Caption, {"Side of final"}},
      {"Frame7", 4, Prop::Caption, {"Traffic pattern"}},
      {"chkRepeatAfterLanding", -1, Prop::Caption, {"Repeat after landing"}},

      // Pre-flight page: random-airport filters.
      {"txtRandomAirportPrefix", -1, Prop::ToolTip, {"ICAO Codes start with:"}},
      {"rbILS", 0, Prop::Caption, {"All"}},
      {"rbILS", 1, Prop::Caption, {"ILS Only"}},
      {"rbILS", 2, Prop::Caption, {"No ILS"}},
      {"rbILS", 3, Prop::Caption, {"MSL"}},
      {"rbILS", 5, Prop::Caption, {"AAL"}},
      {"rbILS", 4, Prop::Visible, {"0"}},
      {"chkApproachElevation", -1, Prop::Caption, {"Runway elevation"}},
      {"Elevation", 0, Prop::Items, Join({{"", "0000"}, Numbers(1000, 14000, 1000)})},
      {"Elevation", 1, Prop::Items, Join({{"", "0000"}, Numbers(1000, 14000, 1000)})},
      {"chkApproachRunwayLength", -1, Prop::Caption, {"Runway length"}},
      {"Elevation", 3, Prop::Items, Join({{""}, Numbers(1000, 2000, 250), Numbers(3000, 19000, 1000)})},
      {"Elevation", 4, Prop::Items, Join({{""}, Numbers(1000, 2000, 250), Numbers(3000, 19000, 1000)})},
      {"chkDetailedAirports", -1, Prop::Caption, {"Detailed Airports"}},
      {"Elevation", 5, Prop::Items,
       {"  ", "HEAVIES OK", "ASPHALT", "BITUMINOUS", "CLAY", "CONCRETE", "CORAL", "DIRT", "GRASS", "GRAVEL", "ICE",
        "MACADAM", "OIL TREATED", "PLANKS", "SAND", "SHALE", "SNOW", "TARMAC"}},
      {"Elevation", 2, Prop::Items,
       Join({{""}, Numbers(1000, 3000, 250), {"3500", "4000"}, Numbers(5000, 30000, 1000),
             Numbers(32000, 35000, 1000)})},

      // Pre-flight page: radios, time and weather.
      {"AutoTuneILS", -1, Prop::Caption, {"ILS"}},
      {"AutoTuneATIS", -1, Prop::Caption, {"ATIS (COM2)"}},
      {"AutoSetNav1OBS", -1, Prop::Caption, {"NAV1 OBS"}},
      {"chkApproachStartTime", -1, Prop::Caption, {"Set (local) Time:"}},
      {"StartTime", 0, Prop::Items, Numbers(0, 23, 1, 2)},
      {"StartTime", 1, Prop::Items, {"00", "15", "30", "45"}},
      {"WorseningWeather", 0, Prop::Caption, {"Increasing Wind"}},
      {"WorseningWeather", 1, Prop::Caption, {"Decreasing Visibility"}},
      {"chkSetSurfaceWind", -1, Prop::Caption, {"Surface Wind"}},
      {"SurfaceWindSpeed", 0, Prop::Items, Join({Numbers(0, 20, 2), Numbers(25, 50, 5)})},
      {"chkRelativeSurfaceWindDirection", -1, Prop::Caption, {"Relative to runway"}},
      {"FrameRelativeSurfaceWindDirection", -1, Prop::Enabled, {"0"}},
      // The relative wind's options, by the angle they turn the wind from the runway heading.
      {"rbWindDirection", 3, Prop::Caption, {"-90\xB0"}},
      {"rbWindDirection", 4, Prop::Caption, {"-45\xB0"}},
      {"rbWindDirection", 5, Prop::Caption, {"0\xB0"}},
      {"rbWindDirection", 6, Prop::Caption, {"+45\xB0"}},
      {"rbWindDirection", 0, Prop::Caption, {"+90\xB0"}},
      {"rbWindDirection", 0, Prop::Enabled, {"0"}},
      {"rbWindDirection", 3, Prop::Enabled, {"0"}},
      {"rbWindDirection", 4, Prop::Enabled, {"0"}},
      {"rbWindDirection", 5, Prop::Enabled, {"0"}},
      {"rbWindDirection", 6, Prop::Enabled, {"0"}},
      {"SurfaceWindSpeed", 1, Prop::Items, Join({{"  ", "00"}, Numbers(10, 350, 10)})},
      {"chkSurfaceWindGusts", -1, Prop::Caption, {"Gusts"}},
      {"SurfaceWindSpeed", 2, Prop::Items,
       {"", "0.06", "0.12", "0.25", "0.50", "0.75", "01", "02", "05", "10", "20", "30", "40", "50", "60"}},
      {"cmdViewFlightRoute", 0, Prop::Caption, {"Save & View Map of Flight"}},
      {"cmdViewFlightRoute", 1, Prop::Caption, {"View All Maps"}},
      {"cmdViewFlightRoute", 0, Prop::Visible, {"0"}},

      // Pre-flight page: flight parameters (not shown).
      {"EndFlightWhen", 0, Prop::Caption, {"Stopped or Taxiing"}},
      {"EndFlightWhen", 1, Prop::Caption, {"Stopped && Brake set"}},
      {"EndFlightWhen", 2, Prop::Caption, {"Stopped && Brake set && Eng(s) off"}},
      {"EndFlightWhen", 0, Prop::Value, {"1"}},
      {"txtTransitionAltitude", -1, Prop::Text, {"18000"}},
      {"EndFlightWhen", 0, Prop::Visible, {"0"}},
      {"EndFlightWhen", 1, Prop::Visible, {"0"}},
      {"EndFlightWhen", 2, Prop::Visible, {"0"}},
      {"txtTransitionAltitude", -1, Prop::Visible, {"0"}},
      {"txtV1", -1, Prop::Visible, {"0"}},
      {"txtVr", -1, Prop::Visible, {"0"}},
      {"txtV2", -1, Prop::Visible, {"0"}},

      // Pre-flight page: flight plan (not shown).
      {"FrameFlightPlan", -1, Prop::Caption, {"Flight Plan"}},
      {"FrameFlightPlan", -1, Prop::Visible, {"0"}},
      {"chkLoadFSXPlanOnConnect", -1, Prop::Caption, {"Auto-Read FSX Flight Plan"}},
      {"cmdLoadFlightPlan", -1, Prop::Caption, {"Load Flight Plan"}},
      {"cmdLoadPlanFromFSX", -1, Prop::Caption, {"Read FSX's Plan"}},
      {"cmdClearFlightPlan", -1, Prop::Caption, {"Clear Flight Plan"}},
      {"cmdRealAirportData", -1, Prop::Caption, {"Real Airport Data"}},
      {"NonILSRunway", -1, Prop::Visible, {"0"}},
      {"lblNonILSRunway", 0, Prop::Visible, {"0"}},
      {"lblNonILSRunway", 1, Prop::Visible, {"0"}},
      {"lblNonILSRunway", 2, Prop::Visible, {"0"}},
      {"lblWaypoints", -1, Prop::Caption, {"Waypoints:"}},
      {"lblWaypoints", -1, Prop::Visible, {"0"}},
      {"txtWaypoints", -1, Prop::Visible, {"0"}},
      {"FrameRunwayData", -1, Prop::Visible, {"0"}},
      {"cmdGenerateRunwayData", -1, Prop::Visible, {"0"}},

      // Aircraft page.
      {"optFSData", -1, Prop::Caption, {"Unknown"}},
      {"optAviandraData", -1, Prop::Caption, {"Aviandra Data"}},
      {"optUserData", -1, Prop::Caption, {"User Specified Data"}},
      {"IASData", -1, Prop::Caption, {"IAS Data"}},
      {"MiscData", -1, Prop::Caption, {"Other Data"}},
      {"FlapFrame", -1, Prop::Caption, {"Flap Settings"}},
      {"lblFlapPosition", -1, Prop::Caption, {"Position"}},
      {"lblFlapSpeeds", -1, Prop::Caption, {"Max. Speed"}},
      {"lblFlapSettings", 0, Prop::Caption, {"1:"}},
      {"lblFlapSettings", 1, Prop::Caption, {"2:"}},
      {"lblFlapSettings", 2, Prop::Caption, {"3:"}},
      {"lblFlapSettings", 3, Prop::Caption, {"4:"}},
      {"lblFlapSettings", 4, Prop::Caption, {"5:"}},
      {"lblFlapSettings", 5, Prop::Caption, {"6:"}},
      {"lblFlapSettings", 6, Prop::Caption, {"7:"}},
      {"lblFlapSettings", 7, Prop::Caption, {"8:"}},
      {"lblFlapSettings", 8, Prop::Caption, {"9:"}},
      {"txtFlapPos", 0, Prop::Text, {"88.8"}},
      {"txtFlapPos", 1, Prop::Text, {"88.8"}},
      {"txtFlapPos", 2, Prop::Text, {"88.8"}},
      {"txtFlapPos", 3, Prop::Text, {"88.8"}},
      {"txtFlapPos", 4, Prop::Text, {"88.8"}},
      {"txtFlapPos", 5, Prop::Text, {"88.8"}},
      {"txtFlapPos", 6, Prop::Text, {"88.8"}},
      {"txtFlapPos", 7, Prop::Text, {"88.8"}},
      {"txtFlapPos", 8, Prop::Text, {"88.8"}},
      {"txtFlapPos", 9, Prop::Text, {"88.8"}},
      {"txtFlapSpeed", 0, Prop::Text, {"88888"}},
      {"txtFlapSpeed", 1, Prop::Text, {"88888"}},
      {"txtFlapSpeed", 2, Prop::Text, {"88888"}},
      {"txtFlapSpeed", 3, Prop::Text, {"88888"}},
      {"txtFlapSpeed", 4, Prop::Text, {"88888"}},
      {"txtFlapSpeed", 5, Prop::Text, {"88888"}},
      {"txtFlapSpeed", 6, Prop::Text, {"88888"}},
      {"txtFlapSpeed", 7, Prop::Text, {"88888"}},
      {"txtFlapSpeed", 8, Prop::Text, {"88888"}},
      {"txtIASStallCruise", -1, Prop::Text, {"88888"}},
      {"txtIASStallLanding", -1, Prop::Text, {"88888"}},
      {"txtIASSlowDown", -1, Prop::Text, {"88888"}},
      {"txtMaxGearExtension", -1, Prop::Text, {"88888"}},
      {"chkRetractableGear", -1, Prop::Caption, {"Retractable Gear"}},
      {"chkMixtureControl", -1, Prop::Caption, {"Mixture Control"}},
      {"chkSpoilers", -1, Prop::Caption, {"Spoilers"}},
      {"chkFloatPlane", -1, Prop::Caption, {"Float Plane"}},
      {"chkFlapsDownDuringTaxi", -1, Prop::Caption, {"Flaps allowed down during taxi"}},
      {"lblCurrentFSAircraft", -1, Prop::Tag, {"X"}},
      {"cmdWriteINI", -1, Prop::Caption, {"Save User Data"}},
      {"InstructorVolume", -1, Prop::Items, {"Quietest", "Quiet", "Normal", "Loud", "Loudest"}},
      {"chkWantnoGPWS", -1, Prop::Caption, {"Disable Instructor Altitude Calls"}},
      {"MonitorEngines", -1, Prop::Caption, {"Monitor Engines"}},
      {"MonitorLights", 0, Prop::Caption, {"Beacon"}},
      {"MonitorLights", 1, Prop::Caption, {"Strobe"}},
      {"MonitorLights", 2, Prop::Caption, {"Nav"}},
      {"MonitorLights", 3, Prop::Caption, {"Taxi"}},
      {"MonitorLights", 4, Prop::Caption, {"Landing"}},
      {"chkBoeing", 0, Prop::Caption, {"Monitor FSX Boeing 737-800"}},
      {"chkBoeing", 1, Prop::Caption, {"Monitor MCP Heading"}},
      {"chkBoeing", 2, Prop::Caption, {"Monitor MCP Speed"}},
      {"chkBoeing", 3, Prop::Caption, {"Monitor MCP Altitude"}},
      {"chkBoeing", 4, Prop::Caption, {"Check5"}},
      {"chkBoeing", 5, Prop::Caption, {"Check6"}},
      {"chkBoeing", 6, Prop::Caption, {"Monitor Cessna 152"}},
      {"chkBoeing", 11, Prop::Caption, {"Monitor Cessna 172"}},
      {"FrameX", 1, Prop::Caption, {"FSX Boeing 737-800 Options"}},
      {"FrameX", 2, Prop::Caption, {"Cessna 172 Options"}},
      {"FrameX", 3, Prop::Caption, {"Cessna 152 Options"}},

      // Log-book page.
      {"cmdTraditionalLog", -1, Prop::Caption, {"Traditional Log Book"}},
      {"cmdCareerAnalyzer", -1, Prop::Caption, {"Career Analyzer"}},
      {"cmdBriefing", -1, Prop::Caption, {"Briefing"}},
      {"cmdViewLogBook", -1, Prop::Caption, {"View Log Book"}},
      {"ScoreLabel", 0, Prop::Caption, {"Submit Landing score to the online table"}},
      {"ScoreLabel", 1, Prop::Caption, {"Submit Circuit score to the online table"}},
      {"ScoreLabel", 2, Prop::Caption, {"Submit Flight score to the online table"}},
      {"ScoreLabel", 0, Prop::Visible, {"0"}},
      {"ScoreLabel", 1, Prop::Visible, {"0"}},
      {"ScoreLabel", 2, Prop::Visible, {"0"}},

      // Livestats page.
      {"cmdSimHelp", -1, Prop::Caption, {"   Click for Help --->"}},
      {"lblSim", -1, Prop::Caption, {"N/A"}},
      {"lblReadErrors", -1, Prop::Caption, {"0"}},
      {"lblLastFail", -1, Prop::Caption, {"Last Fail: None"}},
      {"lblCurrentAircraft", -1, Prop::Visible, {"0"}},
      {"lblFS2002Folder", -1, Prop::Caption, {"FS2002 Folder:"}},
      {"lblFS2004Folder", -1, Prop::Caption, {"FS2004 Folder:"}},
      {"lblFSXFolder", -1, Prop::Caption, {"FSX Folder:"}},
      {"lblFS2002Folder", -1, Prop::Visible, {"0"}},
      {"txtFS2002Folder", -1, Prop::Visible, {"0"}},
      {"cmdFS2002Folder", -1, Prop::Visible, {"0"}},
      {"cmdMakeRunwaysFS2002", -1, Prop::Visible, {"0"}},
      {"cmdFS2002Folder", -1, Prop::Caption, {"..."}},
      {"cmdFS2004Folder", -1, Prop::Caption, {"..."}},
      {"cmdFSXFolder", -1, Prop::Caption, {"..."}},
      {"cmdMakeRunwaysFS2002", -1, Prop::Caption, {"Generate runway data for FS2002"}},
      {"cmdMakeRunwaysFS2004", -1, Prop::Caption, {"Generate runway data for FS2004"}},
      {"cmdMakeRunwaysFSX", -1, Prop::Caption, {"Generate runway data for FSX"}},
      {"cmdRegistryInfo", -1, Prop::Caption, {"Load Flight Simulator folder locations from the Registry"}},
      {"chkSpokenTips", -1, Prop::Caption, {"Spoken Tips"}},
      {"chkSpokenTips", -1, Prop::Value, {"1"}},
      {"chkSpokenTips", -1, Prop::Visible, {"0"}},
      {"lstVoiceCommand", -1, Prop::Items,
       {"Off - No voice commands", "Key - Controlled by AVDR Mic Key [5]", "On - Listen at all times!"}},
      {"lstVoiceCommand", -1, Prop::Visible, {"0"}},
      {"cmdShowSpeechSettings", -1, Prop::Caption, {"Speech Settings"}},
      {"cmdShowSpeechSettings", -1, Prop::Visible, {"0"}},
      {"optDefaultSound", -1, Prop::Caption, {"Default Sound Card"}},
      {"optSpecifySoundCard", -1, Prop::Caption, {"Other:"}},
      {"optDefaultSound", -1, Prop::Value, {"1"}},
      {"optDefaultSound", -1, Prop::Visible, {"0"}},
      {"optSpecifySoundCard", -1, Prop::Visible, {"0"}},
      {"lstSoundCard", -1, Prop::Visible, {"0"}},
      {"cmdSaveSoundCard", -1, Prop::Caption, {"Save"}},
      {"cmdSaveSoundCard", -1, Prop::Visible, {"0"}},

      // Credits page.
      {"lblVersion", -1, Prop::Caption, {"Vantorra PRO 2015 (Jun 26 2015)"}},
      {"Label8", 0, Prop::Caption, {"Credits"}},
      {"Label8", 1, Prop::Caption, {"Approach set-up, flight monitor and instructor|by the Corvelle team"}},
      {"Label8", 2, Prop::Caption, {"Runway data generated from|your own simulator's scenery"}},
      {"Label8", 3, Prop::Caption, {"Thanks to every pilot who sent|reports, ideas and flights"}},
      {"Label8", 4, Prop::Caption, {"Web site:"}},
      {"Label8", 5, Prop::Caption, {"Forum:"}},
      {"Label8", 6, Prop::Caption, {"Fly safely,|and enjoy every landing"}},
      {"Label8", 5, Prop::Visible, {"0"}},
      {"HyperLink", -1, Prop::Caption, {"www.corvelle.example"}},
      {"HyperLink", -1, Prop::ForeColor, {"0x00FF0000"}},
  };
  // Worked sizes of some lists: Elevation 3 holds "", 1000 to 2000 by 250 (5) and 3000 to 19000 by
  // 1000 (17), 23 entries. SurfaceWindSpeed 1 holds "  ", "00" and 10 to 350 by 10 (35), 37
  // entries.
  return rows;
}

// Only the exact text "1" is true. "0", "", " 1" and "true" are all false.
bool Flag(const std::string& value) { return value == "1"; }

void Apply(Control& control, const LayoutRow& row) {
  // The conditional yields a string temporary whose lifetime the reference extends. A row with no
  // values gives "", which turns into false for Visible and Enabled, and an empty Tag or tooltip.
  const std::string& value = row.values.empty() ? std::string() : row.values.front();
  // Properties that any control has are set and returned here. The rest fall through to the type
  // tests below.
  switch (row.prop) {
    case Prop::Visible: control.SetVisible(Flag(value)); return;
    case Prop::Enabled: control.SetEnabled(Flag(value)); return;
    case Prop::Tag: control.SetTag(value); return;
    case Prop::ToolTip: control.SetToolTipText(value); return;
    // Base 0 lets std::stol read "0x" hexadecimal text, so "0x00FF0000" is parsed as hex rather
    // than rejected.
    case Prop::ForeColor: control.SetForeColor(static_cast<Long>(std::stol(value, nullptr, 0))); return;
    // std::stoul accepts values with the top bit of 32 set, such as 0x8000000B, which std::stol
    // rejects with out_of_range where long is 32 bits.
    case Prop::BackColor: control.SetBackColor(static_cast<Long>(std::stoul(value, nullptr, 0))); return;
    // A reference dynamic_cast throws std::bad_cast when the named control is not a Button. No 438
    // fault is raised for that case.
    case Prop::ButtonStyle: dynamic_cast<Button&>(control).SetButtonStyle(std::stol(value)); return;
    default: break;
  }
  // Each property tries its control types in turn. A type that matches sets the value and returns,
  // and a failed test moves on to the next type.
  if (row.prop == Prop::Caption) {
    if (auto* label = dynamic_cast<Label*>(&control)) return label->SetCaption(value);
    if (auto* box = dynamic_cast<CheckBox*>(&control)) return box->SetCaption(value);
    if (auto* option = dynamic_cast<OptionButton*>(&control)) return option->SetCaption(value);
    if (auto* button = dynamic_cast<Button*>(&control)) return button->SetCaption(value);
  } else if (row.prop == Prop::Text) {
    if (auto* text = dynamic_cast<TextBox*>(&control)) return text->SetText(value);
  } else if (row.prop == Prop::Value) {
    // A CheckBox takes the parsed number itself. An OptionButton takes only the Flag, so any value
    // but "1" clears it. Text that is not a number makes std::stoi throw std::invalid_argument.
    if (auto* box = dynamic_cast<CheckBox*>(&control)) return box->SetValue(static_cast<Integer>(std::stoi(value)));
    if (auto* option = dynamic_cast<OptionButton*>(&control)) return option->SetValue(Flag(value));
    // The table gives FailureSlider its Range row (1 to 99) before its Value row (33).
    if (auto* slider = dynamic_cast<Slider*>(&control)) return slider->SetValue(std::stoi(value));
  } else if (row.prop == Prop::Items) {
    if (auto* list = dynamic_cast<ListControl*>(&control)) {
      // Entries are appended in table order after whatever the list already holds, including empty
      // and blank-looking strings.
      for (const auto& item : row.values) list->AddItem(item);
      return;
    }
  } else if (row.prop == Prop::Range) {
    // values.at(1) throws std::out_of_range for a Range row with fewer than two values.
    if (auto* slider = dynamic_cast<Slider*>(&control)) return slider->SetRange(std::stoi(value), std::stoi(row.values.at(1)));
  } else if (row.prop == Prop::Interval) {
    if (auto* timer = dynamic_cast<Timer*>(&control)) return timer->SetInterval(std::stoi(value));
  }
  // Reached when no type test matches the property, for example a Text row naming a Label or an
  // Items row naming a non-list.
  throw RuntimeFault(438, std::string("Object doesn't support this property or method: ") + row.name);
}

}  // namespace

// Called once, from the constructor, after every control and group member has registered.
void MainForm::ApplyLayout() {
  for (const auto& row : Layout()) {
    Control* control = FindControl(row.name, row.index);
    // A row whose name and index match no registered control stops the build with fault 340, and
    // the rows after it are not applied.
    if (!control) throw RuntimeFault(340, std::string("Control array element doesn't exist: ") + row.name);
    Apply(*control, row);
  }
}

}  // namespace vantorra::form
