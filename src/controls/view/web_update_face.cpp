#include "controls/view/web_update_face.h"

#include <QLabel>
#include <QPointer>

#include "platform/qt_text.h"

namespace vantorra::controls {

namespace {

constexpr int kTwipsPerPixel = 15;

void Show(form::Label& model, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromStdString(model.Name()));
  label->setGeometry(model.Left() / kTwipsPerPixel, model.Top() / kTwipsPerPixel, model.Width() / kTwipsPerPixel,
                     model.Height() / kTwipsPerPixel);
  QPointer<QLabel> guarded(label);
  const auto refresh = [&model, guarded] {
    if (guarded) guarded->setText(ToQt(model.Caption()));
  };
  model.Watch().Connect(refresh);
  refresh();
}

}  // namespace

WebUpdateFace::WebUpdateFace(WebUpdate& control, QWidget* parent) : QWidget(parent) {
  setFixedSize(WebUpdate::kWidthTwips / kTwipsPerPixel, WebUpdate::kHeightTwips / kTwipsPerPixel);
  setAutoFillBackground(true);
  QPalette back = palette();
  back.setColor(QPalette::Window, QColor(240, 240, 232));
  setPalette(back);
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo"});
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  setFont(font);
  for (auto* label : {&control.Label1, &control.Label3, &control.Label4, &control.Label2, &control.lblBytes,
                      &control.lblElapsed, &control.lblRemaining, &control.lblSpeed})
    Show(*label, this);
}

}  // namespace vantorra::controls
