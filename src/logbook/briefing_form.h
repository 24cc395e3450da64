#pragma once
// The briefing window, headless: one of the HTML log books of the "Scenarios" folder loaded,
// then every problem of the last ten relevant entries of one category (landings, flights,
// circuits) listed with its trend in one of four boxes, or, when too few entries count for any
// problem of the category, a line saying so in their place. The Qt dialog mirrors these controls.
#include "form/control.h"
#include "logbook/briefing_catalogue.h"
#include "logbook/briefing_parser.h"

namespace vantorra::logbook {

class BriefingForm : public form::ControlForm {
 public:
  static constexpr Long kBackColor = 0x00E8F0F0;  // RGB(240,240,232)
  static constexpr const char* kTitle = "Aviandra Briefing";
  static constexpr const char* kNotEnoughData = "Not enough data available to analyze!";

  explicit BriefingForm(BriefingLog& log);


  form::ListControl lstFiles{"lstFiles"};
  form::Button cmdLoad{"cmdLoad"};
  form::Button cmdLanding{"cmdLanding"};
  form::Button cmdFlights{"cmdFlights"};
  form::Button cmdCircuits{"cmdCircuits"};
  form::Frame Frame1{"Frame1"};
  form::Label lblNoImprovement{"lblNoImprovement"};
  form::TextBox txtNoImprovement{"txtNoImprovement"};
  form::Label lblImproving{"lblImproving"};
  form::TextBox txtImproving{"txtImproving"};
  form::Label lblMastering{"lblMastering"};
  form::TextBox txtMastering{"txtMastering"};
  form::Label lblMastered{"lblMastered"};
  form::TextBox txtMastered{"txtMastered"};
  form::ListControl lstResults{"lstResults"};
  // Said in place of the four boxes when no problem of the category shown has entries enough.
  form::Label lblTooFewEntries{"lblTooFewEntries"};

  // The window's load: the log books of ProgramFolder's "Scenarios" folder, the first selected.
  void Load();
  void cmdLoad_Click();
  void cmdLanding_Click() { ShowCategory(cmdLanding, BriefingCategory::Landing); }
  void cmdFlights_Click() { ShowCategory(cmdFlights, BriefingCategory::Flight); }
  void cmdCircuits_Click() { ShowCategory(cmdCircuits, BriefingCategory::Circuit); }

  void ShowBriefing(BriefingCategory category);
  void AddBriefingRow(const std::string& row);
  void ClearBriefingRows();

 private:
  void ShowCategory(form::Button& clicked, BriefingCategory category);
  void EnableCategories(bool enabled);

  BriefingLog& log_;
};

// The history of one problem over the entries, oldest first: true where it was reported.
// Entries in which the problem's part does not count are left out.
std::vector<bool> BriefingSeries(const BriefingLog& log, BriefingCategory category, int number);

// The fewest values a problem's series needs before it is rated.
size_t FewestBriefingValues(BriefingCategory category, int number);

}  // namespace vantorra::logbook
