/*
 * Tests the INI engine through its free functions. RemoveINIComments is checked on single lines,
 * ParseINIFile on files queried by GetValueFromINI, and ParseINIFileSection on a separate entry
 * list read by count and 1-based index. Parsed results are shared state between calls, so each
 * test writes its file to a temporary folder, parses it and only then queries. The cases fix the
 * treatment of quotes, comments, commas, letter case, header blanks and the three line endings
 * (CRLF, LF, lone CR). They also check very large files, and that a missing file ends the program
 * after a fault box that names the parser.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ini/ini_engine.h"
#include "core/runtime_fault.h"
#include "core/trap.h"
#include "support/fault_capture.h"
#include "support/temp_folder.h"

using namespace vantorra;

namespace {

// commaEnds says whether an unquoted comma cuts the value; expected is the cleaned line.
struct CommentCase {
  const char* line;
  bool commaEnds;
  const char* expected;
};

// The cleaning of one line: quotes, comments, commas and trimming.
const CommentCase kCommentCases[] = {
    {"  flaps-position.1 = 10 ; first notch", true, "flaps-position.1 = 10"},
    {"damaging-speed=110,120", true, "damaging-speed=110"},
    {"damaging-speed=110,120", false, "damaging-speed=110,120"},
    {"Folder=\"C:\\a;b,c//d\"", true, "Folder=C:\\a;b,c//d"},
    {"Folder=\"C:\\a;b,c//d\"", false, "Folder=C:\\a;b,c//d"},
    {"FS2004=C://Games/FS9", true, "FS2004=C:"},
    {"url=http:/\"/\"x", true, "url=http://x"},  // a quote between the slashes is no comment
    {"name=\"unclosed ; kept", true, "name=unclosed ; kept"},
    {"// only a comment", true, ""},
    {"; only a comment", true, ""},
    {"a/b=c", true, "a/b=c"},
    {"\ttab=kept\t", true, "\ttab=kept\t"},  // only blanks are trimmed
};

TEST(RemoveINIComments, CleansOneLine) {
  // Each failure is labelled with the input line.
  for (const auto& c : kCommentCases) EXPECT_EQ(RemoveINIComments(c.line, c.commaEnds), c.expected) << c.line;
}

// A default IniEntry as expected means the lookup must find nothing.
struct LookupCase {
  const char* section;
  const char* key;
  bool commaEnds;
  IniEntry expected;
};

// Mixes CRLF, LF-only and lone-CR lines, two keys differing only in case, a header with inner
// blanks and a key before any header.
const char* const kFile =
    "KEY_BEFORE_HEADER=never\r\n"
    "[Flaps.0]\r\n"
    "flaps-position.1=10 ; deg\r\n"
    "damaging-speed=110,120\r\n"
    "path=\"C:\\x;y,z//w\"\r\n"
    "drive=D://Flight\r\n"
    "a=b=c\r\n"
    "empty=\r\n"
    "dup=first\r\n"
    "Dup=second\r\n"
    "no equals sign here\r\n"
    "[ flaps.0 ]\n"
    "inner=blank header\n"
    "[Misc]\r"
    "EndFlight=2\r";

// Section and key match in any case and the section with or without brackets; results come back
// uppercased. For example, "flaps.0" with "FLAPS-POSITION.1" gives section "[FLAPS.0]", key
// "FLAPS-POSITION.1" and value "10" with its comment cut off.
TEST(IniEngine, LinesToSectionKeyValue) {
  const LookupCase cases[] = {
      {"flaps.0", "FLAPS-POSITION.1", true, {"[FLAPS.0]", "FLAPS-POSITION.1", "10"}},
      {"[FLAPS.0]", "flaps-position.1", true, {"[FLAPS.0]", "FLAPS-POSITION.1", "10"}},
      {"flaps.0", "damaging-speed", true, {"[FLAPS.0]", "DAMAGING-SPEED", "110"}},
      {"flaps.0", "damaging-speed", false, {"[FLAPS.0]", "DAMAGING-SPEED", "110,120"}},
      {"flaps.0", "path", true, {"[FLAPS.0]", "PATH", "C:\\x;y,z//w"}},
      {"flaps.0", "path", false, {"[FLAPS.0]", "PATH", "C:\\x;y,z//w"}},
      {"flaps.0", "drive", true, {"[FLAPS.0]", "DRIVE", "D:"}},
      {"flaps.0", "a", true, {"[FLAPS.0]", "A", "b=c"}},
      {"flaps.0", "empty", true, {"[FLAPS.0]", "EMPTY", ""}},
      {"flaps.0", "dup", true, {"[FLAPS.0]", "DUP", "first"}},
      {"flaps.0", "inner", true, {}},             // "[ FLAPS.0 ]" is another section
      {"[ flaps.0 ]", "inner", true, {"[ FLAPS.0 ]", "INNER", "blank header"}},
      {"", "KEY_BEFORE_HEADER", true, {}},        // a key before the first header is never found
      {"misc", "EndFlight", true, {"[MISC]", "ENDFLIGHT", "2"}},  // lone CR line ends
      {"misc", "missing", true, {}},
  };
  testsupport::TempFolder folder;
  const std::string path = folder.Write("case.ini", kFile);
  // commaEnds is a parse argument, so every case parses the file again before its lookup.
  for (const auto& c : cases) {
    ParseINIFile(path, c.commaEnds);
    EXPECT_EQ(GetValueFromINI(c.section, c.key), c.expected) << c.section << " " << c.key;
  }
}

// Headers match in any case, so both "[Sound Files]" and "[SOUND FILES]" are gathered and
// "[Other]" is skipped, giving three entries. The earlier ParseINIFile lookup still answers "1"
// afterwards.
TEST(IniEngine, SectionReaderCollectsEveryOccurrenceAndLeavesTheEntryListAlone) {
  testsupport::TempFolder folder;
  const std::string settings = folder.Write("settings.ini", "[Misc]\r\nEndFlight=1\r\n");
  const std::string captions = folder.Write("english.txt",
                                            "[Sound Files]\r\nA.WAV=one, two\r\n[Other]\r\nB.wav=x\r\n"
                                            "[SOUND FILES]\r\nc.wav=three ; cut\r\n=no key\r\n");
  ParseINIFile(settings, true);
  ParseINIFileSection(captions, "[Sound Files]", false);
  ASSERT_EQ(GetSectionEntryCount(), 3);
  EXPECT_EQ(GetSectionEntry(1), (IniEntry{"[SOUND FILES]", "A.WAV", "one, two"}));
  EXPECT_EQ(GetSectionEntry(2), (IniEntry{"[SOUND FILES]", "C.WAV", "three"}));
  // A line starting with "=" is kept as an entry with an empty key.
  EXPECT_EQ(GetSectionEntry(3), (IniEntry{"[SOUND FILES]", "", "no key"}));
  // The list is 1-based: index 0 and count + 1 both throw RuntimeFault.
  EXPECT_THROW(GetSectionEntry(0), RuntimeFault);
  EXPECT_THROW(GetSectionEntry(4), RuntimeFault);
  EXPECT_EQ(GetValueFromINI("Misc", "EndFlight").value, "1");
}

TEST(IniEngine, EmptyOrCommentOnlyFilesFindNothing) {
  testsupport::TempFolder folder;
  // Covers a zero-byte file and one holding only comments and a blank line.
  for (const char* text : {"", "; nothing\r\n// here\r\n\r\n"}) {
    const std::string path = folder.Write("empty.ini", text);
    ParseINIFile(path, true);
    EXPECT_FALSE(GetValueFromINI("Misc", "EndFlight").Found());
    ParseINIFileSection(path, "[Sound Files]", false);
    EXPECT_EQ(GetSectionEntryCount(), 0);
  }
}

// Both the line count and the value length pass 32767, the largest signed 16-bit number.
TEST(IniEngine, LongFilesAndLinesHaveNoSixteenBitLimit) {
  std::string text = "[Big]\r\n";
  for (int i = 0; i < 40000; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  text += "long=" + std::string(40000, 'x') + "\r\n";
  testsupport::TempFolder folder;
  ParseINIFile(folder.Write("big.ini", text), true);
  EXPECT_EQ(GetValueFromINI("Big", "k39999").value, "39999");
  EXPECT_EQ(GetValueFromINI("Big", "long").value.size(), 40000u);
}

TEST(IniEngine, MissingFileIsReportedByTheParser) {
  testsupport::FaultCapture capture;
  testsupport::TempFolder folder;
  // The missing file ends the program with ProgramEnded after exactly one fault box whose text
  // names ParseINIFile as the location.
  EXPECT_THROW(ParseINIFile(folder.Path("missing.ini"), true), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Location: ParseINIFile"), std::string::npos);
}

}  // namespace
