#pragma once
// The approach page against a runway data file of the test's own, with the link open over a
// scripted transport so that the queued writes can be read back, a scripted random source and a
// recording instructor for what the set-up asks of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "approach/airport_search.h"
#include "approach/approach_runways.h"
#include "approach/flight_plan.h"
#include "approach/runway_table.h"
#include "flight/flight_state.h"
#include "runway_fixture.h"
#include "simlink/snapshot_fixture.h"
#include "support/open_fake_link.h"
#include "support/queued_writes.h"
#include "support/recording_landing_runway.h"
#include "support/scripted_random.h"

namespace vantorra::testsupport {

// A runway end of the test airport KTST: threshold at 44 N 89 W, `name` and `heading`, the far
// end `farLongitude` (degrees) away on the same latitude; fields by position may be replaced.
inline std::string TestRunway(const std::string& name, std::map<int, std::string> change = {}) {
  std::map<int, std::string> fields = {{0, name},          {1, "270"},        {2, "N44_00_0000"},  {3, "W089_00_0000"},
                                       {4, "3"},           {5, "KTST.KTST"},  {6, "700"},          {7, "8000"},
                                       {8, "150"},         {9, "108.90"},     {10, "ILS"},         {11, "ASPHALT"},
                                       {12, "127.25"},     {13, "90"},        {14, "44.000000"},   {15, "-89.030504"},
                                       {16, "Testville"},  {17, "Test Field"}, {18, "0"},          {19, "44.000000"},
                                       {20, "-89.000000"}};
  for (auto& [position, text] : change) fields[position] = text;
  return RunwayLine(fields);
}

class ApproachTest : public RunwayWindowTest {
 protected:
  void SetUp() override {
    RunwayWindowTest::SetUp();
    window.lblSim.SetCaption("FSX");
    folder.MakeFolder("FSX");
    window.txtFSXFolder.SetText(folder.Folder() + "FSX/");
    approach::ConnectApproachPage();
    approach::ApproachRunways() = {};
    approach::AirportTable() = {};
    approach::ClearFlightPlan();
    link = std::make_unique<OpenFakeLink>();
    ASSERT_TRUE(link->opened);
  }
  void TearDown() override {
    link.reset();
    approach::ApproachRunways() = {};
    approach::AirportTable() = {};
    approach::ClearFlightPlan();
    RunwayWindowTest::TearDown();
  }
  void WriteRunwayFile(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    folder.Write("FSX/AVDR2011.TXT", text);
  }
  void Find(const std::string& icao) {
    window.txtFindAirport.SetText(icao);
    window.cmdFindAirport(0).Click();
  }
  // Selects text in a list, adding it first when the list lacks it (the window adds "RND" at load).
  static void Choose(form::ListControl& list, const std::string& text) {
    for (const auto& item : list.Items())
      if (item == text) return list.SetText(text);
    list.AddItem(text);
    list.SetText(text);
  }
  std::vector<std::string> Writes() const { return WriteList(QueuedWrites()); }

  ScriptedRandom random;
  std::unique_ptr<OpenFakeLink> link;
  RecordingLandingRunway landingRunwayCalls;
};

}  // namespace vantorra::testsupport
