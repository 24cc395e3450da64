/*
 * Filters a line edit's key presses. When the typed text has lower-case letters, the original
 * press is dropped and replaced by an otherwise identical press with upper-case text, sent to the
 * same object. Every other event passes unchanged.
 */
#include "app/view/upper_case_typing.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace vantorra::view {

// The filter's parent is the line edit, so the filter is deleted along with it.
void UpperCaseTyping::InstallOn(QObject* lineEdit) { lineEdit->installEventFilter(new UpperCaseTyping(lineEdit)); }

bool UpperCaseTyping::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const QString typed = key->text();
  const QString upper = typed.toUpper();
  // Passes through presses with no text, presses already in capitals, and Ctrl or Meta chords, so
  // shortcuts keep their letters.
  if (typed.isEmpty() || upper == typed || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
  QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), upper, key->isAutoRepeat(),
                    static_cast<ushort>(key->count()));
  // The resent press already has upper-case text, so this filter passes it on without recursing.
  // Returning true drops the original press.
  QCoreApplication::sendEvent(watched, &capital);
  return true;
}

}  // namespace vantorra::view
