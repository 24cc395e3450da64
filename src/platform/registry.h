#pragma once
// The read-only registry: named values under keys of a few root keys ("hives").
//
// On Linux the registry is a text file: the file named by VANTORRA_REGISTRY, else
// $XDG_CONFIG_HOME/vantorra/registry.ini (XDG_CONFIG_HOME defaults to ~/.config). It is UTF-8
// (a file that is not valid UTF-8 is taken as Windows-1252). One section per key, named by its
// full path starting with the hive; one line per value:
//
//   ; comment (a line starting with ";" or "#")
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Microsoft Games\Flight Simulator\9.0]
//   EXE Path=/home/pilot/fs9                text
//   Note=text:dword:not a number            text (the "text:" prefix is dropped)
//   Root=expand:%SystemRoot%\system32       expandable text, kept unexpanded
//   Blob=hex:01,02,ff                       binary bytes (hex:  with nothing after it: 0 bytes)
//   Code=dword:6                            32-bit integer, decimal or 0x-prefixed hex, may be negative
//   Names=multi:first\0second               multi-text: "\0" separates the texts
//   Other=hex(5):00,01                      raw bytes of any type number (here type 5)
//   @=value                                 the key's unnamed value
//
// Key paths and value names are matched without regard to letter case; blanks around names and
// values are ignored; a repeated value name keeps the last line. A line whose value cannot be read
// in its notation (dword:12x, hex:zz) is skipped, so that value does not exist.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vantorra::platform {

// Root keys, with the values their handles have on Windows.
enum class Hive : uint32_t {
  ClassesRoot = 0x80000000u,
  CurrentUser = 0x80000001u,
  LocalMachine = 0x80000002u,
  Users = 0x80000003u,
  CurrentConfig = 0x80000005u,
};

// Value types, numbered as on Windows.
namespace regtype {
constexpr uint32_t None = 0;
constexpr uint32_t Text = 1;
constexpr uint32_t ExpandText = 2;
constexpr uint32_t Binary = 3;
constexpr uint32_t DWord = 4;
constexpr uint32_t MultiText = 7;
}  // namespace regtype

// One value as the registry stores it: texts are Windows-1252 bytes ending in a zero byte,
// multi-texts end in two zero bytes, a 32-bit integer is 4 little-endian bytes.
struct RegistryData {
  uint32_t type = regtype::None;
  std::vector<uint8_t> bytes;
  friend bool operator==(const RegistryData&, const RegistryData&) = default;
};

class RegistryKey {
 public:
  // nullptr when the key has no value of that name (case-insensitive).
  const RegistryData* Find(std::string_view name) const;
  void Set(std::string name, RegistryData data);  // replaces a value of the same name

 private:
  std::vector<std::pair<std::string, RegistryData>> values_;
  // Upper-case name -> place in values_, kept once a key has more than a few values.
  std::unordered_map<std::string, size_t> index_;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // The key, or nullopt when it does not exist or cannot be read.
  virtual std::optional<RegistryKey> OpenKey(Hive hive, std::string_view keyPath) = 0;
};

// The registry file's keys: section path (as written, brackets removed) and its values.
std::vector<std::pair<std::string, RegistryKey>> ParseRegistryText(std::string_view fileText);

// The registry file's path: VANTORRA_REGISTRY, else the file under the user's config folder.
std::string DefaultRegistryFile();

// The keys of a registry text, found by path in constant time. Loading finds the sections only;
// a key's values are read from its lines when the key is looked up.
class RegistryKeys {
 public:
  explicit RegistryKeys(std::string fileText = {});
  // The key, an empty one for a path that only has sub-keys (or is a hive), else nullopt.
  std::optional<RegistryKey> Find(Hive hive, std::string_view keyPath) const;
  // Every key with its values, in the order of the keys' first sections.
  std::vector<std::pair<std::string, RegistryKey>> All() const;

 private:
  struct Span {
    size_t at = 0, size = 0;
  };
  struct Section {
    Span path, body;   // places in text_
    size_t next = 0;   // the same key's next section (its place + 1), 0 for none
    size_t last = 0;   // for a key's first section: its last section's place
  };
  // Open addressing by hash; `same(value)` tells whether a stored value is the one looked for.
  class HashTable {
   public:
    void Reserve(size_t count);
    template <class Same>
    size_t Find(uint64_t hash, Same&& same) const {
      if (slots_.empty()) return 0;
      const uint64_t tag = Tag(hash);
      for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
        const uint64_t slot = slots_[i];
        if (slot == 0) return 0;
        if ((slot & kTagMask) == tag && same(static_cast<size_t>(slot & ~kTagMask))) return slot & ~kTagMask;
      }
    }
    void Insert(uint64_t hash, size_t value);  // value > 0 and below 2^32
    size_t Capacity() const { return slots_.size(); }

   private:
    static constexpr uint64_t kTagMask = 0xFFFFFFFF00000000ull;
    static uint64_t Tag(uint64_t hash) { return (hash | 0x8000000000000000ull) & kTagMask; }
    std::vector<uint64_t> slots_;  // hash's tag and value; 0 for an empty slot
  };
  std::string_view Text(Span span) const { return std::string_view(text_).substr(span.at, span.size); }
  RegistryKey ValuesOf(size_t first) const;

  std::string text_;
  std::vector<Section> sections_;
  HashTable keys_;             // path -> place of the key's first section + 1
  std::vector<Span> parents_;  // paths of the keys' parents
  HashTable parentIndex_;      // path -> place in parents_ + 1
};

// The registry file: read and parsed again only when it changed (another file named, or its
// identity, size or time stamps differ, or it was written too recently for its time stamp to
// tell); an empty path means DefaultRegistryFile() at each OpenKey.
class IniFileRegistry final : public Registry {
 public:
  explicit IniFileRegistry(std::string filePath = {}) : filePath_(std::move(filePath)) {}
  std::optional<RegistryKey> OpenKey(Hive hive, std::string_view keyPath) override;
  int loads() const { return loads_; }  // how many times the file was parsed

 private:
  struct Stamp {
    std::string file;
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedNs = 0, changedNs = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  std::string filePath_;
  std::optional<Stamp> loaded_;  // what the parsed keys were read from
  int64_t loadedAtNs_ = 0;       // when that file was read
  RegistryKeys keys_;
  int loads_ = 0;
};

// Test double holding the keys of a registry text in memory.
class MemoryRegistry final : public Registry {
 public:
  explicit MemoryRegistry(std::string_view fileText = {}) : keys_(std::string(fileText)) {}
  std::optional<RegistryKey> OpenKey(Hive hive, std::string_view keyPath) override;
  int opened = 0;  // how many times OpenKey was asked

 private:
  RegistryKeys keys_;
};

// The registry in use: the file registry until another is installed.
Registry& CurrentRegistry();
void InstallRegistry(Registry* registry);  // nullptr restores the file registry

}  // namespace vantorra::platform
