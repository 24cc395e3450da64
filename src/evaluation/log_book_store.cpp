#include "evaluation/log_book_store.h"

#include <cctype>
#include <exception>
#include <initializer_list>

#include "core/error_report.h"
#include "core/files.h"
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

// Reads, extends and replaces one book; a failure is reported and the book left whole.
template <class Extend>
void Store(const std::string& path, Extend extend) {
  try {
    WriteFileUntrapped(path, extend(ReadFileUntrapped(path)));
  } catch (const std::exception&) {
    const RuntimeFault fault = FaultOf(std::current_exception());
    ReportError(ErrorText(fault.number, fault.description, "EndFlight"));
  }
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

void StoreLogBooks(const LogBookFiles& files, std::string_view entryHtml, std::string_view logLine,
                   std::string_view logHeader) {
  Store(files.html, [&](const std::string& book) { return ExtendHtmlLogBook(book, entryHtml); });
  Store(files.log, [&](const std::string& log) { return ExtendFlightLog(log, logHeader, logLine); });
}

}  // namespace vantorra
