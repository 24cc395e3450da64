#pragma once
// The log-book windows in Qt, modal to the main window. They share one set of flight-log tables.
#include <QPointer>
#include <QWidget>

#include "logbook/briefing_parser.h"
#include "logbook/flight_log.h"
#include "logbook/log_book_windows.h"

namespace vantorra::view {

class QtLogBookWindows final : public logbook::LogBookWindows {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  void ShowPilotLog() override;
  void ShowCareerAnalyzer() override;
  void ShowBriefing() override;

 private:
  logbook::FlightLog log_;
  logbook::BriefingLog briefing_;
  QPointer<QWidget> parent_;
};

}  // namespace vantorra::view
