#pragma once
// The window of a program file dialog (save and load): a file list, the name box when the
// dialog has one, and the accept and cancel buttons. It shows the dialog's view and hands every
// user action to the dialog; it closes when the dialog says so.
#include <QDialog>

#include "platform/dialogs.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vantorra::view {

class QtFileDialog final : public QDialog {
  Q_OBJECT
 public:
  QtFileDialog(platform::FileDialog& dialog, QWidget* parent);
  // Runs modally until the dialog closes (a closed window counts as Cancel).
  void Run();

 protected:
  void reject() override;

 private:
  void Act(const std::function<void()>& action);
  void Refresh();

  platform::FileDialog& dialog_;
  QListWidget* files_;
  QLabel* nameLabel_;
  QLineEdit* name_;
  QPushButton* accept_;
  QPushButton* cancel_;
};

}  // namespace vantorra::view
