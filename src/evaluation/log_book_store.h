#pragma once
// Storing the pilot's two log books at a flight's end: the HTML log book gets the flight's
// rendered entry, the flight log one more line. Both files are replaced whole and atomically,
// their bytes kept as read (Windows-1252).
#include <string>
#include <string_view>

namespace vantorra {

// The HTML log book with the entry added. A missing or blank book becomes a new document; in an
// existing one the entry, behind an "<hr>" separator, goes before its last "</body>" (in any
// letter case), or at the end with the closing tags when it has none.
std::string ExtendHtmlLogBook(std::string_view book, std::string_view entryHtml);

// The flight log with the line added: the header first when the log is missing or blank, a
// CR LF first when its last line has none; the line is ended with CR LF.
std::string ExtendFlightLog(std::string_view log, std::string_view header, std::string_view line);

struct LogBookFiles {
  std::string html;  // the pilot file with ".htm"
  std::string log;   // the pilot file with ".dat"
  // Where a flight's entry is kept when the book's own folder cannot take it: the program folder
  // ("" for nowhere else).
  std::string spareFolder = {};
};

// "Pilot.htm" in folder gives "<folder>Pilot (not logged).htm": the file that keeps the entries a
// book could not take, until the pilot adds them to it by hand.
std::string NotLoggedFile(std::string_view folder, std::string_view book);

// Writes both log books. A book that cannot be read or written stays as it was; what it would have
// gained (the separator and the entry, or the line) is appended to its not-logged file beside it,
// or in the spare folder when that fails, and one box for that book names the book, the reason and
// the file that keeps the entry, or says that no file does. The other book and the session go on.
void StoreLogBooks(const LogBookFiles& files, std::string_view entryHtml, std::string_view logLine,
                   std::string_view logHeader);

}  // namespace vantorra
