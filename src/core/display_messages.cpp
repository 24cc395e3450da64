#include "core/display_messages.h"

#include "core/trap.h"

namespace vantorra {

bool DisplayFSMessage(const std::string&, Integer) {
  return Trap("DisplayFSMessage", [] { return true; });
}

bool DisplayOnlyThisTextFSMessage(const std::string&, Integer) {
  return Trap("DisplayOnlyThisTextFSMessage", [] { return true; });
}

bool DisplayVoiceIfWanted(const std::string&, Integer) {
  return Trap("DisplayVoiceIfWanted", [] { return false; });
}

}  // namespace vantorra
