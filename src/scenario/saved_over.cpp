/*
 * Merges a newly built scenario text with the text of the file it replaces. The reader splits both
 * texts into lines, and the written side's sections and section/key pairs are collected. The
 * replaced lines are then sorted into extra keys of the written sections and whole sections the
 * written text lacks. The written lines are copied in order, each section closed by its extra
 * keys, and the lacking sections follow.
 */
#include "scenario/saved_over.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ini/ini_engine.h"

namespace vantorra::scenario {
namespace {

constexpr bool kCommaEnds = true;  // as the scenario loader parses

// A line counts as blank when it is empty or holds only spaces, CR and LF. A tab makes a line
// non-blank.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \r\n") == std::string_view::npos; }

void AppendLine(std::string& out, std::string_view line) {
  out.append(line);
  // Example: "x=1" becomes "x=1\r\n", an empty line becomes "\r\n", and "x=1\n" stays as it is.
  if (line.empty() || (line.back() != '\n' && line.back() != '\r')) out.append("\r\n");
}

}  // namespace

std::string TextSavedOver(std::string_view written, std::string_view replaced) {
  const std::vector<IniLine> writtenLines = SplitINIText(written, kCommaEnds);
  std::set<std::string> writtenSections;
  std::set<std::pair<std::string, std::string>> writtenKeys;
  for (const auto& line : writtenLines) {
    if (line.kind == IniLine::Kind::Header) writtenSections.insert(line.entry.section);
    if (line.kind == IniLine::Kind::Entry) writtenKeys.insert({line.entry.section, line.entry.key});
  }

  std::map<std::string, std::vector<std::string_view>> keptKeys;  // by written section
  std::vector<std::vector<std::string_view>> keptSections;         // header first
  for (const auto& line : SplitINIText(replaced, kCommaEnds)) {
    const std::string& section = line.entry.section;
    // The reader leaves the section empty for lines before the first header, so those lines are
    // dropped.
    if (section.empty()) continue;  // before the first header
    if (writtenSections.count(section)) {
      if (line.kind == IniLine::Kind::Entry && !writtenKeys.count({section, line.entry.key}))
        keptKeys[section].push_back(line.text);
      continue;
    }
    if (line.kind == IniLine::Kind::Header) keptSections.emplace_back();
    keptSections.back().push_back(line.text);
  }

  std::string out;
  std::string section;
  std::string blanks;  // held back until the section's next line, so kept keys come before them
  // Closes a section by emitting its kept keys ahead of its held-back blank lines. The first call
  // comes before any header, with section "", where nothing is kept.
  const auto closeSection = [&] {
    for (std::string_view kept : keptKeys[section]) AppendLine(out, kept);
    out += blanks;
    blanks.clear();
  };
  for (const auto& line : writtenLines) {
    if (line.kind == IniLine::Kind::Header) {
      closeSection();
      section = line.entry.section;
    } else if (line.kind == IniLine::Kind::Other && IsBlank(line.text)) {
      blanks.append(line.text);
      continue;
    }
    out += blanks;
    blanks.clear();
    out.append(line.text);
  }
  closeSection();

  for (auto& lines : keptSections) {
    while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
    // Example: written "[a]\r\nx=1\r\n" over replaced "[a]\r\ny=2\r\n[c]\r\nz=3\r\n\r\n" gives
    // "[a]\r\nx=1\r\ny=2\r\n\r\n[c]\r\nz=3\r\n". The kept section's trailing blank line is dropped
    // and one "\r\n" separates it.
    if (!out.empty()) out.append("\r\n");
    for (std::string_view line : lines) AppendLine(out, line);
  }
  return out;
}

}  // namespace vantorra::scenario
