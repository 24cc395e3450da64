#include "app/view/form_tool_tip.h"

#include <QFontMetrics>
#include <QPointer>

#include "controls/twips.h"
#include "core/text.h"
#include "platform/qt_text.h"

namespace vantorra::view {
namespace {

QString Shown(const std::string& caption) { return ToQt(Replace(caption, "\r\n", "\n")); }

}  // namespace

void FormToolTip::SetText(const std::string& text) { form_.FSToolTip.SetCaption(text); }

QRect FormToolTip::TextRect() const {
  return QFontMetrics(font_).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop,
                                          Shown(form_.FSToolTip.Caption()));
}

int FormToolTip::TextWidth() const { return controls::ToTwips(TextRect().width()); }
int FormToolTip::TextHeight() const { return controls::ToTwips(TextRect().height()); }

void FormToolTip::Place(const controls::TwipRect& frame) {
  form_.FSToolTipFrame.Move(frame.left, frame.top, frame.width, frame.height);
  form_.FSToolTipBorder.Move(0, 0, frame.width, frame.height);
}

void FormToolTip::StartTimer() { form_.FSToolTipTimer.SetEnabled(true); }

void FormToolTip::Hide() {
  form_.FSToolTipFrame.SetVisible(false);
  form_.FSToolTipTimer.SetEnabled(false);
}

QLabel* MakeToolTipBox(form::MainForm& form, const QFont& font, QWidget* parent) {
  auto* box = new QLabel(parent);
  box->setFont(font);
  box->setAlignment(Qt::AlignCenter);
  box->setStyleSheet("background-color: rgb(255,255,192); border: 1px solid rgb(0,0,0); color: black;");
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPointer<QLabel> guarded(box);
  auto refresh = [&form, guarded] {
    if (!guarded) return;
    const auto& frame = form.FSToolTipFrame;
    guarded->setText(Shown(form.FSToolTip.Caption()));
    guarded->setGeometry(controls::ToPixels(frame.Left()), controls::ToPixels(frame.Top()),
                         controls::ToPixels(frame.Width()), controls::ToPixels(frame.Height()));
    guarded->setVisible(frame.Visible());
    guarded->raise();
  };
  form.FSToolTipFrame.Watch().Connect(refresh);
  form.FSToolTip.Watch().Connect(refresh);
  refresh();
  return box;
}

}  // namespace vantorra::view
