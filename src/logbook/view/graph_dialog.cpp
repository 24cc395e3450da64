/*
 * Shows the career analyzer's GraphForm in Qt at fixed pixel places. The constructor makes a
 * widget for each named control, then the twenty date and value label pairs, which follow their
 * models through FollowPlace. When the form reports a finished drawing, KeepValuesClearOfTheLine
 * moves value labels off the plotted line and the dialog repaints. paintEvent draws the plot box,
 * ticks, zero line and strokes it reads from the form. Activation and focus both run the form's
 * Activate as a user action.
 */
#include "logbook/view/graph_dialog.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "controls/view/form_look.h"
#include "form/view/control_binding.h"

namespace vantorra::view {

namespace {

// The colour of both the polyline and the markers.
const QColor kStroke(64, 64, 255);

struct Place {
  const char* name;
  // Already in pixels, unlike the briefing's twips.
  int left, top, width, height;
  Qt::Alignment alignment;
};
constexpr Place kPlaces[] = {
    {"lblTitle", 44, 6, 713, 21, Qt::AlignHCenter | Qt::AlignTop},
    {"lblRight", 4, 12, 33, 13, Qt::AlignRight | Qt::AlignTop},
    {"lblTop", 4, 26, 33, 13, Qt::AlignRight | Qt::AlignTop},
    {"lblMiddle", 4, 262, 33, 13, Qt::AlignRight | Qt::AlignTop},
    {"lblBottom", 4, 498, 33, 13, Qt::AlignRight | Qt::AlignTop},
    {"lblLeft", 4, 510, 33, 13, Qt::AlignRight | Qt::AlignTop},
    {"scrRange", 45, 505, 739, 17, {}},
    {"lbla", 20, 568, 37, 17, Qt::AlignLeft | Qt::AlignTop},
    {"cmdAC", 60, 564, 277, 21, {}},
    {"Label1", 352, 568, 53, 17, Qt::AlignLeft | Qt::AlignTop},
    {"cmbParameter", 408, 564, 277, 21, {}},
    {"chkShowValues", 700, 564, 89, 21, {}},
};

// A label the form places itself: its place follows the model; value labels are as wide as their
// text and centred on it; a date's carriage return breaks its line.
void FollowPlace(form::Label& model, QLabel* label, bool sizedToText) {
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The lambda lives on in the model's watch list after this call; the guard makes it stop once
  // the label has been deleted.
  QPointer<QLabel> guarded(label);
  auto place = [&model, guarded, sizedToText] {
    if (!guarded) return;
    guarded->setText(ToQt(model.Caption()).replace('\r', '\n'));
    if (sizedToText) {
      // The label takes its text's width; only the model's corner and height are used.
      guarded->adjustSize();
      guarded->move(model.Left(), model.Top());
      guarded->resize(guarded->width(), model.Height());
    } else {
      // A date wider than its label in our fonts widens it about the same centre; the last one,
      // centred on the axis end, keeps inside the window's right edge.
      const int width = std::max<int>(model.Width(), guarded->sizeHint().width());
      const int centred = static_cast<int>(model.Left()) - (width - static_cast<int>(model.Width())) / 2;
      const int left = std::clamp(centred, 0, logbook::GraphForm::kWidth - width);
      guarded->setGeometry(left, model.Top(), width, model.Height());
    }
  };
  model.Watch().Connect(place);
  // Placed once now, so the label is right before the model next changes.
  place();
}

// True when the segment from a to b passes through the rectangle (clipped against its edges).
bool Crosses(const QRectF& box, QPointF a, QPointF b) {
  // from and to bound the part of the segment still inside, where 0 is a and 1 is b; each edge can
  // only narrow them.
  double from = 0, to = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[] = {-dx, dx, -dy, dy};
  // For each edge, p is the segment's motion toward the outside and q is a's distance inside it.
  // For a (0,0), b (10,0) and a box from x 5 to 7 and y -1 to 1, t comes out as 0.5 and 0.7, so
  // the segment crosses.
  const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: lying outside it (q below 0) rules out any crossing.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) from = std::max(from, t);
    else to = std::min(to, t);
    if (from > to) return false;
  }
  return true;
}

