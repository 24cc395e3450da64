#pragma once
// A family of checks as a table of rows: each row is a condition, the request it makes, the
// flight-record counter it raises and the on-screen text it shows. One loop runs a table in
// row order, which is the order of the requests: messages that share an id throttle each
// other, and the first request of an id in a poll wins.
#include <span>

#include "core/types.h"
#include "flight/flight_record.h"

namespace vantorra {

using FlightRecord = flight::FlightRecord;
struct PollContext;

enum class Front { None, Perhaps, Purge, Always, AlwaysSoundRoot, Phonetic };

struct Request {
  Front front = Front::None;
  const char* wav = nullptr;
  Long id = 0;
  Long interval = 0;
  Long priority = 0;
  // A second file: one uniform draw of the poll's random source picks `wav` when it is above
  // 0.5, else this one.
  const char* orWav = nullptr;
};

constexpr Request Perhaps(const char* wav, Long id, Long interval, Long priority) {
  return {Front::Perhaps, wav, id, interval, priority, nullptr};
}
constexpr Request PerhapsEither(const char* wav, const char* orWav, Long id, Long interval, Long priority) {
  return {Front::Perhaps, wav, id, interval, priority, orWav};
}
constexpr Request Purge(const char* wav, Long id, Long interval) { return {Front::Purge, wav, id, interval, 0, nullptr}; }
constexpr Request Always(const char* wav) { return {Front::Always, wav, 0, 0, 0, nullptr}; }
constexpr Request AlwaysSoundRoot(const char* wav) { return {Front::AlwaysSoundRoot, wav, 0, 0, 0, nullptr}; }
constexpr Request Phonetic(const char* text) { return {Front::Phonetic, text, 0, 0, 0, nullptr}; }
inline constexpr Request kNoRequest{};

// A counter of the current flight record: a plain member, or an element of an array member
// (Count<&FlightRecord::PoorAileronTaxiWind, 1>()).
struct Counter {
  Integer FlightRecord::*field = nullptr;
  Integer& (*element)(FlightRecord&) = nullptr;

  constexpr Counter() = default;
  constexpr Counter(Integer FlightRecord::*member) : field(member) {}  // NOLINT: rows read as the table
  constexpr explicit Counter(Integer& (*at)(FlightRecord&)) : element(at) {}
  Integer* In(FlightRecord& record) const {
    if (field) return &(record.*field);
    if (element) return &element(record);
    return nullptr;
  }
};

template <auto Member, int Index>
constexpr Counter Count() {
  return Counter([](FlightRecord& record) -> Integer& { return (record.*Member)[Index]; });
}

// A band of a row's condition, both bounds included.
constexpr bool Within(Long value, Long low, Long high) { return value >= low && value <= high; }

struct CheckRow {
  const char* name;                  // shown in test failures
  bool (*when)(const PollContext&);  // the condition, bounds written as the table has them
  Request request{};
  Counter counter{};
  const char* text = nullptr;  // an on-screen text, where the row has one
  Long seconds = 0;
};

// All: every row whose condition holds. First: only the first that holds (a warning before
// its amber tier).
enum class Run { All, First };

// Each row that holds makes its request, shows its text and raises its counter, in that order;
// the counter counts every such poll, whether or not the request is accepted. Returns the last
// row that held (with Run::First the one taken), or nullptr.
const CheckRow* RunRows(PollContext& p, std::span<const CheckRow> rows, Run run);

// Makes one request through the poll's sound front ends.
void Send(PollContext& p, const Request& request);

}  // namespace vantorra
