#pragma once
// Tells whether another instance of the program runs on the same program folder, and asks it to
// bring its window to the front. The window's view provides the real guard.

namespace vantorra::app {

class InstanceGuard {
 public:
  virtual ~InstanceGuard() = default;
  // True when another instance runs; otherwise this instance becomes the running one.
  virtual bool AnotherInstanceRunning() = 0;
  // Asks the running instance to show its window in front; does not wait.
  virtual void ActivateRunningInstance() = 0;
};

// nullptr restores the default, which never finds another instance.
void InstallInstanceGuard(InstanceGuard* guard);
InstanceGuard& CurrentInstanceGuard();

}  // namespace vantorra::app
