#include "app/instance_guard.h"

namespace vantorra::app {
namespace {

class AloneGuard final : public InstanceGuard {
 public:
  bool AnotherInstanceRunning() override { return false; }
  void ActivateRunningInstance() override {}
};

AloneGuard alone;
InstanceGuard* installed = nullptr;

}  // namespace

void InstallInstanceGuard(InstanceGuard* guard) { installed = guard; }
InstanceGuard& CurrentInstanceGuard() { return installed ? *installed : alone; }

}  // namespace vantorra::app
