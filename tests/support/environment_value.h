#pragma once
// An environment variable set for the object's lifetime (unset afterwards). Header only.
#include <cstdlib>
#include <string>

namespace vantorra::testsupport {

class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
  ~EnvironmentValue() { unsetenv(name_); }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  const char* name_;
};

}  // namespace vantorra::testsupport
