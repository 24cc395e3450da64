/*
 * Tests the registry text and its readers. ParseRegistryText turns sectioned text into named keys
 * of typed values, and MemoryRegistry serves keys from such text. IniFileRegistry serves them from
 * a file named by VANTORRA_REGISTRY or found under the user's config folder. Key and value names
 * match without regard to case, a section written twice merges with its later values winning, and
 * a parent of a written key opens even without a section of its own. IniFileRegistry parses its
 * file again only when the file has changed, and loads() counts those parses.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/registry.h"
#include "support/temp_folder.h"

using namespace vantorra::platform;
using Bytes = std::vector<uint8_t>;

namespace {

// Builds an expected text-style value of the given type: the text's bytes and one terminating zero
// byte, so "1" becomes {'1', 0}.
RegistryData Text(uint32_t type, std::string_view text) {
  RegistryData data{type, Bytes(text.begin(), text.end())};
  data.bytes.push_back(0);
  return data;
}

// A private folder for the files of one test; the registry file it names in the environment is
// forgotten with it.
class Sandbox : public vantorra::testsupport::TempFolder {
 public:
  Sandbox() : TempFolder("vantorra-registry") {}
  // Unsetting the variable keeps a path set by one test from reaching the next test, which would
  // otherwise read from a folder that no longer exists.
  ~Sandbox() { unsetenv("VANTORRA_REGISTRY"); }
};

}  // namespace

TEST(RegistryText, EveryValueKindHasANotation) {
  // A plain value is text trimmed of the blanks around it. A text: prefix keeps everything after
  // it, so "dword:7" stays text. The expand:, hex:, dword:, multi: and hex(n): prefixes choose the
  // type, and EXPAND: shows that case does not matter. Both CR LF and LF end a line, and a line
  // starting with ; is a comment.
  const auto keys = ParseRegistryText(
      "; written by the launcher\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\r\n"
      "Plain = C:\\FS9\\ \r\n"
      "Prefixed=text:dword:7\n"
      "Expand=EXPAND:%ProgramFiles%\\x\n"
      "Bin=hex:00, 7f,FF\n"
      "NoBin=hex:\n"
      "Dec=dword:6\n"
      "Hex=dword:0xFFFFFFFF\n"
      "Neg=dword:-2\n"
      "Multi=multi:a\\0b\\0\n"
      "Raw=hex(b):01\n"
      "@=unnamed\n"
      "BadDword=dword:12x\n"
      "BadHex=hex:1g\n"
      "TooBig=dword:4294967296\n"
      "no equals sign\n");
  // All values fall in one key, and neither the comment line nor the line without '=' adds
  // anything.
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].first, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Test");
  const RegistryKey& key = keys[0].second;
  struct Case {
    const char* name;
    RegistryData data;
  };
  // A dword is four bytes, lowest first: 6 becomes {6,0,0,0}, and -2 wraps to 0xFFFFFFFE,
  // {0xFE,0xFF,0xFF,0xFF}. hex(b) keeps the raw type number 11. multi: turns each \0 into a zero
  // byte and ends with two more zeros. The value named @ is found under the empty name.
  const Case cases[] = {
      {"Plain", Text(regtype::Text, "C:\\FS9\\")},
      {"Prefixed", Text(regtype::Text, "dword:7")},
      {"Expand", Text(regtype::ExpandText, "%ProgramFiles%\\x")},
      {"Bin", {regtype::Binary, {0x00, 0x7F, 0xFF}}},
      {"NoBin", {regtype::Binary, {}}},
      {"Dec", {regtype::DWord, {6, 0, 0, 0}}},
      {"Hex", {regtype::DWord, {0xFF, 0xFF, 0xFF, 0xFF}}},
      {"Neg", {regtype::DWord, {0xFE, 0xFF, 0xFF, 0xFF}}},
      {"Multi", {regtype::MultiText, {'a', 0, 'b', 0, 0, 0}}},
      {"Raw", {11, {1}}},
      {"", Text(regtype::Text, "unnamed")},
  };
  for (const auto& c : cases) {
    const RegistryData* data = key.Find(c.name);
    ASSERT_NE(data, nullptr) << c.name;
    EXPECT_EQ(*data, c.data) << c.name;
  }
  // A value whose text cannot be read as its type is dropped rather than kept as text: 12x is no
  // number, 1g is no hex byte, and 4294967296 is one above the largest 32-bit value.
  for (const char* unreadable : {"BadDword", "BadHex", "TooBig", "no equals sign"})
    EXPECT_EQ(key.Find(unreadable), nullptr) << unreadable;
}

// The line before any section is dropped. The second header differs in case and has a trailing
// backslash, yet it names the same key, so X=2 replaces x=1 and y joins it.
TEST(RegistryText, SectionsMergeAndTheLastValueWins) {
  const auto keys = ParseRegistryText(
      "orphan=ignored\n[HKEY_USERS\\A]\nx=1\n[hkey_users\\a\\]\nX=2\ny=3\n");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(*keys[0].second.Find("x"), Text(regtype::Text, "2"));
  EXPECT_EQ(*keys[0].second.Find("Y"), Text(regtype::Text, "3"));
}

// Valid UTF-8 in a value is turned into the program's single-byte text, and a byte that does not
// begin valid UTF-8 is kept as it stands, so both files give the same value.
TEST(RegistryText, Utf8TextBecomesProgramText) {
  const auto utf8 = ParseRegistryText("[HKEY_USERS\\K]\nPath=/home/Jos\xC3\xA9\n");
  EXPECT_EQ(*utf8[0].second.Find("Path"), Text(regtype::Text, "/home/Jos\xE9"));
  const auto legacy = ParseRegistryText("[HKEY_USERS\\K]\nPath=/home/Jos\xE9\n");  // not UTF-8: kept
  EXPECT_EQ(*legacy[0].second.Find("Path"), Text(regtype::Text, "/home/Jos\xE9"));
}

// Paths match by whole parts, so "Mak" does not open "Maker". The wrong hive or an unknown hive
// number gives no key. opened counts every call, found or not: six calls give 6.
TEST(MemoryRegistry, OpensKeysWithoutRegardToCase) {
  MemoryRegistry registry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\\Product]\nv=1\n");
  EXPECT_TRUE(registry.OpenKey(Hive::LocalMachine, "software\\maker\\PRODUCT"));
  EXPECT_TRUE(registry.OpenKey(Hive::LocalMachine, "SOFTWARE\\Maker\\Product\\"));
  EXPECT_TRUE(registry.OpenKey(Hive::LocalMachine, "SOFTWARE\\Maker"));  // has a sub-key
  EXPECT_FALSE(registry.OpenKey(Hive::LocalMachine, "SOFTWARE\\Mak"));
  EXPECT_FALSE(registry.OpenKey(Hive::CurrentUser, "SOFTWARE\\Maker\\Product"));
  EXPECT_FALSE(registry.OpenKey(static_cast<Hive>(42), "SOFTWARE"));
  EXPECT_EQ(registry.opened, 6);
}

// The rewrite to v=2 is seen on the very next open. A path to a missing file gives no key, and so
// does an empty key path.
TEST(IniFileRegistry, ReadsTheFileNamedByTheEnvironmentAtEveryOpen) {
  Sandbox sandbox;
  const std::string file = sandbox.Write("reg.ini", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\nv=1\n");
  setenv("VANTORRA_REGISTRY", file.c_str(), 1);
  IniFileRegistry registry;
  ASSERT_TRUE(registry.OpenKey(Hive::LocalMachine, "SOFTWARE\\A"));
  EXPECT_EQ(*registry.OpenKey(Hive::LocalMachine, "SOFTWARE\\A")->Find("v"), Text(regtype::Text, "1"));
  sandbox.Write("reg.ini", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\nv=2\n");
  EXPECT_EQ(*registry.OpenKey(Hive::LocalMachine, "SOFTWARE\\A")->Find("v"), Text(regtype::Text, "2"));
  setenv("VANTORRA_REGISTRY", (sandbox.Root() / "missing.ini").c_str(), 1);
  EXPECT_FALSE(registry.OpenKey(Hive::LocalMachine, "SOFTWARE\\A"));
  EXPECT_FALSE(registry.OpenKey(Hive::LocalMachine, ""));
}

// With VANTORRA_REGISTRY unset, the file is vantorra/registry.ini under XDG_CONFIG_HOME. The
// earlier value of that variable is put back at the end so that later tests see the same
// environment.
TEST(IniFileRegistry, DefaultsToTheUsersConfigFolder) {
  Sandbox sandbox;
  unsetenv("VANTORRA_REGISTRY");
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string savedValue = saved ? saved : "";
  setenv("XDG_CONFIG_HOME", sandbox.Root().c_str(), 1);
  EXPECT_EQ(DefaultRegistryFile(), (sandbox.Root() / "vantorra/registry.ini").string());
  sandbox.Write("vantorra/registry.ini", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\B]\nw=dword:3\n");
  IniFileRegistry registry;
  EXPECT_TRUE(registry.OpenKey(Hive::LocalMachine, "SOFTWARE\\B"));
  if (saved) setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
}

// A file written long ago is parsed once however many keys are opened, and again after a change.
TEST(IniFileRegistry, ParsesItsFileOncePerChange) {
  Sandbox sandbox;
  const std::string file = sandbox.Write("reg.ini", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\nv=1\n");
  auto backdate = [&] {
    // Both the access time and the modification time go back to one fixed second, so a rewrite can
    // leave the modification time unchanged.
    const timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
  };
  backdate();
  IniFileRegistry registry(file);
  // A hundred opens of the unchanged file parse it just once.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(registry.OpenKey(Hive::LocalMachine, "SOFTWARE\\A"));
  EXPECT_EQ(registry.loads(), 1);
  sandbox.Write("reg.ini", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\nv=22\n");
  backdate();  // same time stamp as before: the size and the change time still tell
  // v=22 is one byte longer than v=1, so the size alone differs and forces the second parse.
  EXPECT_EQ(*registry.OpenKey(Hive::LocalMachine, "SOFTWARE\\A")->Find("v"), Text(regtype::Text, "22"));
  EXPECT_EQ(registry.loads(), 2);
  // Opening the parent key of the same unchanged file parses nothing again.
  EXPECT_TRUE(registry.OpenKey(Hive::LocalMachine, "SOFTWARE"));
  EXPECT_EQ(registry.loads(), 2);
}

// Many keys and many values: every one found, sections written twice merged, sub-key parents present.
TEST(RegistryText, ManyKeysAndValuesAreFoundByName) {
  std::string text;
  // 2000 sections Key0 to Key1999, each with v=k. Key7 follows again in lower case and adds w.
  // Then one key holds 500 values, and Value3 is repeated in other case.
  for (int k = 0; k < 2000; ++k) text += "[HKEY_CURRENT_USER\\Many\\Key" + std::to_string(k) + "]\nv=" + std::to_string(k) + "\n";
  text += "[hkey_current_user\\many\\key7]\nw=seven\n";
  text += "[HKEY_CURRENT_USER\\Wide]\n";
  for (int v = 0; v < 500; ++v) text += "Value" + std::to_string(v) + "=" + std::to_string(v) + "\n";
  text += "VALUE3=again\n";
  MemoryRegistry registry(text);
  for (int k : {0, 1, 999, 1999}) {
    // Both the key path and the value name differ in case from the text.
    const auto key = registry.OpenKey(Hive::CurrentUser, "Many\\KEY" + std::to_string(k));
    ASSERT_TRUE(key) << k;
    EXPECT_EQ(*key->Find("V"), Text(regtype::Text, std::to_string(k)));
  }
  EXPECT_EQ(*registry.OpenKey(Hive::CurrentUser, "Many\\Key7")->Find("w"), Text(regtype::Text, "seven"));
  EXPECT_EQ(*registry.OpenKey(Hive::CurrentUser, "Many\\Key7")->Find("v"), Text(regtype::Text, "7"));
  // Key2000 is one past the last key written, while "many" opens as the parent of every KeyN.
  EXPECT_FALSE(registry.OpenKey(Hive::CurrentUser, "Many\\Key2000"));
  EXPECT_TRUE(registry.OpenKey(Hive::CurrentUser, "many"));
  const auto wide = registry.OpenKey(Hive::CurrentUser, "Wide");
  ASSERT_TRUE(wide);
  EXPECT_EQ(*wide->Find("value499"), Text(regtype::Text, "499"));
  EXPECT_EQ(*wide->Find("Value3"), Text(regtype::Text, "again"));
  EXPECT_EQ(wide->Find("Value500"), nullptr);
}
