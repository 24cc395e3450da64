// The career analyzer and briefing windows in Qt: what is painted where, and the scroll bar.
#include "logbook/view/graph_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <filesystem>
#include <utility>

#include "core/globals.h"
#include "form/main_globals.h"
#include "form/view/path_list.h"
#include "logbook/view/briefing_dialog.h"
#include "logbook/view/qt_log_book_windows.h"
#include "support/fault_capture.h"
#include "support/flight_log_lines.h"
#include "support/ordinary_user.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra::view {
namespace {

class GraphDialogTest : public ::testing::Test {
 protected:
  // Each flight gets its score in column 93 and the stall count in column 28, so the same file
  // serves both the line and the marker graphs.
  void Open(const std::vector<std::string>& scores, int stalls = 1) {
    std::vector<testsupport::FlightLogLine> lines;
    for (size_t i = 0; i < scores.size(); ++i)
      lines.push_back(testsupport::LoggedFlight(static_cast<int>(i) + 1).Set(93, scores[i]).Set(28, std::to_string(stalls)));
    DialogFileName = folder.Write("Joe.dat", testsupport::FlightLogFile(lines));
    form.Load();
  }
  void SetUp() override { testsupport::ResetProgramState(); }
  void TearDown() override { testsupport::ResetProgramState(); }
  QImage Picture() {
    // Pending events are processed first, so layout and painting are done before grab.
    QApplication::processEvents();
    return dialog.grab().toImage();
  }

