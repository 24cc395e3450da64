// A simulation rate other than normal: asked about, shown as it begins, and counted; at 20
// polls of it the score will be zero.
#include "core/display_messages.h"
#include "flight/flight_record.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

constexpr Long kNormalRate = 256;

}  // namespace

void SimulationRate(PollContext& p) {
  if (p.now.SimulationRate == kNormalRate) return;
  if (p.Record().SimRateAbnormal < 20) p.sound.PlayPerhaps("SimulationRateIsWrong.wav", 82, 30, 8);
  if (p.prev.SimulationRate == kNormalRate) p.sound.DisplayFSMessage("Do you *want* an abnormal simulation rate?", 4);
  flight::Raise(p.Record().SimRateAbnormal);
  if (p.Record().SimRateAbnormal == 20)
    p.sound.DisplayFSMessage("Score will be zero due to abnormal simulation rate.", 8);
}

}  // namespace vantorra
