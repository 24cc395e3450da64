#pragma once
// Loading the runway data file into the runway index, once per run, behind the loader window.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "approach/rejected_lines.h"
#include "approach/runway_index.h"
#include "core/types.h"

namespace vantorra::approach {

// What the loader window shows while a load runs.
class LoadProgress {
 public:
  virtual ~LoadProgress() = default;
  virtual void SetLoadingCaption(const std::string& caption) = 0;
  // fraction of the file done; the window repaints.
  virtual void UpdateProgress(double fraction) = 0;
};

// The progress bar for a fraction: its width in twips and its caption ("37%"); the caption only
// for 0..100 percent. Nothing for a fraction that is not a number (a file of one line gives 0/0).
struct ProgressBarState {
  int widthTwips = 0;
  std::optional<std::string> caption;
};
std::optional<ProgressBarState> ProgressBarFor(double fraction);
inline constexpr int kProgressBarTwips = 3000;

// Where the linked simulator's runway data file is: "AVDR2011.TXT" in its folder, else its name
// with ".RWY" in the program folder. When neither exists, two boxes say so and the result is "".
std::string GetRunwayDataFile();

struct RunwayLoad {
  std::shared_ptr<RunwayIndex> index = std::make_shared<RunwayIndex>();
  Long accepted = 0;       // the running number after the last line
  RejectedLines rejected;  // lines with a number field that is not a number or out of its range
  std::string path;        // the file read; empty when there was none
};

// The loader's position, for the report of a failure that stops it.
struct LoadPosition {
  std::string status = "Finding file";
  long long line = -1;  // the line being read, from 0
  int step = 0;         // the last extraction step reached; 0 before the first runway
  std::string Status() const;
};

// Reads every line of text into a new index; progress (may be null) hears of every 1024th line.
void BuildRunwayIndex(std::string_view text, RunwayLoad& load, LoadProgress* progress, LoadPosition& at);

// The whole load: finds and reads the file, builds a new index and puts it in place of the old
// one, and writes the count into lblVerticalSpeed. A failure that stops it (an unreadable file)
// is shown in one box; the runways read so far stay in the index and the count is not written.
RunwayLoad LoadRunways(LoadProgress* progress);

// The loader window: shown modally, it runs LoadRunways with itself as the progress, closes and
// hands back what the load did.
class RunwayLoaderWindow {
 public:
  virtual ~RunwayLoaderWindow() = default;
  virtual RunwayLoad ShowModal() { return LoadRunways(nullptr); }
};
// nullptr brings back the standard one, which loads without a window.
void InstallRunwayLoaderWindow(RunwayLoaderWindow* window);
// Loads behind the loader window; once it has closed, one box tells of the lines that could not
// be read, when there were any.
void ShowRunwayLoader();

}  // namespace vantorra::approach
