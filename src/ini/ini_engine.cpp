/*
 * Turns INI text into entries: ForEachLine cuts the text into lines, SplitINIText cleans each with
 * RemoveINIComments and classes it, carrying the last header down to the lines under it, and
 * ParseINIText keeps only the entries. Two module-level lists hold results: ParseINIFile and
 * ParseINIContent replace the whole-file list that GetValueFromINI searches, and the section
 * parses replace the list read by GetSectionEntryCount and GetSectionEntry. A lookup before its
 * parse throws fault 91.
 */
#include "ini/ini_engine.h"

#include <optional>

#include "core/checked.h"
#include "core/files.h"
#include "core/runtime_fault.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra {
namespace {

// The lists of the last whole-file parse and of the last section parse; empty optionals until
// the first parse of the run.
std::optional<std::vector<IniEntry>> entryList;
std::optional<std::vector<IniEntry>> sectionEntryList;

// Calls fn(line, lineWithItsEnd) for each line of text; CR LF, LF and a lone CR all end a line.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      fn(text.substr(start), text.substr(start));
      return;
    }
    // A CR directly followed by LF counts as one two-character end, so "a\r\nb" yields "a" (whole
    // "a\r\n") then "b"; a final line end adds no empty line, and empty text gives no lines.
    const size_t next = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    fn(text.substr(start, end - start), text.substr(start, next - start));
    start = next;
  }
}

IniEntry SplitEntry(const std::string& section, const std::string& line) {
  const size_t equals = line.find('=');
  // Callers pass only lines holding an "="; the key is upper-cased so lookups match in any case,
  // while the value keeps its case.
  return {section, UCase(Trim(std::string_view(line).substr(0, equals))),
          Trim(std::string_view(line).substr(equals + 1))};
}

std::string ReadExistingFile(const std::string& path) {
  if (!FileExists(path)) throw RuntimeFault(fault::FileNotFound, "File not found");
  return ReadFile(path);
}

}  // namespace

std::string RemoveINIComments(std::string_view line, bool commaEnds) {
  return Trap("RemoveINIComments", [&] {
    const std::string trimmed = Trim(line);
    std::string result;
    bool inQuotes = false;
    char previous = '\0';
    for (char c : trimmed) {
      // The quote only toggles the state and is never copied, so a quoted "a;b" is kept as a;b
      // without its quotes.
      if (c == '"') {
        inQuotes = !inQuotes;
      } else if (!inQuotes && c == ';') {
        break;
      } else if (!inQuotes && c == ',' && commaEnds) {
        break;
      } else if (!inQuotes && c == '/' && previous == '/') {
        // The first slash was already copied; dropping it leaves nothing of the "//".
        result.pop_back();
        break;
      } else {
        result.push_back(c);
      }
      previous = c;
    }
    return Trim(result);
  });
}

std::vector<IniLine> SplitINIText(std::string_view text, bool commaEnds) {
  std::vector<IniLine> lines;
  std::string section;
  ForEachLine(text, [&](std::string_view raw, std::string_view whole) {
    IniLine& line = lines.emplace_back(IniLine{whole, IniLine::Kind::Other, {section, "", ""}});
    const std::string kept = RemoveINIComments(raw, commaEnds);
    if (kept.empty()) return;
    if (kept.front() == '[') {
      // The whole trimmed line becomes the section, brackets included, so "[General]" is stored as
      // "[GENERAL]" and every later line carries it until the next header.
      section = UCase(kept);
      line.kind = IniLine::Kind::Header;
      line.entry.section = section;
    } else if (kept.find('=') != std::string::npos) {
      line.kind = IniLine::Kind::Entry;
      line.entry = SplitEntry(section, kept);
    }
  });
  return lines;
}

std::vector<IniEntry> ParseINIText(std::string_view text, bool commaEnds) {
  std::vector<IniEntry> entries;
  for (auto& line : SplitINIText(text, commaEnds)) {
    if (line.kind == IniLine::Kind::Entry) entries.push_back(std::move(line.entry));
  }
  return entries;
}

void ParseINIFile(const std::string& path, bool commaEnds) {
  Trap("ParseINIFile", [&] { ParseINIContent(ReadExistingFile(path), commaEnds); });
}

void ParseINIContent(std::string_view text, bool commaEnds) { entryList = ParseINIText(text, commaEnds); }

IniEntry GetValueFromINI(std::string_view section, std::string_view key) {
  return Trap("GetValueFromINI", [&] {
    if (!entryList) throw RuntimeFault(91, "Object variable or With block variable not set");
    std::string wantedSection = UCase(Trim(section));
    // Matches the stored bracketed form: "general" becomes "[GENERAL]", while "[General]" is only
    // upper-cased.
    if (wantedSection.empty() || wantedSection.front() != '[') wantedSection = "[" + wantedSection + "]";
    const std::string wantedKey = UCase(Trim(key));
    for (const auto& entry : *entryList) {
      if (entry.section == wantedSection && entry.key == wantedKey) return entry;
    }
    // The empty entry, whose Found() is false, stands for no match.
    return IniEntry{};
  });
}

void ParseINIFileSection(const std::string& path, std::string_view section, bool commaEnds) {
  Trap("ParseINIFileSection", [&] { ParseINIContentSection(ReadExistingFile(path), section, commaEnds); });
}

void ParseINIContentSection(std::string_view text, std::string_view section, bool commaEnds) {
  // Starts a fresh list so no entries of an earlier section parse remain; the wanted section is
  // only upper-cased, not trimmed, so it must be given with brackets and no surrounding blanks.
  sectionEntryList.emplace();
  const std::string wanted = UCase(section);
  for (auto& entry : ParseINIText(text, commaEnds)) {
    if (entry.section == wanted) sectionEntryList->push_back(std::move(entry));
  }
}

Long GetSectionEntryCount() {
  if (!sectionEntryList) throw RuntimeFault(91, "Object variable or With block variable not set");
  return static_cast<Long>(sectionEntryList->size());
}

IniEntry GetSectionEntry(Long index) {
  if (!sectionEntryList) throw RuntimeFault(91, "Object variable or With block variable not set");
  // Index 1 maps to the first stored entry.
  return At(*sectionEntryList, static_cast<long long>(index) - 1);
}

}  // namespace vantorra
