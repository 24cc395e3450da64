#include "monitor/check_rows.h"
#include "core/display_messages.h"

#include "flight/flight_record.h"
#include "monitor/poll_context.h"

namespace vantorra {

void Send(PollContext& p, const Request& r) {
  switch (r.front) {
    case Front::None:
      return;
    case Front::Perhaps:
      p.sound.PlayPerhaps(r.wav, r.id, r.interval, r.priority);
      return;
    case Front::Purge:
      p.sound.PlayAndPurge(r.wav, r.id, r.interval);
      return;
    case Front::Always:
      p.sound.PlayAlways(r.wav);
      return;
    case Front::AlwaysSoundRoot:
      p.sound.PlayAlwaysSoundRoot(r.wav);
      return;
    case Front::Phonetic:
      p.sound.PlayStringPhoneticallyAlways(r.wav);
      return;
  }
}

void RunRows(PollContext& p, std::span<const CheckRow> rows, Run run) {
  for (const CheckRow& row : rows) {
    if (!row.when(p)) continue;
    Send(p, row.request);
    if (row.text) p.sound.DisplayFSMessage(row.text, row.seconds);
    if (Integer* counter = row.counter.In(p.Record())) flight::Raise(*counter);
    if (run == Run::First) return;
  }
}

}  // namespace vantorra
