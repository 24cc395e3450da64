#pragma once
// The decode as data: one row per field, in tables by topic (fields_*.cpp). A row names the
// source offset, how its bytes are read, an optional scaling and the field it lands in; a
// field with logic of its own names a function instead.
#include <span>
#include <string>
#include <variant>

#include "core/checked.h"
#include "core/types.h"
#include "simlink/poll_image.h"
#include "simlink/snapshot.h"
#include "simlink/snapshot_decode.h"

namespace vantorra::fields {

// What the decode of one poll works on.
struct DecodeContext {
  const Byte* fsuipc;
  const Byte* tcas;
  SimSnapshot& out;
  DecodeHooks& hooks;
  int& step;

  // The bytes from a simulator offset on, in the image that holds it.
  const Byte* At(Long offset) const { return fsuipc + (offset - kFsuipcBlockOffset); }
  const Byte* TcasAt(Long offset) const { return tcas + (offset - kTcasBlockOffset); }
};

// How a row reads its bytes (least significant first).
enum class Read : uint8_t {
  ByteValue,          // b0
  Flag,               // -1 when b0 is above 0, else 0
  FlagAbove10,        // -1 when b0 is above 10, else 0
  UnsignedWord,       // 0 to 65535
  ClampedWord,        // the unsigned word held to 32767, for fields that count in 16 bits
  SignedByte,         // -128 to 127
  SignedWord,         // -32768 to 32767
  NegatedSignedWord,  // minus the signed word, held to 32767 (the raw -32768 gives 32767)
  ThreeBytes,         // 0 to 16777215
  Text,               // zero-terminated, at most 255 characters
  AttitudeAngle,      // pitch or bank in whole degrees from the high word of the angle
  HeadingAngle,       // heading 0 to 360 from the high word of the angle
};

enum class Scale : uint8_t { None, Times, Over };

using Target = std::variant<Integer SimSnapshot::*, Long SimSnapshot::*, Byte SimSnapshot::*,
                            Currency SimSnapshot::*, double SimSnapshot::*, std::string SimSnapshot::*>;
using CustomDecode = void (*)(DecodeContext&);

struct Row {
  Long step;
  Long offset = 0;
  Read read = Read::ByteValue;
  Scale scale = Scale::None;
  double factor = 1;
  Target target{};
  CustomDecode custom = nullptr;
  Long order = 0;  // where the row runs when that differs from its step number
  Long RunsAt() const { return order != 0 ? order : step; }
};

constexpr Row Field(Long step, Long offset, Read read, Target target) { return {step, offset, read, Scale::None, 1, target}; }
constexpr Row Times(Long step, Long offset, Read read, double factor, Target target) {
  return {step, offset, read, Scale::Times, factor, target};
}
constexpr Row Over(Long step, Long offset, Read read, double divisor, Target target) {
  return {step, offset, read, Scale::Over, divisor, target};
}
constexpr Row Custom(Long step, CustomDecode decode) { return {step, 0, Read::ByteValue, Scale::None, 1, {}, decode}; }

// The tables by topic.
std::span<const Row> FailureAndStateRows();       // failures, switches and state flags
std::span<const Row> ClockNavigationSpeedRows();  // clock, radio navigation, engines and speeds
std::span<const Row> WeatherAndControlRows();     // wind, visibility, clouds and control inputs
std::span<const Row> RadioAttitudeAltitudeRows(); // radios, autopilot, attitude, heading, altitudes
std::span<const Row> EngineFuelWeightRows();      // engine levers, fuel tanks and weights
std::span<const Row> TrafficRows();               // the ground and air traffic tables
std::span<const Row> PositionSystemsFuelRows();   // position, texts, systems, fuel totals

// Runs one table row (not a custom one) against the images.
void DecodeRow(const Row& row, DecodeContext& context);

// The shared conversions of the rows, exposed for the custom decodes.
double ReadValue(Read read, const Byte* bytes);

// Whole degrees from a word that counts 65536 per turn, rounded.
constexpr double kDegreesPerTurnWord = 360.0 / 65536;
Long TurnWordDegrees(const Byte* word);

// This poll's magnetic variation, 0 to 360 (a westerly variation w reads 360 - w).
Long MagneticVariationOf(const DecodeContext& context);

// The zero-terminated text at a simulator offset of either image; a failure is reported under
// the text helper's own name and ends the program.
std::string ReadText(const DecodeContext& context, Long offset);
std::string ReadTcasText(const DecodeContext& context, Long offset);

}  // namespace vantorra::fields
