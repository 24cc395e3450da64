/*
 * Builds the briefing dialog from the form's controls. Each entry of kPlaces finds its control by
 * name, gets a widget from MakeControlWidget and is placed in pixels converted from the design's
 * twips. Controls inside Frame1 are made as its children, so their places count from the frame's
 * corner.
 */
#include "logbook/view/briefing_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "controls/twips.h"
#include "controls/view/form_look.h"
#include "form/view/control_binding.h"

namespace vantorra::view {

namespace {

// Integer division: 5535 twips give 369 pixels, and any remainder is dropped.
int Pixels(int twips) { return twips / controls::kTwipsPerPixel; }

struct Place {
  const char* name;
  int left, top, width, height;  // twips; inside Frame1 relative to it
  bool inFrame;
};
// Frame1 must come before the entries inside it, because frame stays null until Frame1 has been
// made.
constexpr Place kPlaces[] = {
    {"lstFiles", 120, 120, 5535, 315, false},
    {"cmdLoad", 5880, 120, 1335, 375, false},
    {"cmdLanding", 120, 550, 1335, 375, false},
    {"cmdFlights", 1800, 550, 1335, 375, false},
    {"cmdCircuits", 3480, 550, 1335, 375, false},
    {"Frame1", 120, 960, 7095, 7935, false},
    {"lblNoImprovement", 240, 240, 1335, 255, true},
    {"txtNoImprovement", 240, 480, 6615, 1455, true},
    {"lblImproving", 240, 2160, 975, 255, true},
    {"txtImproving", 240, 2400, 6615, 1455, true},
    {"lblMastering", 240, 4080, 975, 255, true},
    {"txtMastering", 240, 4320, 6615, 1455, true},
    {"lblMastered", 240, 6000, 975, 255, true},
    {"txtMastered", 240, 6240, 6615, 1455, true},
    {"lstResults", 7920, 1080, 3495, 7740, false},
    {"lblTooFewEntries", 120, 960, 7095, 7935, false},  // where the frame stands, which it replaces
};

}  // namespace

BriefingDialog::BriefingDialog(logbook::BriefingForm& form, QWidget* parent) : QDialog(parent) {
  setObjectName("frmBriefing");
  setWindowTitle(logbook::BriefingForm::kTitle);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // 7335 by 8970 twips make 489 by 598 pixels; lstResults starts at 7920 twips, beyond this width.
  setFixedSize(Pixels(7335), Pixels(8970));
  controls::FillBackground(*this, logbook::BriefingForm::kBackColor);
  setFont(controls::SansSerif());

  QWidget* frame = nullptr;
  for (const auto& place : kPlaces) {
    form::Control* control = form.FindControl(place.name);
    const std::string_view name = place.name;
    // Every name here that starts with 't' is a txt box, shown as a text area; lstFiles lists
    // paths.
    const Shape shape = name[0] == 't' ? Shape::TextArea : name == "lstFiles" ? Shape::PathList : Shape::Plain;
    QWidget* widget = MakeControlWidget(*control, place.inFrame ? frame : this, shape);
    widget->setObjectName(place.name);
    widget->setGeometry(Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height));
    if (std::string(place.name) == "Frame1") frame = widget;
    if (std::string(place.name) == "lblTooFewEntries") {
      auto* notice = static_cast<QLabel*>(widget);
      notice->setAlignment(Qt::AlignCenter);
      notice->setFont(controls::SansSerif(9.75, true));
    }
    // The text boxes only show text, and they always have a vertical scroll bar.
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
      box->setReadOnly(true);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
  }
}

QWidget* BriefingDialog::Widget(const QString& name) const { return findChild<QWidget*>(name); }

}  // namespace vantorra::view
