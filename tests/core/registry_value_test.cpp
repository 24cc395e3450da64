/*
 * Checks GetRegistryValue and RegistryText against an in-memory registry built from text and
 * installed for each test. The cases cover each value kind, name matching, missing keys and
 * values, and long texts.
 */
#include <gtest/gtest.h>

#include "core/registry_value.h"
#include "support/fault_capture.h"

using namespace vantorra;
using Bytes = std::vector<Byte>;

namespace {

// The prefix before each value's colon gives its type. A value with no prefix is text, and hex(5)
// is a type the reader does not know.
const char* kRegistry = R"(
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Microsoft Games\Flight Simulator\9.0]
EXE Path=/home/pilot/fs9
Empty=
Root=expand:%SystemRoot%\system32
Code=dword:6
Minus=dword:-1
Blob=hex:01,02,ff
NoBytes=hex:
Names=multi:first\0second
Short=hex(7):00
Odd=hex(5):41,42
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows NT\CurrentVersion]
CurrentVersion=6.1
)";

// Holds the registry whose address is installed, so it must outlive the installation; the
// destructor removes it.
class RegistryScope {
 public:
  explicit RegistryScope(std::string_view text) : registry(text) { platform::InstallRegistry(&registry); }
  ~RegistryScope() { platform::InstallRegistry(nullptr); }
  platform::MemoryRegistry registry;
};

const char* kFs9 = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";

}  // namespace

TEST(GetRegistryValue, ReturnsEachKindByItsType) {
  RegistryScope scope(kRegistry);
  struct Case {
    const char* name;
    RegistryValue expected;
  };
  // Names match without regard to case. A dword comes back as a Long, hex as bytes, and a multi
  // text as one string with its embedded zero. An empty hex(7) comes back as empty text.
  const Case cases[] = {
      {"EXE Path", std::string("/home/pilot/fs9")},
      {"exe path", std::string("/home/pilot/fs9")},
      {"Empty", std::string()},
      {"Root", std::string("%SystemRoot%\\system32")},  // not expanded
      {"Code", Long{6}},
      {"Minus", Long{-1}},
      {"Blob", Bytes{1, 2, 255}},
      {"NoBytes", Bytes{}},
      {"Names", std::string("first\0second", 12)},
      {"Short", std::string()},
      {"Odd", std::string()},  // a type the reader does not know
      {"Missing", std::string()},
  };
  for (const auto& c : cases) EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, kFs9, c.name), c.expected) << c.name;
}

TEST(GetRegistryValue, AMissingKeyGivesTheDefaultButAMissingValueDoesNot) {
  RegistryScope scope(kRegistry);
  const RegistryValue fallback = std::string("fallback");
  // Only a missing key gives the default, which is an empty value when none is passed. A missing
  // value under an existing key gives empty text instead.
  EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nowhere", "X"), RegistryValue{});
  EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nowhere", "X", fallback), fallback);
  EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, kFs9, "Missing", fallback), RegistryValue{std::string()});
  EXPECT_EQ(GetRegistryValue(platform::Hive::CurrentUser, kFs9, "EXE Path"), RegistryValue{});
  EXPECT_EQ(RegistryText(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                                          "CurrentVersion")),
            "6.1");
}

TEST(GetRegistryValue, ReadsALongTextWhole) {
  const std::string path(3000, 'p');
  RegistryScope scope("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Long]\nPath=" + path + "\n");
  EXPECT_EQ(RegistryText(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Long", "Path")), path);
}

TEST(RegistryText, TextsAndNumbersOnly) {
  EXPECT_EQ(RegistryText(std::string("a")), "a");
  EXPECT_EQ(RegistryText(Long{6}), "6");
  EXPECT_EQ(RegistryText(RegistryValue{}), "");
  EXPECT_EQ(RegistryText(Bytes{65}), "");
}