bool TouchesTheLine(const QRect& label, const std::vector<logbook::GraphPoint>& line, int pen) {
  // The label is grown by the pen width on every side, because the stroke spreads around its
  // centre line.
  const QRectF clear = QRectF(label).adjusted(-pen, -pen, pen, pen);
  for (size_t i = 0; i < line.size(); ++i) {
    const QPointF a(line[i].x, line[i].y);
    // The last point is paired with itself, so a line of one point is tested as that point.
    const QPointF b = i + 1 < line.size() ? QPointF(line[i + 1].x, line[i + 1].y) : a;
    if (Crosses(clear, a, b)) return true;
  }
  return false;
}

}  // namespace

// Each value label where the form puts it unless the plotted line runs through it there; then
// the first place beside its point that is clear of the line and of the labels before it.
void GraphDialog::KeepValuesClearOfTheLine() {
  const auto& line = form_.Strokes();
  // Marker graphs draw no line to keep clear of.
  if (form_.Markers()) return;
  const auto& box = logbook::GraphForm::kBox;
  const QRect inside(box.left, box.top, box.width, box.height);
  std::vector<QRect> placed;
  // Value label i belongs to stroke point i; labels beyond the last point are left where they are.
  for (size_t i = 0; i < valueLabels_.size() && i < line.size(); ++i) {
    QLabel* label = valueLabels_[i];
    if (!label || label->isHidden()) continue;
    const QRect given = label->geometry();
    const int x = line[i].x, y = line[i].y, w = given.width(), h = given.height();
    // Tried in order: the form's place, centred above and below the point, then right of it and
    // left of it, each above before below.
    const QRect candidates[] = {given,
                                {x - w / 2, y - h - 4, w, h},
                                {x - w / 2, y + 4, w, h},
                                {x + 5, y - h - 3, w, h},
                                {x + 5, y + 3, w, h},
                                {x - w - 5, y - h - 3, w, h},
                                {x - w - 5, y + 3, w, h}};
    // When no candidate fits, the form's place stays.
    QRect chosen = given;
    for (const QRect& place : candidates) {
      const bool overlaps =
          std::any_of(placed.begin(), placed.end(), [&](const QRect& other) { return other.intersects(place); });
      // A candidate must lie wholly inside the plot box and stay clear of the labels placed before
      // it and of the line.
      if (inside.contains(place) && !overlaps && !TouchesTheLine(place, line, form_.GraphPen())) {
        chosen = place;
        break;
      }
    }
    label->setGeometry(chosen);
    // Every shown label, moved or not, is kept here so that later labels avoid it.
    placed.push_back(chosen);
  }
}

