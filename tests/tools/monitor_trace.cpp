// monitor-trace: the program wired without widgets and linked to the stand-in of
// VANTORRA_SIM_DIR, Connect pressed in the model, then polls back to back with printing doubles
// in the monitor's seams. The evaluation's calls are recorded and then made on the program's
// own evaluation, so a flown flight is judged and logged; the sound requests likewise pass on to
// the program's own, and a message its throttle lets through is shown as played. One
// tab-separated line per event: the poll count, the kind (mode, sound, played, display, call,
// record, end) and its details.
//
//   monitor-trace [--program-folder DIR] [--scenario FILE] [--set NAME=VALUE | --set NAME(i)=VALUE]...
//                 [--runways FILE] [--seed N] [--aircraft b737|c172|c152] [--instructor] --polls N
//                 [--disconnect] [--click NAME(i)]...
//
// --scenario makes FILE the current scenario (loaded first when it exists), so the pilot's log
// book and flight log are written beside it.
// --runways loads a runway data file into the runway index (as the loader window does).
// --seed seeds the random source, so that the random choices of messages repeat.
// --aircraft identifies the loaded aircraft as that supported type (the Boeing 737 with both of
// its flags), whatever the stand-in's aircraft is; the instructor's FSX test then follows the
// linked simulator.
// --instructor keeps the program's own instructor, sound front ends and flight plan in the seams
// (throttle included) and prints, after the polls, every request they made ("request" lines: the call,
// its subject with the program folder left off, kind, priority and seconds) and the flight
// plan's progress ("plan": the next waypoint and the distance left).
// --disconnect presses Disconnect after the polls; --click NAME or NAME(i) then presses that
// button and waits until no web request is pending. What the program opens, the message boxes
// it shows (line breaks as blanks) and what it puts on the clipboard print as the events open,
// box and clipboard.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "approach/flight_plan.h"
#include "simlink/sim_link.h"
#include "approach/runway_index.h"
#include "approach/runway_loader.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/request_log.h"
#include "evaluation/landing_airport.h"
#include "instructor/instructor.h"
#include "instructor/waypoint_call_outs.h"
#include "flight/flight_state.h"
#include "simlink/snapshot_state.h"
#include "flight_record_fields.h"
#include "headless_program.h"
#include "monitor/fs_polling.h"
#include "monitor/poll_run.h"
#include "platform/file_size_limit.h"
#include "platform/http_client.h"
#include "scenario/current_scenario.h"
#include "scenario/scenario_loader.h"
#include "simlink/fs_connect.h"
#include "simlink/snapshot_identity.h"
#include "support/recording_seams.h"
#include "support/temp_folder.h"
#include "trace_outside.h"

namespace {

using namespace vantorra;

void Print(const std::string& kind, const std::string& detail) {
  std::printf("%d\t%s\t%s\n", static_cast<int>(flight::Flight().monitor.PollCount), kind.c_str(), detail.c_str());
  std::fflush(stdout);
}

std::string PhaseName(const flight::FlightModeFlags& mode) {
  if (IsTrue(mode.Taxiing)) return "Taxiing";
  if (IsTrue(mode.TakeOff)) return "TakeOff";
  if (IsTrue(mode.Cruise)) return "Cruise";
  if (IsTrue(mode.Landing)) return "Landing";
  return "None";
}

void PrintRecord(Integer flightNumber) {
  std::string detail = std::to_string(flightNumber);
  for (const std::string& field : tools::NonZeroRecordFields(flight::Flight().records.Current(flightNumber))) detail += "\t" + field;
  Print("record", detail);
}


bool LoadRunwayFile(const std::string& path) {
  approach::RunwayLoad load;
  approach::LoadPosition at;
  approach::BuildRunwayIndex(ReadFile(path), load, nullptr, at);
  approach::Runways().Index = load.index;
  return load.accepted > 0;
}

// The aircraft as --aircraft names it, installed for the life of the object.
class FixedIdentity final : public AircraftIdentity {
 public:
  explicit FixedIdentity(std::string type) : type_(std::move(type)) { InstallAircraftIdentity(this); }
  ~FixedIdentity() override { InstallAircraftIdentity(nullptr); }
  FixedIdentity(const FixedIdentity&) = delete;
  FixedIdentity& operator=(const FixedIdentity&) = delete;

  static bool Known(const std::string& type) { return type == "b737" || type == "c172" || type == "c152"; }
  bool IsSupportedCessna152(const SimSnapshot&) override { return type_ == "c152"; }
  bool IsSupportedCessna172(const SimSnapshot&) override { return type_ == "c172"; }
  bool IsSupportedBoeing737(const SimSnapshot&) override { return type_ == "b737"; }
  bool Boeing737FlagA() override { return type_ == "b737"; }
  bool Boeing737FlagB() override { return type_ == "b737"; }

