#pragma once
// An install point: the service the program runs with unless another one (a test double, say)
// has been installed in its place. Installing nullptr brings the standard one back.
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

}  // namespace vantorra::platform