GraphDialog::GraphDialog(logbook::GraphForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  setObjectName("frmGraph");
  setWindowTitle("Aviandra - Career Analyzer");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(logbook::GraphForm::kWidth, logbook::GraphForm::kHeight);
  controls::FillBackground(*this, logbook::GraphForm::kBackColor);
  setFont(controls::SansSerif(8.25, false));
  setFocusPolicy(Qt::StrongFocus);

  for (const auto& place : kPlaces) {
    form::Control* control = form.FindControl(place.name);
    QWidget* widget = MakeControlWidget(*control, this);
    widget->setObjectName(place.name);
    widget->setGeometry(place.left, place.top, place.width, place.height);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setAlignment(place.alignment);
      label->setWordWrap(false);
    }
  }
  Widget("lblTitle")->setFont(controls::SansSerif(12, true));
  Widget("lblRight")->setFont(controls::SansSerif(8.25, true));
  Widget("lblLeft")->setFont(controls::SansSerif(8.25, true));
  Widget("chkShowValues")->setAutoFillBackground(false);

  for (int i = 1; i <= logbook::kGraphPlaces; ++i) {
    // lblGrad labels are the dates, placed about their centre; lblValue labels are sized to their
    // text and kept for KeepValuesClearOfTheLine.
    for (auto* array : {&form.lblGrad, &form.lblValue}) {
      form::Label& model = (*array)(i);
      auto* label = static_cast<QLabel*>(MakeControlWidget(model, this));
      label->setObjectName(ControlObjectName(model));
      FollowPlace(model, label, array == &form.lblValue);
      if (array == &form.lblValue) valueLabels_[static_cast<size_t>(i - 1)] = label;
    }
  }

  QPointer<GraphDialog> self(this);
  const auto repaint = [self] {
    if (self) self->update();
  };
  // The labels are placed again first, because their places depend on the new strokes.
  form.OnDrawn.Connect([self] {
    if (!self) return;
    self->KeepValuesClearOfTheLine();
    self->update();
  });
  // The zero line, the middle tick and the date ticks are drawn in paintEvent rather than as
  // widgets, so their changes only need a repaint.
  for (auto* line : {&form.GraphAxis, &form.Line5}) line->Watch().Connect(repaint);
  for (int i = 0; i < logbook::kGraphPlaces; ++i) form.GradLine(i).Watch().Connect(repaint);
}

QWidget* GraphDialog::Widget(const QString& name) const { return findChild<QWidget*>(name); }

void GraphDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const auto& box = logbook::GraphForm::kBox;
  // The plot box is filled white on every paint, under everything drawn after it.
  painter.fillRect(box.left, box.top, box.width, box.height, Qt::white);

  painter.setPen(QPen(Qt::black, 1));
  // 32, 268 and 504 are the box's top, middle and bottom in pixels; the middle tick follows
  // Line5's visibility.
  painter.drawLine(44, 32, 40, 32);  // the scale's top, middle and bottom ticks
  if (form_.Line5.Visible()) painter.drawLine(44, 268, 40, 268);
  painter.drawLine(44, 504, 40, 504);
  painter.drawLine(44, 504, 44, 522);  // the ends beside the scroll bar
  painter.drawLine(784, 504, 784, 522);
  for (int i = 0; i < logbook::kGraphPlaces; ++i) {
    const form::Control& tick = form_.GradLine(i);
    // Each date tick is a vertical line down its control's left edge, Height pixels long.
    painter.drawLine(tick.Left(), tick.Top(), tick.Left(), tick.Top() + tick.Height());
  }
  const form::Control& axis = form_.GraphAxis;
  // The zero line runs along its control's top, from Left to Left + Width.
  if (axis.Visible()) painter.drawLine(axis.Left(), axis.Top(), axis.Left() + axis.Width(), axis.Top());

  const auto& strokes = form_.Strokes();
  if (strokes.empty()) return;
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (form_.Markers()) {
    // A zero-length line may paint nothing: each marker is a filled round dot of the pen's width.
    const int diameter = form_.GraphPen();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kStroke);
    for (const auto& point : strokes)
      painter.drawEllipse(QPointF(point.x, point.y), diameter / 2.0, diameter / 2.0);
    return;
  }
  // Round caps and joins round the polyline's ends and corners at the pen's width.
  painter.setPen(QPen(kStroke, form_.GraphPen(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPolygon line;
  for (const auto& point : strokes) line << QPoint(point.x, point.y);
  painter.drawPolyline(line);
}

void GraphDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Runs only when the window becomes active, not when it loses activation.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    RunUserAction(form_.lblTitle, [this] { form_.Activate(); });
  }
}

void GraphDialog::focusInEvent(QFocusEvent* event) {
  QDialog::focusInEvent(event);
  RunUserAction(form_.lblTitle, [this] { form_.Activate(); });
}

}  // namespace vantorra::view
