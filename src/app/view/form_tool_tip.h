#pragma once
// The main window's shared tooltip: the seam the web-style buttons drive, over the form's
// FSToolTipFrame, FSToolTip, FSToolTipBorder and FSToolTipTimer (twips of the main window), and
// the box that shows the frame where the form puts it.
#include <QLabel>
#include <QWidget>

#include "controls/tooltip.h"
#include "form/main_form.h"

namespace vantorra::view {

class FormToolTip : public controls::SharedToolTip {
 public:
  FormToolTip(form::MainForm& form, QFont font) : form_(form), font_(std::move(font)) {}
  void SetText(const std::string& text) override;
  int TextWidth() const override;
  int TextHeight() const override;
  void Place(const controls::TwipRect& frame) override;
  void StartTimer() override;
  void Hide() override;

 private:
  QRect TextRect() const;
  form::MainForm& form_;
  QFont font_;
};

// A light-yellow bordered box that follows FSToolTipFrame (place, size, visibility) and shows
// FSToolTip's caption.
QLabel* MakeToolTipBox(form::MainForm& form, const QFont& font, QWidget* parent);

}  // namespace vantorra::view
