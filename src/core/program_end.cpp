/*
 * Ends the program through whichever Terminator is installed, the exit one by default. End hooks
 * are kept in a map by increasing handle, so they run in the order they were added. ExitTerminator
 * runs the hooks before exiting.
 */
#include "core/program_end.h"

#include <cstdlib>
#include <map>

#include "platform/installed.h"

namespace vantorra {
namespace {

std::map<int, std::function<void()>>& Hooks() {
  static std::map<int, std::function<void()>> hooks;
  return hooks;
}
// Handles only grow, so a removed handle is never handed out again.
int nextHook = 1;

class ExitTerminator final : public Terminator {
 public:
  [[noreturn]] void EndProgram() override {
    RunEndHooks();
    // _Exit skips atexit handlers and static destructors; only the hooks run.
    std::_Exit(1);
  }
};

platform::Installed<Terminator, ExitTerminator> terminator;

}  // namespace

void InstallTerminator(Terminator* installed) { terminator.Install(installed); }

void EndProgram() {
  terminator.Current().EndProgram();
  // Reached only if an installed terminator returns.
  std::abort();  // a terminator never returns
}

int AddEndHook(std::function<void()> hook) {
  const int handle = nextHook++;
  Hooks()[handle] = std::move(hook);
  return handle;
}

void RemoveEndHook(int handle) { Hooks().erase(handle); }

void RunEndHooks() {
  // Moving the hooks out first makes them run once. Hooks added or removed during the run change
  // the fresh map, not the loop.
  auto hooks = std::move(Hooks());
  Hooks().clear();
  for (auto& [handle, hook] : hooks) hook();
}

}  // namespace vantorra
