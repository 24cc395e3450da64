#pragma once
// The briefing window in Qt: a view of BriefingForm at the design's twip places (15 twips to the
// pixel). The hidden results list stands beyond the window's right edge.
#include <QDialog>

#include "logbook/briefing_form.h"

namespace vantorra::view {

class BriefingDialog : public QDialog {
 public:
  explicit BriefingDialog(logbook::BriefingForm& form, QWidget* parent = nullptr);

  // The widget showing a control of the form, by its name; nullptr for none.
  QWidget* Widget(const QString& name) const;
};

}  // namespace vantorra::view
