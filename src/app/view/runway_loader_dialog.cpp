/*
 * Shows a captionless, fixed-size window, laid out in twips converted to pixels, while the runway
 * data loads. A single-shot timer starts LoadRunways once the modal loop runs, passing this object
 * as the LoadProgress. The load's caption and progress calls then reach the label and the shaded
 * button. The timer's accept ends RunModal, and ShowModal returns what the load gave. The widget
 * pointers are set only while the window exists.
 */
#include "app/view/runway_loader_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "app/view/modal_window.h"
#include "controls/twips.h"
#include "controls/view/shaded_button.h"
#include "platform/qt_text.h"

namespace vantorra::view {
namespace {

// Integer division, so any remainder of a pixel is dropped.
int Px(int twips) { return twips / controls::kTwipsPerPixel; }

}  // namespace

approach::RunwayLoad RunwayLoaderDialog::ShowModal() {
  // No caption and no window buttons: the window system draws no title bar, and the window its
  // own thin frame.
  QDialog dialog(parent_, Qt::Dialog | Qt::CustomizeWindowHint);
  dialog.setObjectName("frmLoadRunways");
  dialog.setFixedSize(Px(3255), Px(960));
  auto* frame = new QFrame(&dialog);
  frame->setFrameShape(QFrame::Box);
  frame->setGeometry(dialog.rect());
  dialog.setCursor(Qt::WaitCursor);
  lblLoading_ = new QLabel("Loading Data", &dialog);
  QFont font("Arial");
  font.setPointSizeF(14.25);
  font.setBold(true);
  lblLoading_->setFont(font);
  lblLoading_->setAlignment(Qt::AlignCenter);
  lblLoading_->setGeometry(0, Px(60), Px(3255), Px(400));
  cmdProgress_ = new controls::ShadedButton(&dialog);
  cmdProgress_->setObjectName("cmdProgress");
  cmdProgress_->SetCaption("Please wait...");
  cmdProgress_->setGeometry(Px(120), Px(480), Px(3000), Px(375));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    dialog.move(screen->geometry().center() - dialog.rect().center());
  // LoadTimer: the load starts once the window is up, and the window closes when it ends.
  approach::RunwayLoad load;
  // The lambda holds load and dialog by reference, which stays valid because RunModal does not
  // return until the lambda accepts. With the dialog as the context, the call is dropped if the
  // dialog is destroyed first.
  QTimer::singleShot(100, &dialog, [this, &dialog, &load] {
    load = approach::LoadRunways(this);
    dialog.accept();
  });
  RunModal(dialog);
  // The widgets die with the dialog on return, so later progress calls find null pointers and do
  // nothing.
  lblLoading_ = nullptr;
  cmdProgress_ = nullptr;
  return load;
}

void RunwayLoaderDialog::SetLoadingCaption(const std::string& caption) {
  if (lblLoading_) lblLoading_->setText(ToQt(caption));
}

void RunwayLoaderDialog::UpdateProgress(double fraction) {
  // When ProgressBarFor gives no bar, nothing is updated.
  const auto bar = approach::ProgressBarFor(fraction);
  if (!bar || !cmdProgress_) return;
  // The bar's width comes from its twips, and its height stays as it is.
  cmdProgress_->resize(Px(bar->widthTwips), cmdProgress_->height());
  if (bar->caption) cmdProgress_->SetCaption(ToQt(*bar->caption));
  // The load holds the event loop, so events are processed here to paint the new width and
  // caption.
  QApplication::processEvents();
}

}  // namespace vantorra::view
