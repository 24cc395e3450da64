#include "logbook/view/pilot_log_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPointer>
#include <QPushButton>

#include "controls/twips.h"
#include "controls/view/form_look.h"
#include "form/view/control_binding.h"
#include "platform/busy_pointer.h"
#include "platform/printer.h"

namespace vantorra::view {

namespace {

int Pixels(int twips) { return twips / controls::kTwipsPerPixel; }

// The window's fonts by their own names, drawn with the metric-compatible Liberation fonts.
void SubstituteFonts() {
  QFont::insertSubstitutions("Courier New", {"Liberation Mono", "Cousine"});
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo"});
}

// The page text: "Courier New" 8.25 pt, Qt's fixed font where it is missing. Each character is
// made 7 pixels wide, as the column headings above the text expect.
constexpr qreal kCharacterWidth = 7;
QFont DataFont() {
  QFont font("Courier New");
  font.setPointSizeF(8.25);
  if (!QFontInfo(font).fixedPitch()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(8.25);
  }
  const qreal advance = QFontMetricsF(font).horizontalAdvance(' ');
  font.setLetterSpacing(QFont::AbsoluteSpacing, kCharacterWidth - advance);
  return font;
}

QFont LabelFont(const char* family, double points, bool bold, bool italic = false) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// The column headings: their left edges line up with the text columns below them.
struct Heading {
  const char* text;
  int left, top;  // twips
};
constexpr Heading kHeadings[] = {
    {"Date", 390, 840},    {"Type", 1170, 840},   {"Ident", 2340, 840},     {"Airline", 3210, 840},
    {"Flight", 3840, 840}, {"Depart", 4530, 840}, {"Arrive", 5190, 840},    {"Day", 6000, 840},
    {"Night", 6600, 840},  {"Inst", 7470, 840},   {"Length", 8040, 840},    {"Total", 8100, 660},
    {"Distance", 8880, 840}, {"Time", 9900, 840}, {"Block", 9900, 660},
};

// Where the controls stand, in twips: left, top, width, height.
struct Place {
  const char* name;
  int left, top, width, height;
};
constexpr int kRowTop = 8460;
constexpr Place kPlaces[] = {
    {"txtData", 360, 1140, 11355, 7155},
    // The mark, the title and the page line share the line above the headings.
    {"lblAVDR", 360, 150, 1500, 360},
    {"lblTitle", 1900, 210, 6000, 300},
    {"lblPage", 8700, 210, 3015, 300},
    {"lbla", 360, kRowTop + 60, 900, 300},
    {"cmdAC", 1260, kRowTop, 4155, 375},
    {"cmdPrevVol", 5535, kRowTop, 1695, 375},
    {"cmdNextVol", 7350, kRowTop, 1695, 375},
    {"cmdPrint", 9165, kRowTop, 1695, 375},
};

}  // namespace

PilotLogDialog::PilotLogDialog(logbook::PilotLogForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  setObjectName("frmPilotLog");
  setWindowTitle("Aviandra Pilot Log");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  controls::FillBackground(*this, controls::FromRgb(255, 255, 255));
  SubstituteFonts();

  for (const auto& place : kPlaces) {
    form::Control* control = form.FindControl(place.name);
    QWidget* widget = MakeControlWidget(*control, this, std::string(place.name) == "txtData" ? Shape::TextArea : Shape::Plain);
    widget->setObjectName(place.name);
    widget->setGeometry(Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height));
  }
  for (const auto& heading : kHeadings) {
    auto* label = new QLabel(heading.text, this);
    label->setFont(LabelFont("MS Sans Serif", 8.25, true));
    label->adjustSize();
    label->move(Pixels(heading.left), Pixels(heading.top));
  }

  data_ = findChild<QPlainTextEdit*>("txtData");
  data_->raise();  // labels lie under the text box, so the taller box of a print covers "Aircraft:"
  data_->setFont(DataFont());
  data_->setTabStopDistance(kCharacterWidth * 8);  // eight blanks: rows and totals meet at column 8
  data_->document()->setDocumentMargin(2);
  data_->setFrameShape(QFrame::NoFrame);
  data_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  data_->setLineWrapMode(QPlainTextEdit::NoWrap);
  aircraft_ = findChild<QComboBox*>("cmdAC");

  auto* title = findChild<QLabel*>("lblTitle");
  title->setFont(LabelFont("MS Sans Serif", 8.25, true));
  title->setWordWrap(false);
  auto* page = findChild<QLabel*>("lblPage");
  page->setFont(LabelFont("MS Sans Serif", 8.25, true));
  page->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  page->setWordWrap(false);
  auto* mark = findChild<QLabel*>("lblAVDR");
  mark->setFont(LabelFont("Arial", 11.25, true, true));
  mark->setWordWrap(false);

  form.OnResize.Connect([self = QPointer<PilotLogDialog>(this)] {
    if (self) self->ApplySizes();
  });
  form.PrintWindow.Set([this] {
    QApplication::processEvents();  // the hidden buttons and the new sizes painted first
    platform::CurrentPrinter().PrintImage(grab().toImage());
  });
  form.ShowBusyPointer.Set([](bool busy) { busy ? platform::ShowBusyPointer() : platform::EndBusyPointer(); });
  form.FocusAircraftList.Set([this] { aircraft_->setFocus(); });
  ApplySizes();
}

PilotLogDialog::~PilotLogDialog() { form_.DetachView(); }

QWidget* PilotLogDialog::Widget(const std::string& name) const { return findChild<QWidget*>(QString::fromStdString(name)); }

void PilotLogDialog::ApplySizes() {
  setFixedSize(Pixels(logbook::PilotLogForm::kClientWidth), Pixels(form_.ClientHeight()));
  data_->resize(data_->width(), form_.DataHeight());
}

}  // namespace vantorra::view
