#pragma once
// Runway lines for the tests: a standard line with any field replaced, and a main window with
// scripted boxes in a program folder of the test's own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "approach/runway_index.h"
#include "core/globals.h"
#include "platform/dialogs.h"
#include "support/fault_capture.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra::testsupport {

// A runway line of 21 fields; `change` replaces fields by position.
inline std::string RunwayLine(const std::map<int, std::string>& change = {}) {
  std::string fields[21] = {"9L",        "87",         "N44_18_2520", "W089_03_1201", "3",         "KGRB.KGRB", "695",
                            "8700",      "150",        "110.30",      "ILS",          "ASPHALT",   "124.10",    "267",
                            "44.304401", "-89.048203", "Green Bay",   "Austin Straubel", "0",       "44.304199", "-89.052002"};
  for (const auto& [position, text] : change) fields[position] = text;
  std::string line;
  for (int i = 0; i < 21; ++i) line += (i ? "|" : "") + fields[i];
  return line;
}

// A line of the runway end `name` at a position, for an airport.
inline std::string RunwayAt(const std::string& name, double latitude, double longitude, const std::string& icao = "KGRB",
                            int heading = 87) {
  return RunwayLine({{0, name},
                     {1, std::to_string(heading)},
                     {5, icao + "." + icao},
                     {19, std::to_string(latitude)},
                     {20, std::to_string(longitude)}});
}

class RunwayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form::InstallForm(&window);
    platform::InstallDialogs(&dialogs);
    ResetProgramState();
    ProgramFolder = folder.Folder();
    approach::CreateRunwayIndex();
  }
  void TearDown() override {
    approach::CreateRunwayIndex();
    ResetProgramState();
    platform::InstallDialogs(nullptr);
    form::InstallForm(nullptr);
  }
  // The texts of the boxes shown so far.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : dialogs.shown) texts.push_back(box.text);
    return texts;
  }
  form::MainForm window;
  ScriptedDialogs dialogs;
  TempFolder folder{"vantorra-runways"};
};

}  // namespace vantorra::testsupport
