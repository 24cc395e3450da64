#include "app/load_captions.h"

#include "ini/ini_engine.h"
#include "core/captions.h"
#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/trap.h"

namespace vantorra::app {

// Clearing first means that a missing or unreadable file leaves Captions empty, not holding the
// previous file's captions.
void LoadCaptions(const std::string& path) {
  Trap("LoadCaptions", [&] {
    Captions.Clear();
    if (!FileExists(path)) return;
    const auto text = ReadFileOrTell(path, "The captions were not loaded.");
    if (!text) return;
    ParseINIContentSection(*text, "[Sound Files]", false);
    const Long count = GetSectionEntryCount();
    for (Long i = 1; i <= count; ++i) {
      const IniEntry entry = GetSectionEntry(i);
      // Entries with an empty key are skipped. For a repeated key the first caption is kept and
      // later ones are ignored.
      if (entry.key.empty() || Captions.Exists(entry.key)) continue;
      Captions.Add(entry.key, entry.value);
    }
  });
}

}  // namespace vantorra::app
