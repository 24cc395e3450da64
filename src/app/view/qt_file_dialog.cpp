/*
 * Shows a platform::FileDialog in a modal Qt window; the dialog holds all the state, and its
 * View() is what the window draws. Every user action goes through Act, which forwards the action
 * to the dialog and then calls Refresh to rewrite every widget from the new view. Refresh also
 * ends the window once the view says it is closed. Signals are blocked while Refresh writes, so
 * its own changes are not reported back as user actions.
 */
#include "app/view/qt_file_dialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "app/view/modal_window.h"
#include "platform/qt_text.h"

namespace vantorra::view {

QtFileDialog::QtFileDialog(platform::FileDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      dialog_(dialog) {
  // With a name box the window is the save form, and without one the load form; the accept button
  // is named to match.
  setObjectName(dialog.View().hasNameBox ? "frmSave" : "frmLoad");
  setModal(true);
  files_ = new QListWidget(this);
  files_->setObjectName("Files");
  nameLabel_ = new QLabel(this);
  name_ = new QLineEdit(this);
  name_->setObjectName("txtFilename");
  accept_ = new QPushButton(this);
  accept_->setObjectName(dialog.View().hasNameBox ? "cmdSave" : "cmdLoad");
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("cmdCancel");

  auto* layout = new QGridLayout(this);
  layout->addWidget(files_, 0, 0, 1, 2);
  layout->addWidget(nameLabel_, 1, 0);
  layout->addWidget(name_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  buttons->addWidget(accept_);
  layout->addLayout(buttons, 2, 0, 1, 2);

  // The selection, not the current row: the list makes its first row current when it takes the
  // focus, and that is no choice of the user's.
  connect(files_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> chosen = files_->selectedItems();
    // With nothing selected, the dialog is told row -1.
    const int row = chosen.isEmpty() ? -1 : files_->row(chosen.front());
    Act([&] { dialog_.ClickFile(row); });
  });
  connect(files_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { Act([&] { dialog_.DoubleClickFile(files_->row(item)); }); });
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { Act([&] { dialog_.TypeName(FromQt(text)); }); });
  connect(accept_, &QPushButton::clicked, this, [this] { Act([&] { dialog_.PressAccept(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Act([&] { dialog_.PressCancel(); }); });

  const auto& view = dialog.View();
  for (const auto& file : view.files) files_->addItem(ToQt(file));
  Refresh();
  // The window is sized to 360 by 300 pixels and then fixed at that size.
  resize(360, 300);
  setFixedSize(size());
  // When there is no primary screen, the window keeps Qt's default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

void QtFileDialog::Run() {
  // A dialog that is already closed is never shown. A run that did not finish is told as Cancel,
  // so the dialog still ends closed.
  if (!dialog_.View().closed && !RunModal(*this)) dialog_.PressCancel();
}

// Escape arrives here; it does not close the window itself but tells the dialog Cancel. The window
// closes only when Refresh sees the dialog closed.
void QtFileDialog::reject() { Act([&] { dialog_.PressCancel(); }); }

void QtFileDialog::Act(const std::function<void()>& action) {
  // Once the dialog is closed, further signals are dropped, so a closed dialog is never asked to
  // act.
  if (dialog_.View().closed) return;
  action();
  Refresh();
}

void QtFileDialog::Refresh() {
  const auto& view = dialog_.View();
  setWindowTitle(ToQt(view.caption));
  const QSignalBlocker blockList(files_);
  const QSignalBlocker blockName(name_);
  files_->setToolTip(ToQt(view.listToolTip));
  if (view.selected < 0)
    files_->clearSelection();
  else
    files_->setCurrentRow(view.selected);
  nameLabel_->setVisible(view.hasNameBox);
  name_->setVisible(view.hasNameBox);
  nameLabel_->setText(ToQt(view.nameLabel));
  // The name box is only rewritten when it differs from the view, so echoing the user's own typing
  // does not reset the text or the cursor.
  if (FromQt(name_->text()) != view.name) name_->setText(ToQt(view.name));
  name_->setToolTip(ToQt(view.nameToolTip));
  accept_->setText(ToQt(view.acceptCaption));
  accept_->setToolTip(ToQt(view.acceptToolTip));
  cancel_->setToolTip(ToQt(view.cancelToolTip));
  // done ends RunModal's loop. The outcome itself is carried by the dialog's closed state, not by
  // this Accepted result.
  if (view.closed) done(QDialog::Accepted);
}

}  // namespace vantorra::view