  testsupport::FaultCapture faults;
  testsupport::TempFolder folder{"vantorra-graph-view"};
  logbook::FlightLog log;
  logbook::GraphForm form{log};
  GraphDialog dialog{form};
};

const QColor kStroke(64, 64, 255);

TEST_F(GraphDialogTest, TheLineIsPaintedWhereTheLayoutPutsIt) {
  Open({"0", "100"});
  EXPECT_EQ(dialog.size(), QSize(800, 600));
  const QImage picture = Picture();
  // The line from (44, 504) to (784, 33) passes through (414, 268.5) halfway; the box is white,
  // and the margin at x 5 has the window's background.
  EXPECT_EQ(picture.pixelColor(414, 268), kStroke);  // halfway between (44, 504) and (784, 33)
  EXPECT_EQ(picture.pixelColor(300, 100), Qt::white);
  EXPECT_EQ(picture.pixelColor(5, 300), QColor(240, 240, 232));
}

TEST_F(GraphDialogTest, MarkersAreRoundDots) {
  Open({"1", "2"}, 1);
  form.cmbParameter.SetText("Stalled");
  const QImage picture = Picture();
  // A dot's centre, and points 7 to its side and 7 above it, carry the stroke colour.
  for (const QPoint at : {QPoint(54, 460), QPoint(775, 460), QPoint(54 + 7, 460), QPoint(54, 460 - 7)})
    EXPECT_EQ(picture.pixelColor(at), kStroke) << at.x() << "," << at.y();
  // The diagonal point (7, 7) is about 9.9 from the centre, outside a round dot of the marker
  // pen's width 18, yet inside a square of that size.
  EXPECT_EQ(picture.pixelColor(54 + 7, 460 - 7), Qt::white);  // round, not square
}

// No stroke of the graph's colour inside a rectangle of the picture.
bool ClearOfTheLine(const QImage& picture, const QRect& label) {
  // QRect's right and bottom are inclusive, so the loops cover the label's last row and column.
  for (int y = label.top(); y <= label.bottom(); ++y)
    for (int x = label.left(); x <= label.right(); ++x)
      if (picture.pixelColor(x, y) == kStroke) return false;
  return true;
}

TEST_F(GraphDialogTest, ValueLabelsStandClearOfTheLineAndDatesInsideTheWindow) {
  // Three logs: 21 alternating high and low scores, more than the window holds; all zeros; and a
  // short zigzag.
  const std::vector<std::vector<std::string>> logs = {
      {"57", "94", "71", "48", "85", "62", "99", "76", "53", "90", "67", "44", "81", "58", "95", "72", "49", "86",
       "63", "40", "77"},
      {"0", "0", "0", "0", "0"},  // all on the bottom line, under a scale of 1
      {"10", "90", "10", "90", "10", "90"}};
  for (const auto& scores : logs) {
    logbook::FlightLog flights;
    logbook::GraphForm graph(flights);
    // Each log gets its own form and dialog, so the font set on this one leaves the fixture's
    // dialog unchanged.
    GraphDialog window(graph);
    window.setFont(QFont("DejaVu Sans", 9));  // wider than the design's font
    std::vector<testsupport::FlightLogLine> lines;
    for (size_t i = 0; i < scores.size(); ++i)
      lines.push_back(testsupport::LoggedFlight(static_cast<int>(i) + 1).Set(93, scores[i]));
    DialogFileName = folder.Write("Joe.dat", testsupport::FlightLogFile(lines));
    graph.Load();
    QApplication::processEvents();
    const QImage picture = window.grab().toImage();
    int shown = 0;
    for (int i = 1; i <= logbook::kGraphPlaces; ++i) {
      auto* value = window.findChild<QLabel*>(QString("lblValue(%1)").arg(i));
      ASSERT_NE(value, nullptr);
      if (value->isHidden()) continue;
      ++shown;
      EXPECT_TRUE(ClearOfTheLine(picture, value->geometry())) << scores[0] << ", place " << i;
    }
    // One label shows for each drawn flight, up to kGraphPlaces.
    EXPECT_EQ(shown, std::min<int>(static_cast<int>(scores.size()), logbook::kGraphPlaces));
    // Each date label must lie inside the window and be at least as wide as its text needs.
    for (int i = 1; i <= graph.WindowSize; ++i) {
      auto* date = window.findChild<QLabel*>(QString("lblGrad(%1)").arg(i));
      EXPECT_GE(date->x(), 0) << i;
      EXPECT_LE(date->geometry().right(), window.width() - 1) << i;
      EXPECT_GE(date->width(), date->sizeHint().width()) << i;  // the whole date, not cut
    }
  }
}

TEST_F(GraphDialogTest, TheScrollBarChangesOnReleaseAndFollowsTheModel) {
  std::vector<std::string> scores(25, "50");
  Open(scores);
  auto* bar = dialog.findChild<QScrollBar*>("scrRange");
  ASSERT_NE(bar, nullptr);
  // Without tracking, the bar changes the model only when the thumb is released.
  EXPECT_FALSE(bar->hasTracking());
  // The bar's value is the model's WindowStart: it opens at 6, the start that ends the window on
  // the newest of the 25 flights.
  EXPECT_EQ(bar->maximum(), 6);
  EXPECT_EQ(bar->value(), 6);
  EXPECT_EQ(bar->pageStep(), 2);
  bar->setValue(2);
  EXPECT_EQ(form.WindowStart, 2);
  // Setting the model's scroll value moves the widget's bar as well.
  form.scrRange.SetValue(4);
  EXPECT_EQ(bar->value(), 4);
}

// The program's way in: the window opened modal over the main window, on a log of 5,000 flights
// in 5,000 aircraft. Filling its aircraft list one title at a time redrew the whole list for
// each, and the window took seconds to come.
TEST(CareerAnalyzerWindow, OpensOverItsParentOnFiveThousandFlightsOfAsManyAircraft) {
  testsupport::FaultCapture faults;
  testsupport::TempFolder folder{"vantorra-graph-window"};
  std::vector<testsupport::FlightLogLine> lines;
  for (int i = 1; i <= 5000; ++i)
    lines.push_back(testsupport::LoggedFlight(i, "Aircraft " + std::to_string(i)).Set(93, std::to_string(i % 100)));
  DialogFileName = folder.Write("Joe.dat", testsupport::FlightLogFile(lines));
  QWidget mainWindow;
  mainWindow.show();
  QtLogBookWindows windows;
  windows.SetParent(&mainWindow);

  bool shown = false;
  int aircraft = 0;
  QString title;
  // The single-shot timer runs inside the modal dialog's event loop: it inspects the dialog, then
  // rejects every dialog so that ShowCareerAnalyzer returns.
  QTimer::singleShot(0, [&] {
    if (auto* dialog = dynamic_cast<GraphDialog*>(QApplication::activeModalWidget())) {
      shown = dialog->isVisible() && dialog->parentWidget() == &mainWindow;
      aircraft = qobject_cast<QComboBox*>(dialog->Widget("cmdAC"))->count();
      title = dialog->windowTitle();
    }
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
  });
  windows.ShowCareerAnalyzer();
  // DialogFileName is cleared because this test does not reset program state.
  DialogFileName.clear();
  EXPECT_TRUE(shown);
  EXPECT_EQ(title, "Aviandra - Career Analyzer");
  EXPECT_EQ(aircraft, 5001);
  EXPECT_TRUE(faults.dialogs.shown.empty());
}

// A flight log that cannot be read: the box names it, and neither window comes up.
TEST(LogBookWindows, AFlightLogThatCannotBeReadOpensNoWindow) {
  namespace fs = std::filesystem;
  testsupport::FaultCapture faults;
  testsupport::TempFolder folder{"vantorra-unreadable-log"};
  DialogFileName = folder.Write("Joe.dat", testsupport::FlightLogFile({testsupport::LoggedFlight(1)}));
  // With no permissions at all, the file cannot be read by an ordinary user.
  fs::permissions(DialogFileName, fs::perms::none);
  testsupport::OrdinaryUser user(folder.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
  QtLogBookWindows windows;
  const std::pair<const char*, void (QtLogBookWindows::*)()> cases[] = {
      {"The log book was not shown.", &QtLogBookWindows::ShowPilotLog},
      {"The career analyzer was not shown.", &QtLogBookWindows::ShowCareerAnalyzer}};
  for (const auto& [notDone, show] : cases) {
    faults.dialogs.shown.clear();
    bool shown = false;
    // Should a window come up, it is seen and closed, so that the test ends.
    QTimer::singleShot(0, [&] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
          shown = true;
          dialog->reject();
        }
    });
    (windows.*show)();
    // Processing events lets this case's timer run even when no modal loop started, so it cannot
    // fire during the next case.
    QApplication::processEvents();
    EXPECT_FALSE(shown) << notDone;
    ASSERT_EQ(faults.dialogs.shown.size(), 1u) << notDone;
    EXPECT_EQ(faults.dialogs.shown[0].text,
              "Cannot read " + DialogFileName + ": Permission denied\r\n\r\n" + notDone);
  }
  DialogFileName.clear();
}

