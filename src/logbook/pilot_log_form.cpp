/*
 * Drives the log-book window without any widgets. The constructor captions the controls and wires
 * their clicks; Load reads the flight log, SetupPages chooses the page, and ShowData writes that
 * page's text into txtData. Paging and the aircraft list both end in ShowData, which also enables
 * the page buttons, so the click handlers only move CurrentPage. Printing asks the user, checks
 * for a printer, then lets a PrintLayout enlarge the window around PrintWindow and restore it
 * afterwards. PrintWindow, ShowBusyPointer and FocusAircraftList do nothing until the view
 * replaces them.
 */
#include "logbook/pilot_log_form.h"

#include <exception>

#include "form/main_globals.h"
#include "core/trap.h"
#include "logbook/pilot_log_page.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace vantorra::logbook {

namespace {

constexpr const char* kNoPrinter = "No printer is available.";

// A step of the print that fails is skipped; the steps after it still run.
template <class Step>
void Quietly(Step&& step) {
  // Only std::exception is swallowed; anything else still leaves the step and reaches the caller.
  try {
    step();
  } catch (const std::exception&) {
  }
}

// The window's controls and sizes, each step skipped when it fails.
void Arrange(PilotLogForm& form, bool previousVisible, bool nextVisible, bool printAndListVisible, Long clientHeight,
             Long dataHeight) {
  // Two separate steps, so a failing visibility change still lets the sizes change, and the other
  // way round.
  Quietly([&] {
    form.cmdPrevVol.SetVisible(previousVisible);
    form.cmdNextVol.SetVisible(nextVisible);
    form.cmdPrint.SetVisible(printAndListVisible);
    form.cmdAC.SetVisible(printAndListVisible);
  });
  Quietly([&] {
    form.SetClientHeight(clientHeight);
    form.SetDataHeight(dataHeight);
  });
}

// The window laid out for printing for as long as it lives: the page buttons, the print button
// and the aircraft list hidden, the window and the text box taller. Everything comes back when
// it goes, whatever failed in between.
class PrintLayout {
 public:
  // The page buttons' visibility is read before Arrange hides them, because a single-page log
  // keeps them hidden and the destructor must put back what it found.
  explicit PrintLayout(PilotLogForm& form)
      : form_(form), previousVisible_(form.cmdPrevVol.Visible()), nextVisible_(form.cmdNextVol.Visible()) {
    Quietly([&] { form_.ShowBusyPointer(true); });
    Arrange(form_, false, false, false, PilotLogForm::kPrintClientHeight, PilotLogForm::kPrintDataHeight);
  }
  ~PrintLayout() {
    // The print button and aircraft list are always shown again, since outside printing they are
    // always visible.
    Arrange(form_, previousVisible_, nextVisible_, true, PilotLogForm::kClientHeight, PilotLogForm::kDataHeight);
    Quietly([&] { form_.ShowBusyPointer(false); });
    Quietly([&] { form_.FocusAircraftList(); });
  }
  PrintLayout(const PrintLayout&) = delete;
  PrintLayout& operator=(const PrintLayout&) = delete;

 private:
  PilotLogForm& form_;
  bool previousVisible_;
  bool nextVisible_;
};

}  // namespace

PilotLogForm::PilotLogForm(FlightLog& log) : log_(log) {
  EndBuilding();
  DetachView();
  txtData.SetLocked(true);
  lblTitle.SetCaption("Pilot Log:");
  lblPage.SetCaption("Page 1 of 1");
  lblAVDR.SetCaption("Aviandra");
  lbla.SetCaption("Aircraft:");
  cmdAC.SetSorted(true);
  cmdPrevVol.SetCaption("<< Previous Page");
  cmdNextVol.SetCaption("Next Page >>");
  cmdPrint.SetCaption("Print Page");
  cmdPrevVol.OnClick.Connect([this] { cmdPrevVol_Click(); });
  cmdNextVol.OnClick.Connect([this] { cmdNextVol_Click(); });
  cmdAC.OnClick.Connect([this] { cmdAC_Click(); });
  cmdPrint.OnClick.Connect([this] { cmdPrint_Click(); });
}

