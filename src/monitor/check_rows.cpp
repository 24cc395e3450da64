/*
 * Carries out a check table. RunRows tests each row in table order, and for each that holds it
 * passes the request to Send, shows any text and raises any counter. Send picks between a row's
 * two files and hands the request to the matching sound front end.
 */
#include "monitor/check_rows.h"
#include "core/display_messages.h"

#include "flight/flight_record.h"
#include "monitor/poll_context.h"

namespace vantorra {

void Send(PollContext& p, const Request& r) {
  const char* wav = r.wav;
  // The random source is drawn only when orWav is set. A draw of exactly 0.5 picks orWav.
  if (r.orWav && !(p.random.Next() > 0.5)) wav = r.orWav;
  switch (r.front) {
    case Front::None:
      return;
    case Front::Perhaps:
      p.sound.PlayPerhaps(wav, r.id, r.interval, r.priority);
      return;
    case Front::Purge:
      p.sound.PlayAndPurge(wav, r.id, r.interval);
      return;
    case Front::Always:
      p.sound.PlayAlways(wav);
      return;
    case Front::AlwaysSoundRoot:
      p.sound.PlayAlwaysSoundRoot(wav);
      return;
    case Front::Phonetic:
      p.sound.PlayStringPhoneticallyAlways(wav);
      return;
  }
}

const CheckRow* RunRows(PollContext& p, std::span<const CheckRow> rows, Run run) {
  const CheckRow* held = nullptr;
  for (const CheckRow& row : rows) {
    if (!row.when(p)) continue;
    held = &row;
    Send(p, row.request);
    if (row.text) p.sound.DisplayFSMessage(row.text, row.seconds);
    // The counter is raised after the request, whether or not the sound is played.
    if (Integer* counter = row.counter.In(p.Record())) flight::Raise(*counter);
    if (run == Run::First) break;
  }
  return held;
}

}  // namespace vantorra
