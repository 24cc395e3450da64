/*
 * Sets the application's default font to the program's family and point size.
 */
#include "app/view/program_font.h"

#include <QApplication>

namespace vantorra::view {

void UseProgramFont() { QApplication::setFont(QFont(kProgramFontFamily, kProgramFontPoints)); }

}  // namespace vantorra::view