bool PilotLogForm::Load() {
  // cmdAC_Click ignores clicks while this is false.
  log_.AircraftListFilled = false;
  std::string filter;
  if (!LoadFlightLog(log_, DialogFileName, cmdAC, filter, "The log book was not shown.")) return false;
  lblAVDR.SetForeColor(kMarkColor);
  SetupPages();
  return true;
}

void PilotLogForm::SetupPages() {
  PageCount = static_cast<Integer>(PilotLogPageCount(log_.FlightCount()));
  // One page leaves nothing to page through, so both page buttons go.
  if (PageCount == 1) {
    CurrentPage = 1;
    cmdPrevVol.SetVisible(false);
    cmdNextVol.SetVisible(false);
  } else {
    cmdPrevVol.SetVisible(true);
    cmdNextVol.SetVisible(true);
    cmdPrevVol.SetEnabled(true);
    cmdNextVol.SetEnabled(false);
    CurrentPage = PageCount;  // the window opens on the last page
  }
  ShowData();
}

void PilotLogForm::ShowData() {
  // On failure the busy pointer is ended too, and the error is rethrown so Trap still handles it.
  Trap("ShowData", [&] {
    try {
      ShowBusyPointer(true);
      lblTitle.SetCaption(PilotLogTitle(DialogArgument, cmdAC.Text()));
      lblPage.SetCaption("Page " + std::to_string(CurrentPage) + " of " + std::to_string(PageCount));
      txtData.SetText("");
      const std::string page = PilotLogPageText(log_, CurrentPage, PageCount);
      txtData.SetText(page);
      // These enables are what keep CurrentPage within 1 to PageCount; the click handlers do not
      // check it.
      cmdPrevVol.SetEnabled(CurrentPage != 1);
      cmdNextVol.SetEnabled(CurrentPage != PageCount);
      ShowBusyPointer(false);
    } catch (...) {
      ShowBusyPointer(false);
      throw;
    }
  });
}

void PilotLogForm::cmdPrevVol_Click() {
  --CurrentPage;
  ShowData();
}

void PilotLogForm::cmdNextVol_Click() {
  ++CurrentPage;
  ShowData();
}

void PilotLogForm::cmdAC_Click() {
  if (!log_.AircraftListFilled) return;
  std::string filter = cmdAC.Text();
  // The chosen aircraft becomes the filter for a fresh load; SetupPages then recounts the pages
  // and shows the last one.
  if (LoadFlightLog(log_, DialogFileName, cmdAC, filter, kChoiceNotShown)) SetupPages();
}

void PilotLogForm::cmdPrint_Click() {
  const auto answer = platform::CurrentDialogs().MessageBox("Print Pilot Log to default printer now?",
                                                            platform::MsgButtons::OkCancel,
                                                            platform::MsgIcon::Question, "");
  if (answer != platform::MsgResult::Ok) return;
  if (!platform::CurrentPrinter().Available()) {
    platform::CurrentDialogs().MessageBox(kNoPrinter, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, "");
    return;
  }
  // Declared before the print, so its destructor restores the window after PrintWindow returns or
  // fails.
  const PrintLayout layout(*this);
  Quietly([&] { PrintWindow(); });
}

void PilotLogForm::SetClientHeight(Long twips) {
  // Setting the current size again fires no OnResize.
  if (clientHeight_ == twips) return;
  clientHeight_ = twips;
  OnResize.Fire();
}

void PilotLogForm::SetDataHeight(Long pixels) {
  if (dataHeight_ == pixels) return;
  dataHeight_ = pixels;
  OnResize.Fire();
}

}  // namespace vantorra::logbook
