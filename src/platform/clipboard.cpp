/*
 * Sends text to the Qt desktop clipboard, converted by ToQt, and does nothing when there is no
 * window system; the clipboard in use is the one held by the Installed object.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/installed.h"
#include "platform/qt_text.h"

namespace vantorra::platform {
namespace {

QClipboard* DesktopClipboard() {
  // Null when there is no application object or it is not a QGuiApplication, so Clear and SetText
  // then do nothing.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

Installed<Clipboard, QtClipboard> installed;

}  // namespace

void QtClipboard::Clear() {
  if (QClipboard* clipboard = DesktopClipboard()) clipboard->clear();
}

void QtClipboard::SetText(const std::string& text) {
  if (QClipboard* clipboard = DesktopClipboard()) clipboard->setText(ToQt(text));
}

Clipboard& CurrentClipboard() { return installed.Current(); }
void InstallClipboard(Clipboard* clipboard) { installed.Install(clipboard); }

}  // namespace vantorra::platform
