#pragma once
// The traditional log book window, headless: the pilot's flight log as a paper log book, one
// fixed-width row per flight in pages of 50, an aircraft filter, paging and printing. The Qt
// dialog mirrors these controls and sizes and calls their setters on user actions.
#include "form/control.h"
#include "logbook/flight_log.h"

namespace vantorra::logbook {

class PilotLogForm : public form::ControlForm {
 public:
  // The window's client area in twips, and the text box's height in pixels, as shown and while
  // the window is printed.
  static constexpr Long kClientWidth = 12000;
  static constexpr Long kClientHeight = 9000;
  static constexpr Long kPrintClientHeight = 12640;
  static constexpr Long kDataHeight = 477;
  static constexpr Long kPrintDataHeight = 750;
  static constexpr Long kMarkColor = 0x001010CE;  // red 206, green 16, blue 16

  explicit PilotLogForm(FlightLog& log);

  form::TextBox txtData{"txtData"};
  form::Label lblTitle{"lblTitle"};
  form::Label lblPage{"lblPage"};
  form::Label lblAVDR{"lblAVDR"};
  form::Label lbla{"lbla"};
  form::ListControl cmdAC{"cmdAC"};
  form::Button cmdPrevVol{"cmdPrevVol"};
  form::Button cmdNextVol{"cmdNextVol"};
  form::Button cmdPrint{"cmdPrint"};

  Integer PageCount = 1;
  Integer CurrentPage = 1;

  // The load of the window: reads the flight log named by DialogFileName and shows its last page.
  // False when the log could not be read (a box has said so): the window is not to be shown.
  bool Load();
  void SetupPages();
  void ShowData();

  void cmdPrevVol_Click();
  void cmdNextVol_Click();
  void cmdAC_Click();
  void cmdPrint_Click();

  Long ClientHeight() const { return clientHeight_; }
  Long DataHeight() const { return dataHeight_; }
  void SetClientHeight(Long twips);
  void SetDataHeight(Long pixels);
  // Runs after a change of either size.
  form::Event OnResize;

  // Filled by the view: print the window's image as it stands, show or end the busy pointer,
  // put the focus on the aircraft list.
  form::Method<void()> PrintWindow{"PrintWindow"};
  form::Method<void(bool)> ShowBusyPointer{"ShowBusyPointer"};
  form::Method<void()> FocusAircraftList{"FocusAircraftList"};
  // Without a window there is nothing to print, point or focus.
  void DetachView() {
    PrintWindow.Set([] {});
    ShowBusyPointer.Set([](bool) {});
    FocusAircraftList.Set([] {});
  }

 private:
  FlightLog& log_;
  Long clientHeight_ = kClientHeight;
  Long dataHeight_ = kDataHeight;
};

}  // namespace vantorra::logbook
