#include "app/view/main_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "form/view/control_binding.h"
#include "app/view/form_tool_tip.h"
#include "app/view/tab_pictures.h"
#include "app/view/upper_case_typing.h"
#include "controls/view/button_binding.h"
#include "controls/view/form_look.h"
#include "core/globals.h"
#include "scenario/pilot_picture.h"

namespace vantorra::view {
namespace {

using form::Control;
using form::MainForm;

// Pixels between the rows of a group (the pre-flight page's approach rows need them tight) and
// between the controls of a row.
constexpr int kRowSpacing = 3;
constexpr int kCellSpacing = 6;
constexpr int kParagraphSpacing = 12;
constexpr QMargins kGroupMargins(9, 4, 9, 6);

// One row of a page: an optional caption, then the controls side by side. A control that
// stretches takes the width its row has left; a text area takes its column's height as well.
struct Item {
  const char* name;
  int index = -1;
  Shape shape = Shape::Plain;
  bool stretches = false;
};
struct Row {
  const char* caption;
  std::vector<Item> items;
};
struct Group {
  const char* title;  // nullptr: rows straight on the page
  const char* frame;  // a frame control whose caption and state the group shows, or nullptr
  std::vector<Row> rows;
  const char* picture = nullptr;  // an image control standing at its own place in the group
  bool centred = false;           // rows centred across the group, with room between them
};
struct Page {
  const char* frame;
  int tab;
  std::vector<Group> groups;
  int firstOfSecondColumn = -1;  // groups from here on stand in a second column
};

const std::vector<Page>& LayoutPages() {
  static const std::vector<Page> pages = {
      {"FrameInfo",
       0,
       {{nullptr,
         nullptr,
         {{"Vantorra Tips - click the buttons below to find out more...", {}},
          {nullptr,
           {{"cmdCheckLists", 0}, {"cmdCheckLists", 1}, {"cmdCheckLists", 2}, {"cmdCheckLists", 3}, {"cmdCheckLists", 4}}},
          {nullptr, {{"cmdCheckLists", 6}, {"cmdCheckLists", 7}, {"cmdCheckLists", 8}}},
          {nullptr, {{"txtCheckList", -1, Shape::TextArea, true}}}}}}},
      {"FramePreFlight",
       2,
       {{nullptr,
         "FramePilots",
         {{nullptr, {{"cmdSavePilot"}, {"cmdLoadPilot"}, {"AutoLoadScenario"}}},
          {nullptr, {{"lblCurrentPilotLabel", -1, Shape::Lines}, {"lblCurrentPilotFile", -1, Shape::PathLine, true}}},
          {nullptr, {{"cmdTraditionalLog"}, {"cmdCareerAnalyzer"}}},
          {nullptr, {{"cmdBriefing"}, {"cmdViewLogBook"}}}},
         "PilotImage"},
        {nullptr,
         "FrameInitialPosition",
         {{"Airport:", {{"txtFindAirport"}, {"cmdFindAirport", 0}}},
          // The airport's line under "ICAO Code:"; the runway's length, width, elevation and ATIS
          // (lblStartingPosition(4) repeats that ATIS and is left out).
          {nullptr, {{"lblStartingPosition", 0, Shape::Lines, true}}},
          {nullptr, {{"lblStartingPosition", 1, Shape::Lines, true}}},
          {nullptr, {{"chkStartingPosition"}}},
          {nullptr, {{"chkOffsetApproach"}, {"SurfaceWindSpeed", 3}, {"Label5", 7}}},
          {nullptr, {{"rbWindDirection", 1}, {"rbWindDirection", 2}, {"MilesOut", 3}, {"Label5", 6}}},
          {nullptr, {{"chkDownwind"}, {"chkBase"}}},
          {nullptr, {{"rbWindDirection", 8}, {"rbWindDirection", 7}, {"MilesOut", 4}, {"Label5", 9}}},
          {nullptr, {{"chkRepeatAfterLanding"}, {"cmdCheckLists", 9}}}}},
        {"Flight Mapping", nullptr, {{nullptr, {{"cmdViewFlightRoute", 0}, {"cmdViewFlightRoute", 1}}}}},
        {"Random airport",
         nullptr,
         {{"ICAO Codes start with:", {{"txtRandomAirportPrefix"}, {"cmdFindAirport", 1}}},
          {"Runways:", {{"rbILS", 0}, {"rbILS", 1}, {"rbILS", 2}}},
          {nullptr, {{"chkDetailedAirports"}}},
          {nullptr, {{"chkApproachElevation"}, {"Elevation", 0}, {"Elevation", 1}}},
          {nullptr, {{"chkApproachRunwayLength"}, {"Elevation", 3}, {"Elevation", 4}}},
          {"Runway surface:", {{"Elevation", 5}}},
          {"Altitude (not required):", {{"Elevation", 2}, {"rbILS", 3}, {"rbILS", 5}}}}},
        {"Automatic Radio Setup", nullptr, {{nullptr, {{"AutoTuneILS"}, {"AutoTuneATIS"}, {"AutoSetNav1OBS"}}}}},
        {"Time and weather",
         nullptr,
         {{nullptr, {{"chkApproachStartTime"}, {"StartTime", 0}, {"StartTime", 1}}},
          {nullptr, {{"WorseningWeather", 0}, {"WorseningWeather", 1}}},
          {"Knots:", {{"chkSetSurfaceWind"}, {"SurfaceWindSpeed", 0}, {"chkSurfaceWindGusts"}}},
          {"Direction:", {{"SurfaceWindSpeed", 1}, {"chkRelativeSurfaceWindDirection"}}},
          {nullptr,
           {{"rbWindDirection", 3}, {"rbWindDirection", 4}, {"rbWindDirection", 5}, {"rbWindDirection", 6},
            {"rbWindDirection", 0}}},
          {"Visibility:", {{"SurfaceWindSpeed", 2}}}}}},
       3},
      {"FrameStats",
       5,
       {{"FSUIPC",
         nullptr,
         // The help button blinks in its back colour, so it is not one of the shaded buttons.
         {{"Sim is:", {{"lblSim"}, {"cmdSimHelp", -1, Shape::PlainButton}}},
          {"FSUIPC Version:", {{"lblVer"}}},
          {"FSUIPC Status:", {{"lblFSUIPCStatus"}}},
          {"Read errors:", {{"lblReadErrors"}}},
          {"Time:", {{"lblClock"}}},
          {"Runways:", {{"lblVerticalSpeed"}}},
          {nullptr, {{"lblLastFail"}}}}},
        {"Flight Simulator Folders",
         nullptr,
         {{nullptr, {{"lblFS2004Folder"}, {"txtFS2004Folder"}, {"cmdFS2004Folder"}, {"cmdMakeRunwaysFS2004"}}},
          {nullptr, {{"lblFSXFolder"}, {"txtFSXFolder"}, {"cmdFSXFolder"}, {"cmdMakeRunwaysFSX"}}},
          {nullptr, {{"cmdRegistryInfo"}}}}}}},
      {"FrameCredits",
       6,
       {{nullptr,
         nullptr,
         {{nullptr, {{"lblVersion", -1, Shape::Lines, true}}},
          {nullptr, {{"Label8", 0, Shape::Lines, true}}},
          {nullptr, {{"Label8", 1, Shape::Lines, true}}},
          {nullptr, {{"Label8", 2, Shape::Lines, true}}},
          {nullptr, {{"Label8", 3, Shape::Lines, true}}},
          {nullptr, {{"Label8", 6, Shape::Lines, true}}},
          {nullptr, {{"Label8", 4}, {"HyperLink"}}}},
         nullptr,
         true}}},
  };
  return pages;
}

QWidget* Widget(MainForm& form, const Item& item, QWidget* parent) {
  if (std::string_view(item.name) == "chkStartingPosition")
    return MakeCaptionedLists(form.chkStartingPosition, {&form.MilesOut(0), &form.MilesOut(1), &form.MilesOut(2)},
                              parent);
  Control* control = form.FindControl(item.name, item.index);
  if (!control) return new QLabel(parent);
  if (auto* button = dynamic_cast<form::Button*>(control); button && item.shape != Shape::PlainButton)
    return MakeShadedButton(*button, parent);
  QWidget* widget = MakeControlWidget(*control, parent, item.shape);
  const std::string_view name = item.name;
  if (name == "txtFindAirport" || name == "txtRandomAirportPrefix") UpperCaseTyping::InstallOn(widget);
  // Its text does not widen the column: the column's share of the page decides.
  if (item.stretches) widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
  return widget;
}

// A row, and so its group, holding a text area takes the height its column has left.
bool Fills(const Row& row) {
  return std::any_of(row.items.begin(), row.items.end(),
                     [](const Item& item) { return item.shape == Shape::TextArea; });
}
bool Fills(const Group& group) {
  return std::any_of(group.rows.begin(), group.rows.end(), [](const Row& row) { return Fills(row); });
}

QWidget* BuildGroup(MainForm& form, const Group& group, QWidget* parent) {
  QWidget* box;
  if (group.frame) {
    box = MakeControlWidget(*form.FindControl(group.frame), parent);
  } else if (group.title) {
    box = new QGroupBox(QString::fromUtf8(group.title), parent);
  } else {
    box = new QWidget(parent);
  }
  delete box->layout();
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(group.centred ? kParagraphSpacing : kRowSpacing);
  grid->setContentsMargins(kGroupMargins);
  int line = 0;
  for (const auto& row : group.rows) {
    if (row.items.empty()) {  // a heading across the group
      grid->addWidget(new QLabel(QString::fromUtf8(row.caption), box), line++, 0, 1, 2);
      continue;
    }
    if (row.caption) grid->addWidget(new QLabel(QString::fromUtf8(row.caption), box), line, 0);
    auto* cells = new QHBoxLayout;
    cells->setSpacing(kCellSpacing);
    bool stretches = false;
    for (const auto& item : row.items) {
      QWidget* widget = Widget(form, item, box);
      if (auto* label = qobject_cast<QLabel*>(widget); label && group.centred) label->setAlignment(Qt::AlignHCenter);
      cells->addWidget(widget, item.stretches ? 1 : 0);
      stretches = stretches || item.stretches;
    }
    if (!stretches && group.centred) cells->insertStretch(0);
    if (!stretches) cells->addStretch();
    grid->addLayout(cells, line, 1);
    if (Fills(row)) grid->setRowStretch(line, 1);
    ++line;
  }
  grid->setColumnStretch(1, 1);
  if (group.picture) {
    // The picture's box keeps the group's left part free: the rows stand right of it.
    MakeControlWidget(*form.FindControl(group.picture), box);
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(scenario::kPictureBoxLeft + scenario::kPictureBoxSize + margins.left(), margins.top(),
                             margins.right(), margins.bottom());
    box->setMinimumHeight(scenario::kPictureBoxTop + scenario::kPictureBoxSize + margins.bottom());
  }
  return box;
}


QWidget* BuildPage(MainForm& form, const Page& page, QWidget* parent) {
  auto* frame = MakeControlWidget(*form.FindControl(page.frame), parent);
  delete frame->layout();
  auto* columns = new QHBoxLayout(frame);
  QVBoxLayout* column = nullptr;
  for (int i = 0; i < static_cast<int>(page.groups.size()); ++i) {
    if (i == 0 || i == page.firstOfSecondColumn) {
      if (column) column->addStretch();
      column = new QVBoxLayout;
      columns->addLayout(column, 1);
    }
    column->addWidget(BuildGroup(form, page.groups[i], frame), Fills(page.groups[i]) ? 1 : 0);
  }
  if (column) column->addStretch();
  return frame;
}

// The window's own places, pixels.
constexpr QSize kWindowSize(980, 690);
constexpr int kTabStripHeight = 72;
constexpr QPoint kFirstTab(12, 8);
constexpr int kTabStep = 66;
constexpr QSize kTabSize(61, 56);
constexpr QSize kConnectSize(130, 34);
constexpr unsigned kTabStripColor = 0x00E8F0F0;

// The clock's label changes every poll. A fixed size spares its page a new layout each time, and
// painting its own background while it shows a time spares the group box behind it a repaint.
// Without a time it paints nothing: an empty pale box would stand in the group.
void SteadyClockLabel(MainForm& form, QWidget* window) {
  QPointer<QLabel> clock = window->findChild<QLabel*>("lblClock");
  if (!clock) return;
  const QFontMetrics metrics = clock->fontMetrics();
  clock->setFixedSize(metrics.horizontalAdvance("00:00:00 ") + 2 * clock->margin(), metrics.height());
  const auto fill = [clock] {
    if (clock) clock->setAutoFillBackground(!clock->text().isEmpty());
  };
  form.lblClock.Watch().Connect(fill);  // after the label's own refresh, which sets the text
  fill();
}

// The live statistics' values are one line each: wrapped, a value set while its page was hidden
// kept the narrow width of its earlier text and lost its last words.
void SingleLineStatusValues(QWidget* window) {
  for (const char* name : {"lblSim", "lblVer", "lblFSUIPCStatus", "lblReadErrors", "lblVerticalSpeed", "lblLastFail"})
    if (auto* value = window->findChild<QLabel*>(name)) value->setWordWrap(false);
}

}  // namespace

MainWindow::MainWindow(MainForm& form, QWidget* parent)
    : QMainWindow(parent), form_(form), toolTip_(std::make_unique<FormToolTip>(form, font())) {
  setWindowTitle(ToQt(ProductTitle));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 8);

