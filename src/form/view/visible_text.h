#pragma once
// What a control of fixed width shows of a text: a long run of blanks pushes whatever follows it
// out of sight in a list, or onto a line of its own in a label.
#include <QString>
#include <QStringList>
#include <string>

namespace vantorra::view {

// A list item as the user sees it: the text before its first long run of blanks.
QString VisibleItem(const std::string& item);

// A label's caption as the lines the user sees: cut at its line breaks and at every long run of
// blanks, each line without the blanks that end it (a run at the end leaves an empty last line,
// where the text behind it will stand).
QStringList VisibleLines(const std::string& caption);

}  // namespace vantorra::view
