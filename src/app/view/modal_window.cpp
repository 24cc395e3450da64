#include "app/view/modal_window.h"

#include <QDialog>
#include <QSize>

#include "platform/stop_signals.h"

namespace vantorra::view {

bool RunModal(QDialog& dialog) {
  // The slow part of a first window (its style, its fonts), done before the last look.
  dialog.ensurePolished();
  [[maybe_unused]] const QSize size = dialog.sizeHint();
  if (!platform::WindowsMayOpen()) return false;
  dialog.exec();
  return true;
}

}  // namespace vantorra::view
