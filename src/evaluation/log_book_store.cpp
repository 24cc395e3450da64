#include "evaluation/log_book_store.h"

#include <cctype>
#include <exception>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kClosing = "</body></html>";
constexpr std::string_view kSeparator = "<br><br><hr><br>\r\n\r\n";

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Where the last "</body>" in any letter case starts; npos when there is none.
size_t LastClosingBody(std::string_view book) {
  constexpr std::string_view tag = "</body>";
  for (size_t at = book.size() >= tag.size() ? book.size() - tag.size() + 1 : 0; at-- > 0;) {
    if (book[at] != '<') continue;
    size_t i = 0;
    while (i < tag.size() && std::tolower(static_cast<unsigned char>(book[at + i])) == tag[i]) ++i;
    if (i == tag.size()) return at;
  }
  return std::string_view::npos;
}

// The pieces joined into one text, copied once.
std::string Join(std::initializer_list<std::string_view> pieces) {
  size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

// Reads, extends and replaces one file; the reason it could not, naming the file, when it could
// not (the file then as it was).
template <class Extend>
std::optional<std::string> Replace(const std::string& path, Extend extend) {
  try {
    WriteFileUntrapped(path, extend(ReadFileUntrapped(path)));
    return std::nullopt;
  } catch (const std::exception&) {
    return FaultOf(std::current_exception()).description;
  }
}

// One of the two books, as the flight's end stores it.
struct Book {
  const std::string& path;
  std::string_view name;         // how the box calls it
  std::string_view placeByHand;  // where the kept text goes in it
  std::string addition;          // what the flight adds to it, as its not-logged file keeps it
  std::optional<std::string> failure = std::nullopt;  // why the book did not take the flight
  std::string keptIn = {};  // the not-logged file that took the addition instead
  std::vector<std::string> keepFailures = {};
};

// Appends the book's addition to its not-logged file beside it, else in the spare folder.
void Keep(Book& book, const std::string& spareFolder) {
  std::vector<std::string> folders{GetFolder(book.path)};
  if (!spareFolder.empty() && TidyFolder(spareFolder) != folders[0]) folders.push_back(TidyFolder(spareFolder));
  for (const std::string& folder : folders) {
    const std::string file = NotLoggedFile(folder, book.path);
    const auto failure = Replace(file, [&](const std::string& kept) { return kept + book.addition; });
    if (!failure) {
      book.keptIn = file;
      return;
    }
    book.keepFailures.push_back(*failure);
  }
}

// What the box says after the book's reason.
std::string NotLoggedText(const Book& book, bool flightInNoFile) {
  const std::string notAdded = Join({"This flight was not added to the ", book.name});
  if (!book.keptIn.empty()) {
    return Join({notAdded, ". Its entry is kept in\r\n\r\n", book.keptIn, "\r\n\r\nto be added by hand ",
                 book.placeByHand, "."});
  }
  std::string text = notAdded + ", and its entry could not be kept in another file either:\r\n";
  for (const std::string& failure : book.keepFailures) text += Join({kCrLf, failure});
  if (flightInNoFile) text += "\r\n\r\nThis flight is in no file.";
  return text;
}

}  // namespace

std::string ExtendHtmlLogBook(std::string_view book, std::string_view entryHtml) {
  if (IsBlank(book)) {
    return Join({"<html><head>\r\n  <title>Aviandra Pilot's Log Book</title>\r\n",
                 "  <style>body { font-family: Arial; }</style>\r\n</head>\r\n<body>\r\n", entryHtml, kCrLf, kClosing});
  }
  const size_t at = LastClosingBody(book);
  if (at == std::string_view::npos) return Join({book, kSeparator, entryHtml, kClosing});
  return Join({book.substr(0, at), kSeparator, entryHtml, book.substr(at)});
}

std::string ExtendFlightLog(std::string_view log, std::string_view header, std::string_view line) {
  if (IsBlank(log)) return Join({header, kCrLf, line, kCrLf});
  const bool ended = log.back() == '\n' || log.back() == '\r';
  return Join({log, ended ? "" : kCrLf, line, kCrLf});
}

std::string NotLoggedFile(std::string_view folder, std::string_view book) {
  const std::string name = GetFileName(book);
  const std::string stem = RemoveFileExtension(name);
  return Join({folder, stem, " (not logged)", std::string_view(name).substr(stem.size())});
}

void StoreLogBooks(const LogBookFiles& files, std::string_view entryHtml, std::string_view logLine,
                   std::string_view logHeader) {
  Book html{files.html, "log book", "before the log book's closing </body></html>", Join({kSeparator, entryHtml})};
  Book log{files.log, "flight log", "at the end of the flight log", Join({logLine, kCrLf})};
  html.failure = Replace(html.path, [&](const std::string& book) { return ExtendHtmlLogBook(book, entryHtml); });
  log.failure = Replace(log.path, [&](const std::string& old) { return ExtendFlightLog(old, logHeader, logLine); });
  for (Book* book : {&html, &log})
    if (book->failure) Keep(*book, files.spareFolder);
  const auto lost = [](const Book& book) { return book.failure && book.keptIn.empty(); };
  const bool flightInNoFile = lost(html) && lost(log);
  for (const Book* book : {&html, &log})
    if (book->failure) TellFileFailure(*book->failure, NotLoggedText(*book, flightInNoFile));
}

}  // namespace vantorra
