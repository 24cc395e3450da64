/*
 * Drives the briefing window. Load fills the file list. cmdLoad_Click parses the chosen log book
 * into the shared BriefingLog and then shows the landings view, and each category button clears
 * the four boxes and rebuilds them from that log. For each problem, BriefingSeries turns the
 * parsed entries into a reported or not-reported history, and FewestBriefingValues decides whether
 * that history is long enough. ClassifyTrend then names the trend, and AddBriefingRow files the
 * resulting row into a box by its leading word. Load and any failed load disable all three
 * category buttons.
 */
#include "logbook/briefing_form.h"

#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "logbook/briefing_trend.h"
#include "platform/dialogs.h"

namespace vantorra::logbook {

namespace {

const char* CategoryTitle(BriefingCategory category) {
  switch (category) {
    case BriefingCategory::Landing: return "Landings";
    case BriefingCategory::Flight: return "Flights";
    case BriefingCategory::Circuit: return "Circuits";
  }
  return "";
}

int16_t Flag(const BriefingEntry& entry, BriefingCategory category, int number) {
  const auto at = static_cast<size_t>(number - 1);
  switch (category) {
    case BriefingCategory::Landing: return entry.LandingFlags.at(at);
    case BriefingCategory::Flight: return entry.FlightFlags.at(at);
    case BriefingCategory::Circuit: return entry.CircuitFlags.at(at);
  }
  return 0;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

}  // namespace

// Landing flags count in every entry, and the parser writes -1 for a reported landing problem, so
// a landing value is true where the flag is -1. Flight and circuit flags hold -1 where that part
// of the flight did not count, and such entries are dropped; a nonzero flag there means the
// problem was reported. Example: flight flags 0, 1, -1, 0 over four entries give {false, true,
// false}.
std::vector<bool> BriefingSeries(const BriefingLog& log, BriefingCategory category, int number) {
  std::vector<bool> series;
  for (const auto& entry : log.BriefingEntries) {
    const int16_t flag = Flag(entry, category, number);
    if (category == BriefingCategory::Landing) {
      series.push_back(flag == -1);
    } else if (flag != -1) {
      series.push_back(flag != 0);
    }
  }
  return series;
}

// Circuit problems 2, 12, 15, 16 and 17 need eleven values, and every other problem needs ten.
// ShowBriefing skips any problem whose series is shorter.
size_t FewestBriefingValues(BriefingCategory category, int number) {
  if (category != BriefingCategory::Circuit) return 10;
  switch (number) {
    case 2: case 12: case 15: case 16: case 17: return 11;
    default: return 10;
  }
}

BriefingForm::BriefingForm(BriefingLog& log) : log_(log) {
  EndBuilding();
  cmdLoad.SetCaption("Load");
  cmdLanding.SetCaption("Landings");
  cmdFlights.SetCaption("Flights");
  cmdCircuits.SetCaption("Circuits");
  cmdLanding.SetEnabled(false);
  lblNoImprovement.SetCaption("No Improvement");
  lblImproving.SetCaption("Improving");
  lblMastering.SetCaption("Mastering");
  lblMastered.SetCaption("Mastered");
  for (auto* box : {&txtNoImprovement, &txtImproving, &txtMastering, &txtMastered}) box->SetLocked(true);
  lstResults.SetVisible(false);  // beyond the window's edge: read by no user
  lblTooFewEntries.SetCaption(kNotEnoughData);
  lblTooFewEntries.SetVisible(false);
  cmdLoad.OnClick.Connect([this] { cmdLoad_Click(); });
  cmdLanding.OnClick.Connect([this] { cmdLanding_Click(); });
  cmdFlights.OnClick.Connect([this] { cmdFlights_Click(); });
  cmdCircuits.OnClick.Connect([this] { cmdCircuits_Click(); });
}

void BriefingForm::Load() {
  const std::string folder = ProgramFolder + "Scenarios/";
  if (FolderExists(folder)) {
    const std::vector<std::string> names = GetFileList(folder, "htm");
    for (size_t i = 1; i < names.size(); ++i)
      if (!names[i].empty()) lstFiles.AddItem(folder + names[i]);
    if (lstFiles.ListCount() > 0) lstFiles.SetListIndex(0);
  }
  EnableCategories(false);
}

// A successful parse goes straight to the landings view. Any other result disables the category
// buttons, because ParseFile has already cleared the log.
void BriefingForm::cmdLoad_Click() {
  const std::string path = lstFiles.Text();
  if (path.empty()) return;
  const LogBookLoad load = ParseFile(log_, path);
  if (load == LogBookLoad::Loaded) {
    cmdLanding_Click();
    return;
  }
  EnableCategories(false);
  // An unreadable log book has had its own box.
  if (load == LogBookLoad::TooFewEntries)
    platform::CurrentDialogs().MessageBox(kNotEnoughData, platform::MsgButtons::Ok, platform::MsgIcon::None, kTitle);
}

// All three buttons are enabled, then the clicked one is disabled, so the category already shown
// cannot be requested again. The boxes are cleared before the rebuild because AddBriefingRow
// appends to their text.
void BriefingForm::ShowCategory(form::Button& clicked, BriefingCategory category) {
  EnableCategories(true);
  clicked.SetEnabled(false);
  ClearBriefingRows();
  ShowBriefing(category);
}

void BriefingForm::EnableCategories(bool enabled) {
  for (auto* button : {&cmdLanding, &cmdFlights, &cmdCircuits}) button->SetEnabled(enabled);
}

// rated turns true for any problem with enough values, even when ClassifyTrend returns an empty
// string and no row is added. The frame can therefore show with all four boxes empty.
void BriefingForm::ShowBriefing(BriefingCategory category) {
  lstResults.AddItem(CategoryTitle(category));
  int last = 0;  // one problem may have several complaint texts: one row each problem
  bool rated = false;
  for (const auto& problem : BriefingProblems()) {
    if (problem.category != category || problem.number == last) continue;
    last = problem.number;
    if (!problem.rowText) continue;
    const std::vector<bool> series = BriefingSeries(log_, category, problem.number);
    if (series.size() < FewestBriefingValues(category, problem.number)) continue;
    rated = true;
    const std::string trend = ClassifyTrend(series);
    if (!trend.empty()) AddBriefingRow(trend + problem.rowText);
  }
  // Empty boxes would read as "no problems": with nothing rated the window says why instead.
  Frame1.SetVisible(rated);
  lblTooFewEntries.SetVisible(!rated);
}

// The row's first word, tested without regard to case, picks the box and is then cut off: 9
// letters for "improving" and "mastering", 8 for "mastered". A row that starts with none of these
// goes whole into the No Improvement box. Every row is also added to the hidden results list.
void BriefingForm::AddBriefingRow(const std::string& row) {
  const std::string lowered = LCase(row);
  form::TextBox* box = &txtNoImprovement;
  std::string rest = row;
  if (StartsWith(lowered, "improving")) {
    box = &txtImproving;
    rest = row.substr(9);
  } else if (StartsWith(lowered, "mastering")) {
    box = &txtMastering;
    rest = row.substr(9);
  } else if (StartsWith(lowered, "mastered")) {
    box = &txtMastered;
    rest = row.substr(8);
  }
  box->SetText(box->Text() + "* " + Capitalise(rest) + "\r\n");
  lstResults.AddItem(row);
}

void BriefingForm::ClearBriefingRows() {
  for (auto* box : {&txtNoImprovement, &txtImproving, &txtMastering, &txtMastered}) box->SetText("");
  lstResults.Clear();
}

}  // namespace vantorra::logbook
