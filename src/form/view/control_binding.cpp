/*
 * Builds Qt widgets for the form model's controls and keeps each in step with its control both
 * ways. Bind connects a refresh to the control's Watch signal and reruns it with the widget's
 * signals blocked, so showing a value doesn't echo back as a user edit. User input reaches the
 * model through widget handlers that go through RunUserAction, which drops input once a stop is
 * requested and traps errors under the control's name. NewControlWidget picks the widget by the
 * control's dynamic type and the requested Shape, and MakeControlWidget names the result after the
 * control.
 */
#include "form/view/control_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QSlider>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "core/disk_names.h"
#include "form/view/elided_label.h"
#include "form/view/path_list.h"
#include "form/view/visible_text.h"
#include "core/text.h"
#include "core/trap.h"
#include "platform/stop_signals.h"
#include "platform/text_codec.h"

namespace vantorra::view {

using namespace vantorra::form;

// Every widget handler below passes its change through here, so a failure from any event is
// reported under a name like "txtPilotName_Click".
void RunUserAction(const Control& control, const std::function<void()>& action) {
  // The first tick of the sound timer would otherwise open the runway loader and the tip of the
  // day over the stop's box, and the program would wait on them instead of ending.
  if (platform::StopRequested()) return;
  Trap(control.Name() + "_Click", action);
}

namespace {

// QLabel has no click signal, so presses are caught here; the base handler runs first, and a label
// with no OnClick handler ignores the press.
class ClickableLabel : public QLabel {
 public:
  ClickableLabel(form::Label& model, QWidget* parent) : QLabel(parent), model_(model) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QLabel::mousePressEvent(event);
    if (!model_.OnClick.empty()) RunUserAction(model_, [this] { model_.Click(); });
  }

 private:
  form::Label& model_;
};

// A colour of the control's own as a style sheet rule; a system colour (0x80000000 and its index)
// is the window system's own, which the widget shows without a rule.
QString ColorSheet(const Control& control, const char* property) {
  // The property picks the colour: "color" reads ForeColor, anything else BackColor.
  const Long color = std::string(property) == "color" ? control.ForeColor() : control.BackColor();
  // With kDefaultColor or the high bit set there is no rule, and the widget keeps its own palette.
  if (color == kDefaultColor || (static_cast<uint32_t>(color) & 0x80000000u)) return {};
  // The value is packed as 0x00BBGGRR with red in the low byte: 0x0000FF80 gives rgb(128,255,0).
  const int red = color & 0xFF, green = (color >> 8) & 0xFF, blue = (color >> 16) & 0xFF;
  return QString("%1: rgb(%2,%3,%4);").arg(property).arg(red).arg(green).arg(blue);
}

// Shows the control's common state and re-shows whenever the control changes.
template <class W, class Sync>
W* Bind(Control& control, W* widget, Sync sync) {
  // The QPointer turns null when the widget is deleted, so a Watch notification arriving
  // afterwards does nothing.
  QPointer<W> guarded(widget);
  // Captures the control by reference, so the control must live as long as its Watch connection.
  auto refresh = [&control, guarded, sync] {
    if (!guarded) return;
    // Setting text, checks or values here would otherwise fire the handlers that write back into
    // the model.
    const QSignalBlocker block(guarded.data());
    guarded->setVisible(control.Visible());
    guarded->setEnabled(control.Enabled());
    guarded->setToolTip(ControlToolTip(control));
    // Re-styling is costly: only when the colours change.
    const QString sheet = ColorSheet(control, "color") + ColorSheet(control, "background-color");
    if (guarded->styleSheet() != sheet) guarded->setStyleSheet(sheet);
    sync(guarded.data());
  };
  control.Watch().Connect(refresh);
  // Runs once now so the widget starts out showing the control's current state.
  refresh();
  return widget;
}

}  // namespace

// A "|" in the tool-tip text marks a line break.
QString ControlToolTip(const Control& control) { return ToQt(Replace(control.ToolTipText(), "|", "\n")); }

// The widget carries the control's name ("cmdCheckLists(9)"), so tools and tests can find it.
QString ControlObjectName(const Control& control) {
  const QString name = ToQt(control.Name());
  // A control with an Index() below zero is not in an array and keeps its plain name.
  return control.Index() < 0 ? name : QString("%1(%2)").arg(name).arg(control.Index());
}

