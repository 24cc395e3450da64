/*
 * Wraps Qt's application-wide override cursor and acts only when the application object is a
 * QGuiApplication; a BusyPointer shows it once when made and ends it at most once.
 */
#include "platform/busy_pointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace vantorra::platform {
namespace {

bool HasWindowSystem() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void ShowBusyPointer() {
  if (HasWindowSystem()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndBusyPointer() {
  if (HasWindowSystem() && QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

BusyPointer::BusyPointer() { ShowBusyPointer(); }

void BusyPointer::End() {
  // Keeps the destructor that follows an End from ending another pointer.
  if (!shown_) return;
  shown_ = false;
  EndBusyPointer();
}

}  // namespace vantorra::platform
