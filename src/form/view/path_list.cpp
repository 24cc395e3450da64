/*
 * Paints the closed combo box in two steps: the style draws the frame and arrow, then the label
 * with the current text cut at its start to the width of the style's edit field, the same width
 * ShownText measures.
 */
#include "form/view/path_list.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace vantorra::view {

QString PathList::ShownText() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  return fontMetrics().elidedText(option.currentText, Qt::ElideLeft, field.width());
}

// As the list paints itself, with the text cut at its start.
void PathList::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace vantorra::view
