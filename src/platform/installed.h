#pragma once
// Install points. `Installed`: the service the program runs with unless another one (a test
// double, say) has been installed in its place; installing nullptr brings the standard one back.
// `MustInstall`: a service with no standard one, which the program installs when it is wired
// together; asking for it while none is installed is a fault of the wiring.
#include <stdexcept>
#include <string>

namespace vantorra::platform {

template <typename Service, typename Standard = Service>
class Installed {
 public:
  Service& Current() { return installed_ ? *installed_ : standard_; }
  void Install(Service* service) { installed_ = service; }

 private:
  Standard standard_;
  Service* installed_ = nullptr;
};

template <typename Service>
class MustInstall {
 public:
  explicit MustInstall(const char* name) : name_(name) {}
  Service& Current() {
    if (!installed_) throw std::logic_error(std::string("nothing installed as ") + name_);
    return *installed_;
  }
  void Install(Service* service) { installed_ = service; }

 private:
  const char* name_;
  Service* installed_ = nullptr;
};

}  // namespace vantorra::platform
