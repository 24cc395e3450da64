#pragma once
// The INI engine: reads the program's INI-form files (settings, scenarios, aircraft data, the
// captions file, flight plans in INI form); their writers build the whole text themselves.
//
// Lines are cleaned first (RemoveINIComments): outside double quotes a ";" or "//" ends the line,
// and so does a "," when commaEnds is set; the quotes themselves are dropped. A kept line that
// starts with "[" opens a section (upper-cased as a whole, brackets kept); any other kept line
// with an "=" is an entry: key before the first "=", trimmed and upper-cased; value after it,
// trimmed. Lines may end in CR LF, LF or CR.
//
// The engine keeps the entries of the last ParseINIFile and, separately, those of the last
// ParseINIFileSection: one parse and its lookups at a time.
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace vantorra {

struct IniEntry {
  std::string section;
  std::string key;
  std::string value;
  bool Found() const { return !key.empty() || !section.empty() || !value.empty(); }
  friend bool operator==(const IniEntry&, const IniEntry&) = default;
};

std::string RemoveINIComments(std::string_view line, bool commaEnds);

// Reads the file into the entry list; a missing file is a fault (callers check FileExists first).
void ParseINIFile(const std::string& path, bool commaEnds);
// Puts the entries of a file's text, read already, into the entry list, as ParseINIFile does.
void ParseINIContent(std::string_view text, bool commaEnds);

// The first entry of the section (brackets optional, any case) and key (any case), or the empty
// entry. Faults before the first ParseINIFile.
IniEntry GetValueFromINI(std::string_view section, std::string_view key);

// Reads only the entries under every header equal to section (given with brackets, any case).
void ParseINIFileSection(const std::string& path, std::string_view section, bool commaEnds);
// The same for a file's text, read already.
void ParseINIContentSection(std::string_view text, std::string_view section, bool commaEnds);
Long GetSectionEntryCount();
// Entry 1..GetSectionEntryCount(); anything else is a Subscript out of range fault.
IniEntry GetSectionEntry(Long index);

// The entries of an INI text, in line order (what ParseINIFile keeps for a file's content).
std::vector<IniEntry> ParseINIText(std::string_view text, bool commaEnds);

// One line of an INI text as the reader takes it.
struct IniLine {
  enum class Kind { Other, Header, Entry };  // Other: blank, comment only, or no "="
  std::string_view text;  // the line as it stands, its line end included
  Kind kind = Kind::Other;
  IniEntry entry;         // section: the one the line lies in (a header's own); key and value: an entry's
};
// Every line of text, in order; the views point into text.
std::vector<IniLine> SplitINIText(std::string_view text, bool commaEnds);

}  // namespace vantorra
