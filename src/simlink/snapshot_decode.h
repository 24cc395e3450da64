#pragma once
// Decoding of one poll's two byte images into a SimSnapshot.
//
// DecodeSnapshot works on plain images: fsuipcBlock holds the 0x4000 bytes read from offset
// 0x0020, tcasBlock the 0x2000 bytes read from 0xE020 (a text running to an image's end stops
// there). It decodes into `out` in place: the traffic table of the other phase of flight and
// the texts whose byte is outside their list keep what `out` held. The few inputs that come
// from outside the images go through DecodeHooks.
#include "core/checked.h"
#include "core/types.h"
#include "simlink/snapshot.h"

namespace vantorra {

class DecodeHooks {
 public:
  virtual ~DecodeHooks() = default;
  // The aircraft option "Spoilers" (HasSpoilers follows it at every poll).
  virtual Boolean HasSpoilers() { return False; }
  // The aircraft identity test behind the fixed maximum speed of one add-on model, asked of the
  // snapshot being decoded.
  virtual bool IsSupportedCessna152(const SimSnapshot&) { return false; }
  // Runs right after MagneticVariation is decoded: the sixth-poll repeat of the placement.
  virtual void AfterMagneticVariation(const SimSnapshot&) {}
};

// `step` holds the number of the step being decoded, for the error report.
void DecodeSnapshot(const Byte* fsuipcBlock, const Byte* tcasBlock, SimSnapshot& out, DecodeHooks& hooks,
                    int& step);
void DecodeSnapshot(const Byte* fsuipcBlock, const Byte* tcasBlock, SimSnapshot& out);

// The least spacing, in feet, to ask of the nearest ground traffic for a zero-fuel weight in
// units of 256 lb (a snapshot's ZeroFuelWeightHigh).
Currency GroundSpacingFor(Currency zeroFuelWeightHigh);

// Heavy: a zero-fuel weight above 100 x 256 lb.
Boolean HeavyAircraftFor(Currency zeroFuelWeightHigh);

}  // namespace vantorra
