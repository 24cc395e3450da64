#pragma once
// Opening documents, folders and web addresses with the desktop's opener, and starting a
// program with an argument list. No command string is ever handed to a shell.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantorra::platform {

// Result codes as the program's callers know them: above 32 is success.
constexpr int32_t kShellOpened = 42;
constexpr int32_t kShellFileNotFound = 2;
constexpr int32_t kShellNoAssociation = 31;

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a file or folder path, or a web address (http:, https:, mailto:), with its default
  // action. Returns kShellOpened, or a code of 32 or less when it cannot be opened. The desktop's
  // opener runs on after the call: when it gives up later (a browser that will not start),
  // refused runs then, on the user-interface thread; an empty refused asks nothing of it.
  virtual int32_t Open(const std::string& target, std::function<void()> refused) = 0;
  // Starts a program with the given arguments in the given folder; false when it cannot start.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& workingFolder) = 0;
};

Shell& CurrentShell();
void InstallShell(Shell* shell);

}  // namespace vantorra::platform
