#pragma once
// How the program ends after a trapped failure: at once, through one injectable terminator.
// The real one runs the registered last-moment hooks (the simulator link unlinks its shared
// region) and exits without running any window-closing code; the test one throws ProgramEnded.
#include <functional>

namespace vantorra {

class Terminator {
 public:
  virtual ~Terminator() = default;
  [[noreturn]] virtual void EndProgram() = 0;
};

// Thrown by the test terminator. Not a std::exception, so no trap catches it.
struct ProgramEnded {};

void InstallTerminator(Terminator* terminator);  // nullptr restores the real one
[[noreturn]] void EndProgram();

// Work that must happen even when the program ends at once (closing the link's shared region).
// Returns a handle for RemoveEndHook.
int AddEndHook(std::function<void()> hook);
void RemoveEndHook(int handle);
void RunEndHooks();

}  // namespace vantorra
