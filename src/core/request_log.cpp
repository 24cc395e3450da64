/*
 * Keeps the process-wide bounded request log. Add stamps each record with the poll count from the
 * installed source, optionally appends it as one tab-separated line to a file, then stores it and
 * drops the oldest record past the capacity.
 */
#include "core/request_log.h"

#include <cstdlib>
#include <fstream>
#include <utility>

namespace vantorra {
namespace {

// Empty until SetRequestPollSource installs a source; records made before that carry poll 0.
std::function<Long()> pollSource;

// One record a line: tabs and line breaks inside a text become blanks.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return text;
}

void AppendLine(const RequestRecord& r) {
  const char* file = std::getenv("VANTORRA_REQUEST_LOG");
  if (!file || !*file) return;
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << r.poll << '\t' << r.call << '\t' << OneLine(r.subject) << '\t' << r.kind << '\t' << r.priority << '\t' << r.seconds
      << '\n';
}

}  // namespace

void RequestLog::Add(RequestRecord record) {
  record.poll = pollSource ? pollSource() : 0;
  AppendLine(record);
  records_.push_back(std::move(record));
  if (records_.size() > kCapacity) records_.pop_front();
}

RequestLog& Requests() {
  static RequestLog log;
  return log;
}

void SetRequestPollSource(std::function<Long()> source) { pollSource = std::move(source); }

}  // namespace vantorra
