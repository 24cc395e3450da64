/*
 * Shows the program's dialogs as Qt widgets parented to whichever window is active. Each message
 * box goes through SetUp, which maps the platform's text, title, icon and button set onto a
 * QMessageBox. It is then run with RunModal, and ResultOf maps the pressed standard button back to
 * a platform answer. When RunModal returns false, the plain box asks CurrentDialogs again and the
 * closing box gives its most cautious answer. File dialogs are handed to QtFileDialog, and the
 * folder picker uses Qt's own directory chooser.
 */
#include "app/view/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include "app/view/modal_window.h"
#include "app/view/qt_file_dialog.h"
#include "core/globals.h"
#include "platform/qt_text.h"

namespace vantorra::view {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Maps a platform answer to the standard button that gives it. Ok breaks out of the switch to the
// final return, as would any value outside the listed cases.
QMessageBox::StandardButton StandardButtonOf(MsgResult result) {
  switch (result) {
    case MsgResult::Ok: break;
    case MsgResult::Cancel: return QMessageBox::Cancel;
    case MsgResult::Yes: return QMessageBox::Yes;
    case MsgResult::No: return QMessageBox::No;
    case MsgResult::Retry: return QMessageBox::Retry;
  }
  return QMessageBox::Ok;
}

// The box as the program shows it, not shown yet.
void SetUp(QMessageBox& box, const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  // An empty title falls back to ProductTitle, so callers can pass "" for the program's own title.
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
}

// Every button other than Yes, No, Cancel and Retry reads back as Ok, through the default case.
MsgResult ResultOf(const QMessageBox& box) {
  switch (box.result()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Retry: return MsgResult::Retry;
    default: return MsgResult::Ok;
  }
}

}  // namespace

MsgResult QtDialogs::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  // The box lives on the stack, so it and its children are destroyed when this returns. The parent
  // may be null when no window is active.
  QMessageBox box(QApplication::activeWindow());
  SetUp(box, text, buttons, icon, title);
  // A stop asked for while the box was built: answered as the dialogs answer it from now on.
  if (!RunModal(box)) return platform::CurrentDialogs().MessageBox(text, buttons, icon, title);
  return ResultOf(box);
}

MsgResult QtDialogs::ClosingMessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                       const std::string& title, const platform::BoxClosing& closing) {
  QMessageBox box(QApplication::activeWindow());
  SetUp(box, text, buttons, icon, title);
  // Closed as the user's most cautious click would close it.
  QAbstractButton* cautious = box.button(StandardButtonOf(platform::MostCautiousAnswer(buttons)));
  // The timer is a child of the box, so it dies with the box. It fires once, after closing.after,
  // and clicks the cautious button, so the box closes exactly as that user click would close it.
  auto* timeUp = new QTimer(&box);
  timeUp->setSingleShot(true);
  timeUp->setInterval(closing.after);
  QObject::connect(timeUp, &QTimer::timeout, cautious, &QAbstractButton::click);
  timeUp->start();
  // A negative descriptor means nothing is watched. Otherwise, the descriptor becoming readable
  // clicks the same cautious button as the time-out.
  if (closing.onReadable >= 0) {
    auto* readable = new QSocketNotifier(closing.onReadable, QSocketNotifier::Read, &box);
    QObject::connect(readable, &QSocketNotifier::activated, cautious, &QAbstractButton::click);
  }
  // Unlike MessageBox, this does not ask the dialogs again: a run that did not finish gives the
  // most cautious answer directly.
  if (!RunModal(box)) return platform::MostCautiousAnswer(buttons);
  return ResultOf(box);
}

// The window reads and drives the given dialog, and returns once it has closed.
void QtDialogs::ShowFileDialog(platform::FileDialog& dialog) {
  QtFileDialog window(dialog, QApplication::activeWindow());
  window.Run();
}

std::string QtDialogs::BrowseForFolder(const std::string& title, const std::string& startFolder) {
  // Qt returns an empty string when the user cancels the picker, and that string is passed through
  // FromQt.
  const QString chosen =
      QFileDialog::getExistingDirectory(QApplication::activeWindow(), ToQt(title), ToQt(startFolder), QFileDialog::ShowDirsOnly);
  return FromQt(chosen);
}

}  // namespace vantorra::view
