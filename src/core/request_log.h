#pragma once
// Every sound request and simulator-window message the program makes, in order: the record the
// tests of the monitor and the instructor read, since neither is heard or seen on this machine.
// Bounded: the oldest records go first. With VANTORRA_REQUEST_LOG=FILE each record is also
// appended to FILE as a tab-separated line (a test tool).
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "core/types.h"

namespace vantorra {

struct RequestRecord {
  std::string call;     // PlaySound, DisplayFSMessage, ...
  std::string subject;  // the WAV path or the message text
  Long kind = 0;        // sound: 100 ordinary, 200 purging
  Long priority = 0;    // sound only
  Long seconds = 0;     // messages only
  Long poll = 0;        // the poll count when it was made
};

class RequestLog {
 public:
  static constexpr size_t kCapacity = 20000;
  void Add(RequestRecord record);
  const std::deque<RequestRecord>& Records() const { return records_; }
  void Clear() { records_.clear(); }

 private:
  std::deque<RequestRecord> records_;
};

RequestLog& Requests();

// Where the poll count of a record comes from; the monitor's counter is installed at wiring.
void SetRequestPollSource(std::function<Long()> source);

}  // namespace vantorra