// Splits the check box's caption on runs of three or more "x": "Fly xxx at xxxx" gives the box
// "Fly", the label after the first list "at" and the label after the second "". The first two
// lists share the box's line and any further ones go on a second line.
QWidget* MakeCaptionedLists(form::CheckBox& check, const std::vector<form::ListControl*>& lists, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* lines = new QVBoxLayout(row);
  lines->setContentsMargins(0, 0, 0, 0);
  auto* layout = new QHBoxLayout;
  lines->addLayout(layout);
  auto* box = new QCheckBox(row);
  QObject::connect(box, &QCheckBox::clicked, box, [&check](bool on) {
    RunUserAction(check, [&] { check.SetValue(on ? 1 : 0); });
  });
  layout->addWidget(box);
  std::vector<QLabel*> pieces;
  for (size_t i = 0; i < lists.size(); ++i) {
    layout->addWidget(MakeControlWidget(*lists[i], row));
    if (i == 1 && lists.size() > 2) {  // the rest goes on a second line, under the caption's start
      layout->addStretch();
      layout = new QHBoxLayout;
      // Indents the second line by the box's height so it starts roughly where the caption text
      // starts after the box.
      layout->setContentsMargins(box->sizeHint().height(), 0, 0, 0);
      lines->addLayout(layout);
    }
    // Each list gets a label after it, so pieces[i] shows the caption text that follows list i.
    pieces.push_back(new QLabel(row));
    layout->addWidget(pieces.back());
  }
  layout->addStretch();
  Bind(check, box, [&check, pieces](QCheckBox* w) {
    // The caption's runs of "x" mark where the lists stand: the text between them goes around.
    static const QRegularExpression runs("x{3,}");
    const QStringList parts = ToQt(check.Caption()).split(runs);
    w->setText(parts.value(0).trimmed());
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->setText(parts.value(static_cast<int>(i) + 1).trimmed());
    // Only the value 1 shows checked; any other value, 2 included, shows unchecked here.
    w->setChecked(check.Value() == 1);
  });
  return row;
}

