#pragma once
// The entry points through which every subsystem hands a message to the simulator's window. In
// this program they accept the message and show nothing.
#include <string>

#include "core/types.h"

namespace vantorra {

// Accept a message for the simulator's window and its display time in seconds; nothing is shown.
bool DisplayFSMessage(const std::string& text, Integer seconds);
bool DisplayOnlyThisTextFSMessage(const std::string& text, Integer seconds);
// Accepts the message; always false (no caption was shown instead of the voice).
bool DisplayVoiceIfWanted(const std::string& text, Integer seconds);

}  // namespace vantorra