 private:
  std::string type_;
};

// What the program's front ends passed on in this poll, then forgotten: the messages its throttle
// let through, by their file names, and with `everything` every request made.
void PrintPollRequests(bool everything) {
  for (const RequestRecord& r : Requests().Records()) {
    if (r.call == "PlaySound") Print("played", r.subject.substr(r.subject.find_last_of('\\') + 1));
    if (!everything) continue;
    const std::string subject = r.subject.starts_with(ProgramFolder) ? r.subject.substr(ProgramFolder.size()) : r.subject;
    std::printf("%d\trequest\t%s\t%s\t%d\t%d\t%d\n", static_cast<int>(r.poll), r.call.c_str(), subject.c_str(),
                static_cast<int>(r.kind), static_cast<int>(r.priority), static_cast<int>(r.seconds));
  }
  Requests().Clear();
}

int Usage(const char* problem) {
  std::fprintf(stderr,
               "monitor-trace: %s\nusage: monitor-trace [--program-folder DIR] [--scenario FILE] [--set NAME=VALUE]... "
               "[--runways FILE] [--seed N] [--aircraft b737|c172|c152] [--instructor] --polls N [--disconnect]\n"
               "[--click NAME(i)]...\n",
               problem);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  platform::FailWritesPastTheFileSizeLimit();  // as the program does: its writes are under test
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string programFolder;
  std::string scenarioFile;
  std::vector<std::string> settings;
  long polls = -1;
  std::string runways;
  long seed = -1;
  std::string aircraft;
  bool realInstructor = false;
  bool disconnect = false;
  std::vector<std::string> clicks;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--program-folder" && hasValue) {
      programFolder = args[++i];
    } else if (args[i] == "--scenario" && hasValue) {
      scenarioFile = args[++i];
    } else if (args[i] == "--set" && hasValue) {
      settings.push_back(args[++i]);
    } else if (args[i] == "--runways" && hasValue) {
      runways = args[++i];
    } else if (args[i] == "--seed" && hasValue) {
      seed = std::strtol(args[++i].c_str(), nullptr, 10);
    } else if (args[i] == "--aircraft" && hasValue) {
      aircraft = args[++i];
      if (!FixedIdentity::Known(aircraft)) return Usage(("unknown aircraft: " + aircraft).c_str());
    } else if (args[i] == "--instructor") {
      realInstructor = true;
    } else if (args[i] == "--disconnect") {
      disconnect = true;
    } else if (args[i] == "--click" && hasValue) {
      clicks.push_back(args[++i]);
    } else if (args[i] == "--polls" && hasValue) {
      polls = std::strtol(args[++i].c_str(), nullptr, 10);
    } else {
      return Usage(("unknown or incomplete argument: " + args[i]).c_str());
    }
  }
  if (polls < 0) return Usage("--polls N is required");
  QCoreApplication application(argc, argv);  // the event loop of the web requests

  testsupport::TempFolder temporary{"monitor-trace"};
  if (programFolder.empty()) programFolder = temporary.Folder();
  tools::HeadlessProgram program(programFolder);
  form::MainForm& form = program.Form();
  tools::TraceOutside outside([](const std::string& kind, const std::string& detail) { Print(kind, detail); });
  if (!scenarioFile.empty()) {
    scenario::LoadScenarioData(scenarioFile);  // nothing when there is no such file yet
    scenario::MakeCurrentScenario(scenarioFile);
  }
  for (const std::string& setting : settings) {
    std::string error;
    if (!tools::SetControl(form, setting, error)) return Usage(error.c_str());
  }

  if (!runways.empty() && !LoadRunwayFile(runways)) return Usage(("no runway read from " + runways).c_str());
  if (seed >= 0) SeedRandom(static_cast<uint32_t>(seed));
  std::unique_ptr<FixedIdentity> identity;
  if (!aircraft.empty()) identity = std::make_unique<FixedIdentity>(aircraft);

  EvaluationCalls& programEvaluation = CurrentEvaluationCalls();
  InstructorCalls& programInstructor = CurrentInstructorCalls();
  SoundRequests& programSound = CurrentSoundRequests();
  FlightPlanCalls& programPlan = CurrentFlightPlanCalls();
  testsupport::RecordingSeams seams;
  seams.evaluation.passOn = &programEvaluation;
  seams.sound.passOn = &programSound;
  seams.log.onEvent = [](const testsupport::SeamEvent& e) { Print(e.kind, e.detail); };
  seams.evaluation.beforeEndFlight = [](Integer flightNumber) { PrintRecord(flightNumber); };
  seams.evaluation.beforeCrashReport = [] { PrintRecord(flight::Flight().scores.FlightNumber); };
  if (realInstructor) {
    InstallInstructorCalls(&programInstructor);
    InstallSoundRequests(&programSound);
    InstallFlightPlanCalls(&programPlan);
    Requests().Clear();
  }

  if (!IsTrue(LinkState().Open)) FSPolling();  // the link, unless the start-up opened it
  seams.instructor.runningFSX = instructor::ProgramInstructor().RunningFSX();
  if (form.cmdConnect.Caption() == "Connect") form.cmdConnect.Click();

  std::string phase = PhaseName(flight::Flight().mode.FlightMode);
  if (realInstructor) PrintPollRequests(true);  // Connect's own
  Requests().Clear();
  for (long i = 0; i < polls; ++i) {
    FSPolling();
    PrintPollRequests(realInstructor);
    const std::string nowPhase = PhaseName(flight::Flight().mode.FlightMode);
    if (nowPhase != phase) Print("mode", nowPhase);
    phase = nowPhase;
  }
  if (disconnect && form.cmdConnect.Caption() == "Disconnect") form.cmdConnect.Click();
  for (const std::string& click : clicks) {
    std::string error;
    if (!tools::ClickButton(form, click, error)) return Usage(error.c_str());
    const QDeadlineTimer deadline(60000);
    while (platform::CurrentHttpClient().Pending() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  PrintRecord(flight::Flight().scores.FlightNumber);
  if (realInstructor) {
    PrintPollRequests(true);
    PollRun last(CurrentSnapshot(), PreviousSnapshot(), approach::FlightPlan());  // the slots as the polls left them
    Print("plan", "NextWayPoint=" + approach::FlightPlan().NextWayPoint + "\tFlightplanRemainder=" +
                      std::to_string(instructor::FlightplanRemainder(last.Context())));
  }
  const flight::FlightState& state = flight::Flight();
  Print("end", "PollCount=" + std::to_string(state.monitor.PollCount) + "\tFlightNumber=" +
                   std::to_string(state.scores.FlightNumber) + "\tcmdConnect=" + form.cmdConnect.Caption());
  return 0;
}
