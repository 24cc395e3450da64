#pragma once
// The caption texts of the instructor's spoken messages, by sound file name.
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

// Global: the loader fills it once at start-up; the sound channels, below the loader, read it.
extern CaptionCollection Captions;

}  // namespace vantorra
