#pragma once
// A main window of its own, set up as start-up leaves it (the "RND" entries, the first list
// choices, an instructor list), a program folder with a Scenarios folder, and the fault capture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "form/main_globals.h"
#include "core/globals.h"
#include "support/fault_capture.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra::testsupport {

class ScenarioTest : public ::testing::Test {
 protected:
  ScenarioTest() {
    ResetProgramState();
    ProgramFolder = folder.Folder();
    scenarios = folder.MakeFolder("Scenarios");
    form = std::make_unique<form::MainForm>();
    form::InstallForm(form.get());
    auto& w = *form;
    for (auto* list : {&w.SurfaceWindSpeed(0), &w.SurfaceWindSpeed(1), &w.SurfaceWindSpeed(2), &w.Elevation(2)})
      list->AddItem("RND");
    for (const char* voice : {"Anna", "Bert"}) w.lstInstructor.AddItem(voice);
    w.FindAndSetInstructor.Set([this](const std::string& name) {
      calls.push_back("FindAndSetInstructor " + name);
      auto& list = form->lstInstructor;
      for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == name) return list.SetListIndex(i);
    });
    w.WantRandomFailures_Click.Set([this] { calls.push_back("WantRandomFailures_Click"); });
    w.cmdFindAirport(0).OnClick.Connect([this] { calls.push_back("search " + form->txtFindAirport.Text()); });
  }
  ~ScenarioTest() override {
    form::InstallForm(nullptr);
    ResetProgramState();
  }

  form::MainForm& f() { return *form; }
  // Writes a scenario file into the Scenarios folder and returns its path.
  std::string Scenario(const std::string& name, const std::string& text) { return folder.Write("Scenarios/" + name, text); }

  FaultCapture capture;
  TempFolder folder;
  std::string scenarios;
  std::unique_ptr<form::MainForm> form;
  std::vector<std::string> calls;
};

}  // namespace vantorra::testsupport
