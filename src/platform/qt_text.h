#pragma once
// The program's Windows-1252 text to and from Qt's strings, at the Qt edges of the program.
#include <QString>
#include <string>

#include "platform/text_codec.h"

namespace vantorra {

inline QString ToQt(const std::string& text) { return QString::fromStdString(Win1252ToUtf8(text)); }
inline std::string FromQt(const QString& text) { return Utf8ToWin1252(text.toStdString()); }

}  // namespace vantorra
