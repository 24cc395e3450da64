/*
 * Holds the installed InstanceGuard. With none installed, or after nullptr, AloneGuard reports no
 * other instance and activation does nothing.
 */
#include "app/instance_guard.h"

#include "platform/installed.h"

namespace vantorra::app {
namespace {

class AloneGuard final : public InstanceGuard {
 public:
  bool AnotherInstanceRunning() override { return false; }
  void ActivateRunningInstance() override {}
};

platform::Installed<InstanceGuard, AloneGuard> guard;

}  // namespace

void InstallInstanceGuard(InstanceGuard* installed) { guard.Install(installed); }
InstanceGuard& CurrentInstanceGuard() { return guard.Current(); }

}  // namespace vantorra::app
