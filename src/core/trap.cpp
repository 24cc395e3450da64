/*
 * Builds the error report of a trapped failure: FaultOf maps the caught exception to a fault
 * number and description, ErrorText formats them with the location and optional step, and
 * ReportAndEnd hands the text to ReportError and then ends the program.
 */
#include "core/trap.h"

#include "core/error_report.h"

namespace vantorra {

std::string ErrorText(int32_t number, std::string_view description, std::string_view location,
                      std::optional<int> line) {
  std::string text = "Error: " + std::to_string(number) + " - " + std::string(description) + "\r\nLocation: " +
                     std::string(location);
  if (line) text += "\r\nLine: " + std::to_string(*line);
  return text;
}

RuntimeFault FaultOf(std::exception_ptr error) {
  try {
    // The handlers are tried in order, so RuntimeFault, itself a std::runtime_error, is matched
    // before the general case; any other std::exception keeps its own message under the
    // invalid-call number.
    std::rethrow_exception(error);
  } catch (const RuntimeFault& fault) {
    return fault;
  } catch (const std::bad_alloc&) {
    return RuntimeFault(fault::OutOfMemory, "Out of memory");
  } catch (const std::out_of_range&) {
    return RuntimeFault(fault::SubscriptOutOfRange, "Subscript out of range");
  } catch (const std::exception& other) {
    return RuntimeFault(fault::InvalidCall, other.what());
  }
}

void ReportAndEnd(std::exception_ptr error, std::string_view location, std::optional<int> line) {
  const RuntimeFault fault = FaultOf(error);
  ReportError(ErrorText(fault.number, fault.description, location, line));
  EndProgram();
}

}  // namespace vantorra
