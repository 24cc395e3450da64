#pragma once
// The fields of a flight record that are not zero, as "Field=value" in the record's order
// (array fields as "Field(i)=value"), for the traces of the test tools.
#include <string>
#include <vector>

#include "flight/flight_record.h"

namespace vantorra::tools {

std::vector<std::string> NonZeroRecordFields(const flight::FlightRecord& record);

}  // namespace vantorra::tools
