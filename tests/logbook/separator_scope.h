#pragma once
// Runs a test under a given user decimal separator and puts "." back afterwards.
#include <string>

#include "core/globals.h"

namespace vantorra::testsupport {

class SeparatorScope {
 public:
  explicit SeparatorScope(std::string separator) { DecimalSeparator = std::move(separator); }
  ~SeparatorScope() { DecimalSeparator = "."; }
  SeparatorScope(const SeparatorScope&) = delete;
  SeparatorScope& operator=(const SeparatorScope&) = delete;
};

}  // namespace vantorra::testsupport
