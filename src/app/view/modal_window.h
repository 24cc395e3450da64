#pragma once
class QDialog;

namespace vantorra::view {

// Runs the dialog modally, unless windows may no longer open (a stop was requested while it was
// being built, which can take seconds the first time: the fonts are found then); false then, the
// dialog not shown.
bool RunModal(QDialog& dialog);

}  // namespace vantorra::view
