#include "form/view/visible_text.h"

#include <QRegularExpression>

#include "platform/qt_text.h"

namespace vantorra::view {
namespace {

// Blanks enough to fill a control's visible width: two or three between words are only spacing.
const QRegularExpression& OutOfSight() {
  static const QRegularExpression run(" {10,}");
  return run;
}

QString WithoutTrailingBlanks(QString text) {
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

}  // namespace

QString VisibleItem(const std::string& item) {
  const QString text = ToQt(item);
  const auto match = OutOfSight().match(text);
  return match.hasMatch() ? text.left(match.capturedStart()) : text;
}

QStringList VisibleLines(const std::string& caption) {
  QString text = ToQt(caption);
  text.replace("\r\n", "\n").replace('\r', '\n').replace(OutOfSight(), "\n");
  QStringList lines = text.split('\n');
  for (QString& line : lines) line = WithoutTrailingBlanks(line);
  return lines;
}

}  // namespace vantorra::view
