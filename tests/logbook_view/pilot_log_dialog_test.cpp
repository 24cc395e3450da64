/*
 * Drives the pilot-log dialog over a form loaded from a generated flight-log file. Each test
 * writes numbered flights into a temporary folder, points the global file name and argument at
 * that file, loads the form, and then finds the dialog's widgets by object name. Program state is
 * reset before and after every test, and teardown removes the installed printer, so a printer
 * given to one test never reaches the next. The print test installs a PDF printer, queues an Ok
 * answer for the confirmation, clicks Print, and counts the pages in the file written.
 */
#include "logbook/view/pilot_log_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "form/main_globals.h"
#include "logbook/view/qt_printer.h"
#include "support/fault_capture.h"
#include "support/flight_log_lines.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra::view {
namespace {

// Counts page objects by finding every "/Type /Page" and skipping those whose twelfth character
// makes "/Type /Pages". Each search restarts one byte past the last hit. This works only where the
// dictionaries appear as literal text in the bytes.
int PdfPages(const std::string& pdf) {
  int pages = 0;
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  return pages;
}

class PilotLogDialogTest : public ::testing::Test {
 protected:
  // Writes flights 1 to `flights` as Joe.dat, sets the globals the form reads, then loads it. Call
  // it before checking any widget.
  void Open(int flights) {
    std::vector<testsupport::FlightLogLine> lines;
    for (int i = 1; i <= flights; ++i) lines.push_back(testsupport::LoggedFlight(i));
    DialogFileName = folder.Write("Joe.dat", testsupport::FlightLogFile(lines));
    DialogArgument = "Joe";
    form.Load();
  }
  void SetUp() override { testsupport::ResetProgramState(); }
  void TearDown() override {
    testsupport::ResetProgramState();
    platform::InstallPrinter(nullptr);
  }
  template <class W>
  W* Shown(const char* name) {
    return qobject_cast<W*>(dialog.Widget(name));
  }

  testsupport::FaultCapture faults;
  testsupport::TempFolder folder{"vantorra-pilotlog-view"};
  // Members are built in declaration order, so the log exists before the form that takes it, and
  // the form exists before the dialog built on it.
  logbook::FlightLog log;
  logbook::PilotLogForm form{log};
  PilotLogDialog dialog{form};
};

TEST_F(PilotLogDialogTest, ShowsTheFormAtItsPlaces) {
  // 120 flights span three pages, and the label below expects the dialog to open on the last of
  // them.
  Open(120);
  EXPECT_EQ(dialog.size(), QSize(800, 600));
  auto* data = Shown<QPlainTextEdit>("txtData");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->geometry(), QRect(24, 76, 757, 477));
  EXPECT_TRUE(data->isReadOnly());
  EXPECT_TRUE(QFontInfo(data->font()).fixedPitch());
  // Seven pixels a character, and a tab stop of eight of them.
  EXPECT_DOUBLE_EQ(QFontMetricsF(data->font()).horizontalAdvance("TOTALS:"), 7 * 7);
  // Eight characters of 7 pixels give 56.
  EXPECT_DOUBLE_EQ(data->tabStopDistance(), 8 * 7);
  EXPECT_TRUE(data->toPlainText().contains("TOTALS:"));
  EXPECT_EQ(Shown<QLabel>("lblPage")->text(), "Page 3 of 3");
  EXPECT_EQ(Shown<QLabel>("lblTitle")->text(), "Pilot Log: Joe");
  EXPECT_EQ(Shown<QComboBox>("cmdAC")->currentText(), "- ALL -");
  EXPECT_EQ(Shown<QPushButton>("cmdPrevVol")->geometry().top(), 564);
  EXPECT_FALSE(Shown<QPushButton>("cmdNextVol")->isEnabled());
}

TEST_F(PilotLogDialogTest, PrintsOnePdfPageAndComesBack) {
  Open(3);
  const std::string pdf = folder.Path("page.pdf");
  PdfPrinter printer(QString::fromStdString(pdf));
  platform::InstallPrinter(&printer);
  dialog.show();
  // The queued Ok answers the confirmation the click raises, so the print goes ahead.
  faults.dialogs.answers = {platform::MsgResult::Ok};
  form.cmdPrint.Click();
  EXPECT_EQ(printer.Printed(), 1);
  const std::string bytes = folder.Read("page.pdf");
  EXPECT_EQ(bytes.substr(0, 4), "%PDF");
  EXPECT_EQ(PdfPages(bytes), 1);
  // After printing, the dialog keeps its 800x600 size and the text box its 477-pixel height. With
  // only 3 flights, cmdPrevVol is expected to be hidden.
  EXPECT_EQ(dialog.size(), QSize(800, 600));
  EXPECT_EQ(Shown<QPlainTextEdit>("txtData")->height(), 477);
  EXPECT_TRUE(Shown<QPushButton>("cmdPrint")->isVisible());
  EXPECT_FALSE(Shown<QPushButton>("cmdPrevVol")->isVisible());
}

}  // namespace
}  // namespace vantorra::view
