/*
 * Builds a fixed-size widget showing the eight labels of a WebUpdate. Each label model gets one
 * QLabel whose text follows the model's caption through its Watch event.
 */
#include "controls/view/web_update_face.h"

#include <QLabel>
#include <QPointer>

#include "controls/twips.h"
#include "controls/view/form_look.h"
#include "platform/qt_text.h"

namespace vantorra::controls {

namespace {

void Show(form::Label& model, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromStdString(model.Name()));
  // Model positions are in twips and are divided down to pixels.
  label->setGeometry(model.Left() / kTwipsPerPixel, model.Top() / kTwipsPerPixel, model.Width() / kTwipsPerPixel,
                     model.Height() / kTwipsPerPixel);
  QPointer<QLabel> guarded(label);
  // The QPointer makes a caption change after the QLabel is destroyed do nothing, but the model is
  // captured by reference and must outlive the connection.
  const auto refresh = [&model, guarded] {
    if (guarded) guarded->setText(ToQt(model.Caption()));
  };
  model.Watch().Connect(refresh);
  // Shows the caption the model already holds.
  refresh();
}

}  // namespace

WebUpdateFace::WebUpdateFace(WebUpdate& control, QWidget* parent) : QWidget(parent) {
  setFixedSize(WebUpdate::kWidthTwips / kTwipsPerPixel, WebUpdate::kHeightTwips / kTwipsPerPixel);
  FillBackground(*this, WebUpdate::kBackColor);
  setFont(SansSerif());
  for (auto* label : {&control.Label1, &control.Label3, &control.Label4, &control.Label2, &control.lblBytes,
                      &control.lblElapsed, &control.lblRemaining, &control.lblSpeed})
    Show(*label, this);
}

}  // namespace vantorra::controls
