/*
 * Each message entry point records its call name, text and seconds in the request log, inside Trap
 * under its own name, and shows nothing.
 */
#include "core/display_messages.h"

#include "core/request_log.h"
#include "core/trap.h"

namespace vantorra {

bool DisplayFSMessage(const std::string& text, Integer seconds) {
  return Trap("DisplayFSMessage", [&] {
    Requests().Add({.call = "DisplayFSMessage", .subject = text, .seconds = seconds});
    return true;
  });
}

bool DisplayOnlyThisTextFSMessage(const std::string& text, Integer seconds) {
  return Trap("DisplayOnlyThisTextFSMessage", [&] {
    Requests().Add({.call = "DisplayOnlyThisTextFSMessage", .subject = text, .seconds = seconds});
    return true;
  });
}

bool DisplayVoiceIfWanted(const std::string& text, Integer seconds) {
  return Trap("DisplayVoiceIfWanted", [&] {
    Requests().Add({.call = "DisplayVoiceIfWanted", .subject = text, .seconds = seconds});
    // The other two entry points return true; this one does not.
    return false;
  });
}

}  // namespace vantorra
