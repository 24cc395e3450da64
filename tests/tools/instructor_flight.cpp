// instructor-flight: the program wired without widgets, with its own instructor and sound front
// ends, linked to the stand-in of VANTORRA_SIM_DIR; Connect pressed in the model, then polls back
// to back. Prints the request log (sound requests and simulator-window messages, the program
// folder cut from their paths) and the current flight record's counters that are not zero.
//
//   instructor-flight [--program-folder DIR] [--set NAME=VALUE | --set NAME(i)=VALUE]... [--seed N] --polls N
// (the shared arguments of trace_options.h but for --scenario and --runways)
//
// The instructor procedures whose places in the poll the monitor does not call yet are called
// here, in their order, from the ready section's failure-list step of each ready poll.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/request_log.h"
#include "flight/flight_state.h"
#include "flight_record_fields.h"
#include "form/pilot_options.h"
#include "headless_program.h"
#include "trace_options.h"
#include "instructor/monitor_calls.h"
#include "monitor/fs_polling.h"
#include "simlink/fs_connect.h"
#include "simlink/snapshot_identity.h"
#include "support/temp_folder.h"

namespace {

using namespace vantorra;

class InstructorInItsPlaces final : public instructor::InstructorForMonitor {
 public:
  void BuildFailureEventList() override {
    InstructorForMonitor::BuildFailureEventList();
    if (CurrentAircraftIdentity().IsSupportedBoeing737()) {
      EnginegeneratorSwitches();
      CheckPumpsAndCrossfeed();
      CheckAutoBrakes();
      CheckAntiIce();
    }
    AdviseStartUpCessna();
    CheckEngineAndFuelCessna();
    CheckMixtureForStart();
    CheckEngineBalance();
    if (CurrentAircraftIdentity().IsSupportedBoeing737()) AnnounceFuel737();
    AnnounceEngineLossAirborne();
    if (form::WantSpokenTips()) TeachingTips();
  }
};

std::string WithoutFolder(std::string text, const std::string& folder) {
  if (!folder.empty() && text.rfind(folder, 0) == 0) text.erase(0, folder.size());
  return text;
}

int Usage(const std::string& problem) { return tools::TraceUsage("instructor-flight", problem); }

}  // namespace

int main(int argc, char** argv) {
  tools::TraceOptions options;
  std::string problem;
  if (!tools::ParseTraceOptions({argv + 1, argv + argc}, options, problem)) return Usage(problem);
  if (!options.scenarioFile.empty() || !options.runways.empty()) return Usage("--scenario and --runways are not taken");
  std::string programFolder = options.programFolder;

  testsupport::TempFolder temporary{"instructor-flight"};
  if (programFolder.empty()) programFolder = temporary.Folder();
  tools::HeadlessProgram program(programFolder);
  form::MainForm& form = program.Form();
  for (const std::string& setting : options.settings) {
    std::string error;
    if (!tools::SetControl(form, setting, error)) return Usage(error.c_str());
  }
  if (options.seed >= 0) SeedRandom(static_cast<uint32_t>(options.seed));

  InstructorInItsPlaces instructor;
  InstallInstructorCalls(&instructor);
  Requests().Clear();

  if (!IsTrue(SimLinkOpen)) FSPolling();  // the link, unless the start-up opened it
  if (form.cmdConnect.Caption() == "Connect") form.cmdConnect.Click();
  for (long i = 0; i < options.polls; ++i) FSPolling();

  for (const RequestRecord& r : Requests().Records()) {
    std::printf("%d\t%s\t%s\t%d\t%d\t%d\n", static_cast<int>(r.poll), r.call.c_str(),
                WithoutFolder(r.subject, ProgramFolder).c_str(), static_cast<int>(r.kind), static_cast<int>(r.priority),
                static_cast<int>(r.seconds));
  }
  std::string record = "record";
  for (const std::string& field : tools::NonZeroRecordFields(flight::CurrentRecord(flight::Flight()))) record += "\t" + field;
  std::printf("%s\n", record.c_str());
  InstallInstructorCalls(nullptr);
  return 0;
}
