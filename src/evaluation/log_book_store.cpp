#include "evaluation/log_book_store.h"

#include <exception>

#include "core/error_report.h"
#include "core/files.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kClosing = "</body></html>";
constexpr std::string_view kSeparator = "<br><br><hr><br>\r\n\r\n";

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// A pilot file named by its extension alone: no scenario is loaded.
bool NoScenario(std::string_view path) {
  return path.empty() || (path.front() == '.' && path.find_first_of("/\\") == std::string_view::npos);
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
    return std::string("<html><head>\r\n  <title>Aviandra Pilot's Log Book</title>\r\n") +
           "  <style>body { font-family: Arial; }</style>\r\n</head>\r\n<body>\r\n" + std::string(entryHtml) +
           "\r\n" + std::string(kClosing);
  }
  const std::string entry = std::string(kSeparator) + std::string(entryHtml);
  const long long at = InStrRev(LCase(book), "</body>");
  if (at == 0) return std::string(book) + entry + std::string(kClosing);
  const size_t split = static_cast<size_t>(at - 1);
  return std::string(book.substr(0, split)) + entry + std::string(book.substr(split));
}

std::string ExtendFlightLog(std::string_view log, std::string_view header, std::string_view line) {
  std::string text;
  if (IsBlank(log)) {
    text = std::string(header) + std::string(kCrLf);
  } else {
    text = std::string(log);
    if (text.back() != '\n' && text.back() != '\r') text += kCrLf;
  }
  return text + std::string(line) + std::string(kCrLf);
}

void StoreLogBooks(const LogBookFiles& files, std::string_view entryHtml, std::string_view logLine,
                   std::string_view logHeader) {
  if (!NoScenario(files.html))
    Store(files.html, [&](const std::string& book) { return ExtendHtmlLogBook(book, entryHtml); });
  if (!NoScenario(files.log))
    Store(files.log, [&](const std::string& log) { return ExtendFlightLog(log, logHeader, logLine); });
}

}  // namespace vantorra
