#include "core/program_end.h"

#include <cstdlib>
#include <map>

namespace vantorra {
namespace {

std::map<int, std::function<void()>>& Hooks() {
  static std::map<int, std::function<void()>> hooks;
  return hooks;
}
int nextHook = 1;

class ExitTerminator final : public Terminator {
 public:
  [[noreturn]] void EndProgram() override {
    RunEndHooks();
    std::_Exit(1);
  }
};

ExitTerminator exitTerminator;
Terminator* installed = nullptr;

}  // namespace

void InstallTerminator(Terminator* terminator) { installed = terminator; }

void EndProgram() {
  (installed ? *installed : static_cast<Terminator&>(exitTerminator)).EndProgram();
  std::abort();  // a terminator never returns
}

int AddEndHook(std::function<void()> hook) {
  const int handle = nextHook++;
  Hooks()[handle] = std::move(hook);
  return handle;
}

void RemoveEndHook(int handle) { Hooks().erase(handle); }

void RunEndHooks() {
  auto hooks = std::move(Hooks());
  Hooks().clear();
  for (auto& [handle, hook] : hooks) hook();
}

}  // namespace vantorra
