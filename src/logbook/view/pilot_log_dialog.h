#pragma once
// The traditional log book window in Qt: a view of PilotLogForm at the window's own twip
// positions (15 twips to the pixel), with its column headings over the text columns.
#include <QDialog>

#include "logbook/pilot_log_form.h"

class QComboBox;
class QPlainTextEdit;

namespace vantorra::view {

class PilotLogDialog : public QDialog {
 public:
  // Builds the widgets and fills the form's print, pointer and focus operations.
  explicit PilotLogDialog(logbook::PilotLogForm& form, QWidget* parent = nullptr);
  ~PilotLogDialog() override;

  // The widget showing a control of the form, by its name; nullptr for none.
  QWidget* Widget(const std::string& name) const;

 private:
  void ApplySizes();

  logbook::PilotLogForm& form_;
  QPlainTextEdit* data_ = nullptr;
  QComboBox* aircraft_ = nullptr;
};

}  // namespace vantorra::view