namespace {

// Tests the dynamic type in a fixed order. A Label takes the elided form for any shape other than
// Plain, and the plain form otherwise.
QWidget* NewControlWidget(Control& control, QWidget* parent, Shape shape) {
  if (auto* frame = dynamic_cast<form::Frame*>(&control)) {
    auto* box = new QGroupBox(parent);
    new QVBoxLayout(box);
    return Bind(control, box, [frame](QGroupBox* w) { w->setTitle(ToQt(frame->Caption())); });
  }
  if (auto* label = dynamic_cast<form::Label*>(&control); label && shape != Shape::Plain) {
    auto* widget = new ElidedLabel(shape == Shape::PathLine ? Qt::ElideLeft : Qt::ElideRight, parent);
    return Bind(control, widget, [label, shape](ElidedLabel* w) {
      // The label's own tool-tip wins; a path line without one shows its Tag instead, since its
      // left side may be cut off.
      const QString tip = !label->ToolTipText().empty() ? ToQt(label->ToolTipText())
                          : shape == Shape::PathLine  ? ToQt(label->Tag())
                                                      : QString();
      QStringList lines = VisibleLines(label->Caption());
      // A path line joins its visible lines into one, so the whole text elides from the left.
      if (shape == Shape::PathLine) lines = QStringList{lines.join(' ')};
      w->SetLines(lines, tip);
    });
  }
  if (auto* label = dynamic_cast<form::Label*>(&control)) {
    auto* widget = new ClickableLabel(*label, parent);
    widget->setWordWrap(true);
    if (!label->OnClick.empty()) widget->setCursor(Qt::PointingHandCursor);
    return Bind(control, widget, [label](QLabel* w) { w->setText(ToQt(label->Caption())); });
  }
  if (auto* text = dynamic_cast<TextBox*>(&control)) {
    if (shape == Shape::TextArea) {
      auto* widget = new QPlainTextEdit(parent);
      // textChanged also fires on setPlainText, but Bind blocks signals while refreshing, so only
      // user edits reach the model.
      QObject::connect(widget, &QPlainTextEdit::textChanged, widget, [text, widget] {
        RunUserAction(*text, [&] { text->SetText(FromQt(widget->toPlainText())); });
      });
      return Bind(control, widget, [text](QPlainTextEdit* w) {
        w->setReadOnly(text->Locked());
        // Replacing the text only when it differs keeps the cursor in place when a user edit comes
        // back through the refresh.
        if (FromQt(w->toPlainText()) != text->Text()) w->setPlainText(ToQt(text->Text()));
      });
    }
    auto* widget = new QLineEdit(parent);
    // textEdited fires only for user edits, not for setText.
    QObject::connect(widget, &QLineEdit::textEdited, widget, [text](const QString& typed) {
      RunUserAction(*text, [&] { text->SetText(FromQt(typed)); });
    });
    return Bind(control, widget, [text](QLineEdit* w) {
      w->setReadOnly(text->Locked());
      if (FromQt(w->text()) != text->Text()) w->setText(ToQt(text->Text()));
    });
  }
  if (auto* check = dynamic_cast<CheckBox*>(&control)) {
    auto* widget = new QCheckBox(parent);
    // The user can only check or clear; a model value of 2 still shows as partly checked below.
    widget->setTristate(false);
    QObject::connect(widget, &QCheckBox::clicked, widget, [check](bool on) {
      RunUserAction(*check, [&] { check->SetValue(on ? 1 : 0); });
    });
    return Bind(control, widget, [check](QCheckBox* w) {
      w->setText(ToQt(check->Caption()));
      w->setCheckState(check->Value() == 1 ? Qt::Checked : check->Value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    });
  }
  if (auto* option = dynamic_cast<OptionButton*>(&control)) {
    auto* widget = new QRadioButton(parent);
    widget->setAutoExclusive(false);  // the model's group keeps the options exclusive
    // With auto-exclusive off, Qt toggles a checked button off on a click; re-reading the model's
    // value afterwards keeps an option that is already on shown as on.
    QObject::connect(widget, &QRadioButton::clicked, widget, [option, widget] {
      RunUserAction(*option, [&] { option->SetValue(true); });
      const QSignalBlocker block(widget);
      widget->setChecked(option->Value());
    });
    return Bind(control, widget, [option](QRadioButton* w) {
      w->setText(ToQt(option->Caption()));
      w->setChecked(option->Value());
    });
  }
  if (auto* list = dynamic_cast<ListControl*>(&control)) {
    // Both kinds are driven below through the QComboBox interface.
    auto* widget = shape == Shape::PathList ? new PathList(parent) : new QComboBox(parent);
    // activated fires only when the user picks an item, not on setCurrentIndex.
    QObject::connect(widget, QOverload<int>::of(&QComboBox::activated), widget, [list](int index) {
      RunUserAction(*list, [&] { list->SetListIndex(index); });
    });
    return Bind(control, widget, [list, shape](QComboBox* w) {
      // The model keeps each item whole; the user sees what a list of fixed width shows of it.
      QStringList items;
      for (const auto& item : list->Items()) items << VisibleItem(item);
      QStringList shown;
      for (int i = 0; i < w->count(); ++i) shown << w->itemText(i);
      // Items are rebuilt only when they differ, so a refresh with an unchanged list doesn't clear
      // and refill it.
      if (shown != items) {
        w->clear();
        w->addItems(items);
      }
      // A ListIndex of -1 leaves nothing selected, as QComboBox takes -1 to mean no current item.
      w->setCurrentIndex(list->ListIndex());
      // A path list without a tip of its own shows its full Text, which the fixed width may cut.
      if (shape == Shape::PathList && list->ToolTipText().empty()) w->setToolTip(ToQt(list->Text()));
    });
  }
  if (auto* bar = dynamic_cast<form::ScrollBar*>(&control)) {
    // The value changes when the user lets go of the thumb, not while it is dragged.
    auto* widget = new QScrollBar(Qt::Horizontal, parent);
    widget->setTracking(false);
    // With tracking off, this fires once on release of a drag, and at once for arrow and page
    // clicks.
    QObject::connect(widget, &QScrollBar::valueChanged, widget, [bar](int value) {
      RunUserAction(*bar, [&] { bar->SetValue(value); });
    });
    return Bind(control, widget, [bar](QScrollBar* w) {
      w->setRange(bar->Min(), bar->Max());
      w->setValue(bar->Value());
      w->setPageStep(bar->LargeChange());
      w->setSingleStep(bar->SmallChange());
    });
  }
  if (auto* slider = dynamic_cast<form::Slider*>(&control)) {
    auto* widget = new QSlider(Qt::Horizontal, parent);
    // Tracking stays on here, so every step of a drag writes the model.
    QObject::connect(widget, &QSlider::valueChanged, widget, [slider](int value) {
      RunUserAction(*slider, [&] { slider->SetValue(value); });
    });
    return Bind(control, widget, [slider](QSlider* w) {
      w->setRange(slider->Min(), slider->Max());
      w->setValue(slider->Value());
    });
  }
  if (auto* button = dynamic_cast<form::Button*>(&control)) {
    auto* widget = new QPushButton(parent);
    QObject::connect(widget, &QPushButton::clicked, widget,
                     [button] { RunUserAction(*button, [&] { button->Click(); }); });
    return Bind(control, widget, [button](QPushButton* w) {
      w->setText(ToQt(button->Caption()));
      // Copies the widget's current font so only the weight changes.
      QFont font = w->font();
      font.setBold(button->FontBold());
      w->setFont(font);
    });
  }
  if (auto* image = dynamic_cast<form::Image*>(&control)) {
    // The picture stands at its own place in its container, at its own size.
    auto* widget = new QLabel(parent);
    return Bind(control, widget, [image](QLabel* w) {
      const QPixmap picture =
          image->Picture().empty() ? QPixmap() : QPixmap(QString::fromStdString(OnDisk(image->Picture()).string()));
      w->setPixmap(picture);
      // Places the picture at the control's Left and Top within its parent, sized to the picture
      // itself.
      w->setGeometry(image->Left(), image->Top(), picture.width(), picture.height());
    });
  }
  // A control of any other type still yields a widget, kept hidden, so the caller gets something
  // to name and place.
  auto* placeholder = new QWidget(parent);
  placeholder->hide();
  return placeholder;
}

}  // namespace

QWidget* MakeControlWidget(Control& control, QWidget* parent, Shape shape) {
  QWidget* widget = NewControlWidget(control, parent, shape);
  // Named here, after construction, so every branch, the placeholder included, carries the
  // control's name.
  widget->setObjectName(ControlObjectName(control));
  return widget;
}

}  // namespace vantorra::view
