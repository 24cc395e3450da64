/*
 * Matches lblSim's caption against a fixed table of three supported simulators, each tied to its
 * folder box on the main window. Both lookups answer empty when nothing matches.
 */
#include "form/sim_folders.h"

#include "form/main_form.h"

namespace vantorra::form {
namespace {

struct SupportedSimulator {
  const char* name;
  // A member pointer, read against whatever frmMain returns at call time.
  TextBox MainForm::*folder;
};

constexpr SupportedSimulator kSupported[] = {
    {"FS2002", &MainForm::txtFS2002Folder},
    {"FS2004", &MainForm::txtFS2004Folder},
    {"FSX", &MainForm::txtFSXFolder},
};

const SupportedSimulator* Linked() {
  const std::string& name = frmMain().lblSim.Caption();
  for (const auto& simulator : kSupported) {
    if (name == simulator.name) return &simulator;
  }
  return nullptr;
}

}  // namespace

std::string GetRunningFS() {
  const auto* simulator = Linked();
  return simulator ? simulator->name : "";
}

std::string GetFSFolder() {
  const auto* simulator = Linked();
  return simulator ? (frmMain().*(simulator->folder)).Text() : "";
}

}  // namespace vantorra::form
