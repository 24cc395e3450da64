#include "app/view/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "app/view/qt_file_dialog.h"
#include "core/globals.h"
#include "platform/qt_text.h"

namespace vantorra::view {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

MsgResult QtDialogs::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(ToQt(title.empty() ? ProductTitle : title));
  box.setText(ToQt(text));
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);  // a path or an address can be copied from it
  switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case MsgButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Retry: return MsgResult::Retry;
    default: return MsgResult::Ok;
  }
}

void QtDialogs::ShowFileDialog(platform::FileDialog& dialog) {
  QtFileDialog window(dialog, QApplication::activeWindow());
  window.Run();
}

std::string QtDialogs::BrowseForFolder(const std::string& title, const std::string& startFolder) {
  const QString chosen =
      QFileDialog::getExistingDirectory(QApplication::activeWindow(), ToQt(title), ToQt(startFolder), QFileDialog::ShowDirsOnly);
  return FromQt(chosen);
}

}  // namespace vantorra::view
