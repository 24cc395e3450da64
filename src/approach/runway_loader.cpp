/*
 * Finds the runway data file, reads it whole and passes each line through the shared line reader
 * into a fresh index, counting accepted lines and recording rejected ones. The new index then
 * replaces the old one, whether the load finished or was stopped by a failure. LoadPosition is
 * kept current at every stage, so a caught failure can be reported with its status, line and step.
 * The loader window sits in an installable slot, and ShowRunwayLoader runs it modally before
 * telling of rejected lines.
 */
#include "approach/runway_loader.h"

#include <algorithm>
#include <cmath>

#include "form/main_form.h"
#include "form/sim_folders.h"
#include "approach/runway_line.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/trap.h"
#include "platform/dialogs.h"
#include "platform/installed.h"

namespace vantorra::approach {
namespace {

const char* const kCrLf = "\r\n";
constexpr size_t kProgressEvery = 1024;

platform::Installed<RunwayLoaderWindow> loaderWindow;

// The new index replaces the old one whole; until now a poll saw the old one.
void PutInPlace(const RunwayLoad& load) {
  // PutInPlace is called both after a full build and from the failure path, so a partly built
  // index is also put in place.
  Runways().Index = load.index;
  Runways().CloseRunways = CloseRunwayList();
}

}  // namespace

std::optional<ProgressBarState> ProgressBarFor(double fraction) {
  // A one-line file gives lastLine 0, so its first report is 0/0, a NaN, and no bar is produced.
  if (!std::isfinite(fraction)) return std::nullopt;
  ProgressBarState bar;
  // The width uses the clamped fraction: 0.37 gives 1110 twips, and 1.2 gives the full 3000.
  bar.widthTwips = static_cast<int>(std::nearbyint(std::clamp(fraction, 0.0, 1.0) * kProgressBarTwips));
  const double percent = fraction * 100;
  // The caption uses the unclamped fraction and floors it, so 0.999 shows "99%" and 1.2 shows no
  // caption.
  if (percent >= 0 && percent <= 100) bar.caption = std::to_string(static_cast<int>(std::floor(percent))) + "%";
  return bar;
}

std::string GetRunwayDataFile() {
  const std::string folder = form::GetFSFolder();
  // The simulator folder's file is tried only when the folder is known; with an empty folder this
  // would be a bare relative name.
  const std::string first = folder + "AVDR2011.TXT";
  const std::string second = ProgramFolder + form::GetRunningFS() + ".RWY";
  if (!folder.empty() && FileExists(first)) return first;
  if (FileExists(second)) return second;
  auto& dialogs = platform::CurrentDialogs();
  dialogs.MessageBox(ProductTitle + " runway data file is missing!" + kCrLf + kCrLf + "File: " + second,
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, "");
  dialogs.MessageBox("Please generate the runway data at the Settings Screen of " + ProductTitle + ".",
                     platform::MsgButtons::Ok, platform::MsgIcon::None, "");
  return "";
}

std::string LoadPosition::Status() const {
  // A line of -1 means no line is being read, either before the first or after the last, so no
  // number is appended.
  if (line < 0) return status;
  return status + " " + std::to_string(line);
}

void BuildRunwayIndex(std::string_view text, RunwayLoad& load, LoadProgress* progress, LoadPosition& at) {
  // CountLines is at least 1, because ForEachLine visits even empty text once, so this never
  // wraps.
  const size_t lastLine = CountLines(text) - 1;
  at.status = "File Split";
  long long i = 0;
  std::vector<std::string_view> fields;
  ForEachLine(text, [&](std::string_view line) {
    // The line is recorded before any work, so a throw anywhere below reports this line.
    at.line = i;
    at.status = "Processing runway line";
    // With 2049 lines, lastLine is 2048 and reports go out at i = 0, 1024 and 2048, giving 0, 0.5
    // and 1.0.
    if (progress && i % kProgressEvery == 0)
      progress->UpdateProgress(static_cast<double>(i) / static_cast<double>(lastLine));
    ++i;
    // The fields are views into text, which the caller keeps alive for the whole build.
    SplitRunwayLine(line, fields);
    runway r;
    at.status = "Extracting runway line";
    const LineReading reading = ReadIndexLine(fields, r);
    // Only number failures are recorded, by their 0-based line index; Skipped lines pass silently.
    if (reading == LineReading::BadNumber) load.rejected.Add(at.line);
    if (reading != LineReading::Read) return;
    at.status = "Adding runway line";
    // step changes just before and just after Add, so the failure report shows whether a throw
    // came from inside Add.
    at.step = 1470;
    load.index->Add(std::move(r));
    ++load.accepted;
    at.step = 1510;
  });
  at.line = -1;
  at.status = "Finished";
}

RunwayLoad LoadRunways(LoadProgress* progress) {
  RunwayLoad load;
  LoadPosition at;
  // path refers to load.path, so the returned load and the failure box both name the file even
  // when reading fails.
  std::string& path = load.path;
  try {
    path = GetRunwayDataFile();
    at.status = "Reading file";
    const std::string text = ReadFileUntrapped(path);
    at.status = "File read";
    if (progress) progress->SetLoadingCaption("Processing Data");
    BuildRunwayIndex(text, load, progress, at);
  } catch (const std::exception&) {
    // FaultOf turns the exception in flight into the number and description shown in the box.
    const RuntimeFault fault = FaultOf(std::current_exception());
    PutInPlace(load);
    platform::CurrentDialogs().MessageBox("Error: " + std::to_string(fault.number) + " - " + fault.description + kCrLf +
                                              "Location: LoadRunways" + kCrLf + "File Read: " + path + kCrLf +
                                              "Status: " + at.Status() + kCrLf + "Line: " + std::to_string(at.step),
                                          platform::MsgButtons::Ok, platform::MsgIcon::None, "");
    return load;
  }
  PutInPlace(load);
  // The accepted count is written only on the success path; the catch returns before this.
  form::frmMain().lblVerticalSpeed.SetCaption(CStr(static_cast<long long>(load.accepted)));
  return load;
}

void InstallRunwayLoaderWindow(RunwayLoaderWindow* window) { loaderWindow.Install(window); }
void ShowRunwayLoader() {
  // Rejected lines are told only after ShowModal has returned, once the window is gone.
  const RunwayLoad load = loaderWindow.Current().ShowModal();
  TellRejectedLines(load.rejected, load.path);
}

}  // namespace vantorra::approach
