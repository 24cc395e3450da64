#pragma once
#include <QMainWindow>
#include <memory>

#include "app/view/form_tool_tip.h"

#include "form/main_form.h"

namespace vantorra::view {

// The Qt window over the main form's control model: the tab bar, the pages the layout shows
// (info, pre-flight, livestats, credits), the Connect button and the status line, at fixed
// places in a window of fixed size. Pages that are never shown have no widgets. Closing the
// window unloads the form.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(form::MainForm& form, QWidget* parent = nullptr);

  // Brings the window to the front (a second start of the program asks for it).
  void BringToFront();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  form::MainForm& form_;
  std::unique_ptr<FormToolTip> toolTip_;
};

}  // namespace vantorra::view