  // The tab strip: the shown tabs left to right at their own places.
  auto* strip = new QWidget(central);
  strip->setFixedHeight(kTabStripHeight);
  controls::FillBackground(*strip, kTabStripColor);
  int shown = 0;
  for (int tab = 0; tab <= 6; ++tab) {
    auto& bar = form.ButtonBar(tab);
    if (!bar.Visible()) continue;
    auto* button = MakeWebButton(bar, toolTip_.get(), strip, DrawTabPicture);
    button->setGeometry(QRect(kFirstTab + QPoint(kTabStep * shown++, 0), kTabSize));
  }
  layout->addWidget(strip);

  auto* pages = new QVBoxLayout;
  pages->setContentsMargins(8, 0, 8, 0);
  for (const auto& page : LayoutPages()) pages->addWidget(BuildPage(form, page, central), 1);
  layout->addLayout(pages, 1);

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(12, 0, 12, 0);
  auto* connect = MakeWebButton(form.cmdConnect, toolTip_.get(), central);
  connect->setFixedSize(kConnectSize);
  bottom->addWidget(connect);
  auto* lines = new QVBoxLayout;  // the status, and under it the performance-data line when shown
  lines->setSpacing(0);
  lines->addWidget(MakeControlWidget(form.lblStatus, central));
  lines->addWidget(MakeControlWidget(form.lblPerformanceData, central, Shape::Lines));
  bottom->addLayout(lines, 1);
  layout->addLayout(bottom);
  setCentralWidget(central);

  SteadyClockLabel(form, this);
  SingleLineStatusValues(this);
  MakeToolTipBox(form, font(), this);
  setFixedSize(kWindowSize);
}

void MainWindow::BringToFront() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  form_.Unload();
  event->accept();
}

}  // namespace vantorra::view
