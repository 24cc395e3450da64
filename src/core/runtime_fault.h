#pragma once
// A run-time failure: a number and a description, caught by the trap of the procedure it
// happens in (see trap.h) or passed on to its caller's trap.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vantorra {

struct RuntimeFault : std::runtime_error {
  RuntimeFault(int32_t faultNumber, std::string faultDescription)
      : std::runtime_error(faultDescription), number(faultNumber), description(std::move(faultDescription)) {}
  int32_t number;
  std::string description;
};

// The failure kinds the program raises, numbered as the run time it was written for numbered them.
namespace fault {
constexpr int32_t InvalidCall = 5;
constexpr int32_t Overflow = 6;
constexpr int32_t OutOfMemory = 7;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t DivisionByZero = 11;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t BadFileName = 52;
constexpr int32_t FileNotFound = 53;
constexpr int32_t PermissionDenied = 70;
constexpr int32_t ObjectNotSet = 91;
constexpr int32_t PathFileAccess = 75;
constexpr int32_t PathNotFound = 76;
constexpr int32_t CannotCreateObject = 429;
// The general failure of a component, as an audio player reports an output it cannot open.
constexpr int32_t ComponentFailed = static_cast<int32_t>(0x80004005);
}  // namespace fault

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseSubscriptOutOfRange();
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseInvalidCall();

}  // namespace vantorra
