#pragma once
// The caption texts of the instructor's spoken messages, by sound file name, and the entry points
// through which every subsystem hands a message to the simulator's window. In this program the
// display routines accept the message and show nothing.
#include <map>
#include <string>

#include "core/types.h"

namespace vantorra {

// Sound file name (upper case, compared exactly) -> caption text. Rebuilt as a whole by the
// captions loader; the instructor only reads it.
class CaptionCollection {
 public:
  bool Exists(const std::string& key) const { return items_.count(key) != 0; }
  // Adds key -> text; the first text of a key stays.
  void Add(const std::string& key, const std::string& text) { items_.emplace(key, text); }
  // The caption of key; a missing key is an "Invalid procedure call" fault.
  const std::string& Item(const std::string& key) const;
  Long Count() const { return static_cast<Long>(items_.size()); }
  void Clear() { items_.clear(); }

 private:
  std::map<std::string, std::string> items_;
};

extern CaptionCollection Captions;

// Accept a message for the simulator's window and its display time in seconds; nothing is shown.
bool DisplayFSMessage(const std::string& text, Integer seconds);
bool DisplayOnlyThisTextFSMessage(const std::string& text, Integer seconds);
// Accepts the message; always false (no caption was shown instead of the voice).
bool DisplayVoiceIfWanted(const std::string& text, Integer seconds);

}  // namespace vantorra
