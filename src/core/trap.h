#pragma once
// The error trap every procedure of substance wraps its body in:
//
//   Trap("ProcessFSData", [&] { ... });
//   TrapWithLine("ProcessFSData", [&](int& line) { line = 10; ... });
//
// A run-time failure inside builds "Error: <n> - <description>" CRLF "Location: <name>"
// [CRLF "Line: <step>"], hands it to ReportError and ends the program. Procedures without a
// trap simply let the fault reach their caller's trap.
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/program_end.h"
#include "core/runtime_fault.h"

namespace vantorra {

std::string ErrorText(int32_t number, std::string_view description, std::string_view location,
                      std::optional<int> line = std::nullopt);

// Turns whatever was thrown into the fault the report names (std::exception too).
RuntimeFault FaultOf(std::exception_ptr error);

// Reports a caught failure and ends the program.
[[noreturn]] void ReportAndEnd(std::exception_ptr error, std::string_view location, std::optional<int> line);

template <class Body>
auto Trap(std::string_view location, Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception&) {
    ReportAndEnd(std::current_exception(), location, std::nullopt);
  }
}

template <class Body>
auto TrapWithLine(std::string_view location, Body&& body) -> decltype(body(std::declval<int&>())) {
  int line = 0;
  try {
    return body(line);
  } catch (const std::exception&) {
    ReportAndEnd(std::current_exception(), location, line);
  }
}

}  // namespace vantorra