TEST(BriefingDialogTest, SizeAndReadOnlyBoxes) {
  logbook::BriefingLog log;
  logbook::BriefingForm form(log);
  BriefingDialog dialog(form);
  // The dialog has a fixed size, and its four advice boxes are read-only.
  EXPECT_EQ(dialog.size(), QSize(489, 598));
  for (const char* name : {"txtNoImprovement", "txtImproving", "txtMastering", "txtMastered"}) {
    auto* box = qobject_cast<QPlainTextEdit*>(dialog.Widget(name));
    ASSERT_NE(box, nullptr) << name;
    EXPECT_TRUE(box->isReadOnly());
  }
  // A row whose text starts "serious problem" goes to the no-improvement box, marked with "* " and
  // with its first letter capitalized.
  form.AddBriefingRow("serious problem - Harsh braking.");
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(dialog.Widget("txtNoImprovement"))->toPlainText(),
            "* Serious problem - Harsh braking.\n");
}

// The log books are listed by their whole paths: closed, the list shows the chosen one's file
// name, its folder cut at the start, and the whole path as its tooltip.
TEST(BriefingDialogTest, TheLogBookListShowsTheFileNameAndTheWholePathAsItsTooltip) {
  testsupport::ResetProgramState();
  testsupport::TempFolder home("vantorra-briefing-list-with-a-long-folder-name");
  // A long temporary folder name makes each whole path wider than the list, so the shown text has
  // to be cut.
  ProgramFolder = home.Folder();
  home.Write("Scenarios/KGRB 06 straight-in ILS.htm", "<html></html>");
  home.Write("Scenarios/KOSH 27 downwind.htm", "<html></html>");
  logbook::BriefingLog log;
  logbook::BriefingForm form(log);
  BriefingDialog dialog(form);
  form.Load();
  auto* files = dialog.findChild<PathList*>("lstFiles");
  ASSERT_NE(files, nullptr);
  for (int index : {0, 1}) {
    form.lstFiles.SetListIndex(index);
    const QString path = QString::fromStdString(form.lstFiles.Text());
    const QString name = path.section('/', -1);
    // The file name must still show at the end while the path is cut at its start, with the whole
    // path kept as the tooltip.
    ASSERT_GT(files->fontMetrics().horizontalAdvance(path), files->width()) << "the path must be too wide";
    EXPECT_TRUE(files->ShownText().endsWith(name)) << files->ShownText().toStdString();
    EXPECT_LT(files->ShownText().size(), path.size());
    EXPECT_EQ(files->toolTip(), path);
  }
  // Program state is reset here as well, because ProgramFolder is a global.
  testsupport::ResetProgramState();
}

}  // namespace
}  // namespace vantorra::view
