/*
 * Tunes COM2 to the landing runway's ATIS frequency. SetATIS checks the runway entry and the
 * auto-tune box. QueueCom2AtisTuning then writes the frequency's two BCD bytes into COM2's
 * standby, swaps standby and active, and records the written word in the flight's tuning.
 */
#include "instructor/atis.h"

#include "approach/runway_entry.h"
#include "core/frequency_bcd.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "instructor/instructor.h"
#include "simlink/aircraft_state.h"

namespace vantorra::instructor {
namespace {

constexpr Long kCom2StandbyLow = 0x311C - 0x20;
constexpr Long kCom2StandbyHigh = 0x311D - 0x20;
constexpr Long kRadioSwap = 0x3123 - 0x20;
constexpr Byte kSwapCom2 = 4;

}  // namespace

void Instructor::SetATIS(const approach::RunwayEntry& landing) {
  Trap("SetATIS", [&] {
    // If any of the three tests fails, COM2 is left as it is.
    if (!(Val(landing.ATISFrequency) > 0) || Trim(landing.Name).empty() || !form::frmMain().AutoTuneATIS.Checked())
      return;
    QueueCom2AtisTuning(landing.ATISFrequency, flight::Flight().tuning);
  });
}

void QueueCom2AtisTuning(const std::string& frequency, flight::RadioTuning& tuning) {
  const FrequencyBcd bcd = FrequencyBcdOf(frequency);
  for (int twice = 0; twice < 2; ++twice) {
    FailThis(kCom2StandbyLow, bcd.low);
    FailThis(kCom2StandbyHigh, bcd.high);
  }
  // The swap comes after both bytes are in standby. The pair is then recorded with the high byte
  // above the low one: bytes 0x12 and 0x34 are noted as 0x1234.
  FailThis(kRadioSwap, kSwapCom2);
  // The monitor takes a COM2 change to this word for the program's own, not the pilot's.
  tuning.AtisCom2 = Long{bcd.high} << 8 | bcd.low;
}

}  // namespace vantorra::instructor
