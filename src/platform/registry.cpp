/*
 * Reads a registry kept as an INI-style text: section lines name full key paths such as
 * "[HKEY_USERS\a\b]", and "name=value" lines below them hold the values. RegistryKeys keeps the
 * whole text and indexes sections by a case-folded hash. A key's values are parsed only when it is
 * opened, by ValuesOf, into a RegistryKey. IniFileRegistry rereads its file when the stat stamp
 * changes, MemoryRegistry serves its own keys, and names are compared ignoring ASCII case
 * throughout.
 */
#include "platform/registry.h"

#include <sys/stat.h>
#include <time.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/installed.h"
#include "platform/text_codec.h"

namespace vantorra::platform {
namespace {

// Only ASCII letters are folded; bytes above 127, such as Windows-1252 accented letters, compare
// exactly.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

// A trailing '\r' is dropped too, so files with CRLF line ends read the same.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string_view TrimBackslashes(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  return path;
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > text.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

struct HiveName {
  Hive hive;
  std::string_view name;
};
constexpr HiveName kHives[] = {
    {Hive::ClassesRoot, "HKEY_CLASSES_ROOT"}, {Hive::CurrentUser, "HKEY_CURRENT_USER"},
    {Hive::LocalMachine, "HKEY_LOCAL_MACHINE"}, {Hive::Users, "HKEY_USERS"},
    {Hive::CurrentConfig, "HKEY_CURRENT_CONFIG"},
};

// An unknown hive gives an empty path, which Find treats as no key. Outer backslashes of keyPath
// are dropped, so "\a\b\" under CurrentUser becomes "HKEY_CURRENT_USER\a\b".
std::string FullKeyPath(Hive hive, std::string_view keyPath) {
  std::string path;
  for (const auto& h : kHives)
    if (h.hive == hive) path = h.name;
  if (path.empty()) return {};
  const std::string_view below = TrimBackslashes(keyPath);
  if (!below.empty()) path += "\\" + std::string(below);
  return path;
}

RegistryData TextData(uint32_t type, std::string_view text) {
  RegistryData data{type, {text.begin(), text.end()}};
  // The text data ends with one zero byte after its characters.
  data.bytes.push_back(0);
  return data;
}

std::optional<RegistryData> HexData(uint32_t type, std::string_view list) {
  RegistryData data{type, {}};
  list = TrimBlanks(list);
  if (list.empty()) return data;
  std::stringstream items{std::string(list)};
  std::string item;
  while (std::getline(items, item, ',')) {
    const std::string_view digits = TrimBlanks(item);
    // Each item must be one or two hex digits, so "0a, ff" gives bytes 10 and 255, while "100"
    // rejects the whole value.
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    unsigned value = 0;
    for (char c : digits) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                                                              : AsciiUpper(c) - 'A' + 10);
    }
    data.bytes.push_back(static_cast<uint8_t>(value));
  }
  return data;
}

std::optional<RegistryData> DWordData(std::string_view number) {
  const std::string text(TrimBlanks(number));
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 0);
  // Accepts decimal, 0x hex or leading-0 octal. The range -2147483648 to 0xFFFFFFFF fits 32 bits,
  // so -1 and 0xFFFFFFFF both store as bytes FF FF FF FF, low byte first.
  if (errno != 0 || *end != '\0' || value < -2147483648LL || value > 0xFFFFFFFFLL) return std::nullopt;
  const auto bits = static_cast<uint32_t>(value);
  return RegistryData{regtype::DWord,
                      {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
                       static_cast<uint8_t>(bits >> 24)}};
}

// Parts split at the two characters backslash and zero. Each part gets its own zero byte and one
// more ends the list, so "a\0b" gives a 0 b 0 0.
RegistryData MultiData(std::string_view texts) {
  RegistryData data{regtype::MultiText, {}};
  size_t start = 0;
  while (true) {
    const size_t at = texts.find("\\0", start);
    const std::string_view one = texts.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    data.bytes.insert(data.bytes.end(), one.begin(), one.end());
    data.bytes.push_back(0);
    if (at == std::string_view::npos) break;
    start = at + 2;
  }
  data.bytes.push_back(0);
  return data;
}

// "hex(5):..." : the type number between the brackets and the list after the colon.
std::optional<RegistryData> TypedHexData(std::string_view value) {
  const size_t close = value.find("):");
  if (close == std::string_view::npos) return std::nullopt;
  const std::string number(value.substr(4, close - 4));
  char* end = nullptr;
  const unsigned long type = std::strtoul(number.c_str(), &end, 16);
  if (number.empty() || *end != '\0' || type > 0xFFFFFFFFul) return std::nullopt;
  return HexData(static_cast<uint32_t>(type), value.substr(close + 2));
}

// Prefixes match ignoring case, and a value with no known prefix is stored whole as text. A
// malformed hex or dword value gives nullopt, and its line is skipped.
std::optional<RegistryData> ParseValue(std::string_view value) {
  if (StartsWithNoCase(value, "text:")) return TextData(regtype::Text, value.substr(5));
  if (StartsWithNoCase(value, "expand:")) return TextData(regtype::ExpandText, value.substr(7));
  if (StartsWithNoCase(value, "hex:")) return HexData(regtype::Binary, value.substr(4));
  if (StartsWithNoCase(value, "hex(")) return TypedHexData(value);
  if (StartsWithNoCase(value, "dword:")) return DWordData(value.substr(6));
  if (StartsWithNoCase(value, "multi:")) return MultiData(value.substr(6));
  return TextData(regtype::Text, value);
}

}  // namespace

namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

// Up to this many values a key is searched in order; beyond, through its index.
constexpr size_t kValuesWithoutIndex = 8;

}  // namespace

// With an index, lookup goes through the upper-cased name; without one, a linear scan compares
// names ignoring case.
const RegistryData* RegistryKey::Find(std::string_view name) const {
  if (!index_.empty()) {
    const auto found = index_.find(Upper(name));
    return found == index_.end() ? nullptr : &values_[found->second].second;
  }
  for (const auto& [valueName, data] : values_)
    if (SameName(valueName, name)) return &data;
  return nullptr;
}

// In both modes, a name already present in any letter case only has its data replaced and keeps
// its first spelling and position.
void RegistryKey::Set(std::string name, RegistryData data) {
  if (index_.empty()) {
    for (auto& [valueName, existing] : values_) {
      if (SameName(valueName, name)) {
        existing = std::move(data);
        return;
      }
    }
    values_.emplace_back(std::move(name), std::move(data));
    // Adding the ninth value builds the index over every value at once. From then on the branch
    // below keeps it current, while values_ keeps insertion order.
    if (values_.size() > kValuesWithoutIndex)
      for (size_t i = 0; i < values_.size(); ++i) index_.emplace(Upper(values_[i].first), i);
    return;
  }
  const auto [at, added] = index_.emplace(Upper(name), values_.size());
  if (!added) {
    values_[at->second].second = std::move(data);
    return;
  }
  values_.emplace_back(std::move(name), std::move(data));
}

namespace {

// Calls fn for every line of the text (without its line end).
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  while (!text.empty()) {
    // A final line without '\n' is still passed; text ending in '\n' gives no empty last line.
    const auto* newline = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
    const size_t end = newline ? static_cast<size_t>(newline - text.data()) : text.size();
    fn(text.substr(0, end));
    if (!newline) break;
    text.remove_prefix(end + 1);
  }
}

// The path of a section line ("[path]", trimmed), else nullopt.
std::optional<std::string_view> SectionPath(std::string_view line) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return TrimBackslashes(TrimBlanks(line.substr(1, line.size() - 2)));
}

bool IsComment(std::string_view line) { return line.empty() || line.front() == ';' || line.front() == '#'; }

// One "name=value" line into the key; other lines are left alone.
void ReadValueLine(std::string_view line, RegistryKey& key) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  std::string name(TrimBlanks(line.substr(0, equals)));
  if (name == "@") name.clear();
  // A line whose value fails to parse is dropped without a message, and a later line with the same
  // name replaces earlier data.
  if (auto data = ParseValue(TrimBlanks(line.substr(equals + 1)))) key.Set(std::move(name), std::move(*data));
}

bool IsAscii(std::string_view text) {
  size_t i = 0;
  uint64_t bits = 0;
  // ORs eight bytes at a time and tests every byte's high bit at the end, so any byte above 127
  // makes the text non-ASCII.
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    bits |= word;
  }
  for (; i < text.size(); ++i) bits |= static_cast<unsigned char>(text[i]);
  return (bits & 0x8080808080808080ull) == 0;
}

uint64_t Mix(uint64_t x) {
  x *= 0xBF58476D1CE4E5B9ull;
  return x ^ (x >> 31);
}

// A hash that is the same for texts differing only in the letter case of ASCII letters (it folds
// a few other characters too; the table compares the texts themselves).
uint64_t FoldedHash(std::string_view text) {
  constexpr uint64_t kFold = 0x2020202020202020ull;
  uint64_t hash = 0x9E3779B97F4A7C15ull ^ text.size();
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    hash = Mix(hash ^ (word | kFold));
  }
  uint64_t tail = 0;
  std::memcpy(&tail, text.data() + i, text.size() - i);
  return Mix(hash ^ (tail | kFold)) ^ (hash >> 29);
}

}  // namespace

void RegistryKeys::HashTable::Reserve(size_t count) {
  // The slot count is a power of two, at least 16 and at least twice count, so Insert's mask works
  // and the table is at most half full; 20 keys give 64 slots.
  size_t size = 16;
  while (size < count * 2) size *= 2;
  slots_.assign(size, 0);
}

void RegistryKeys::HashTable::Insert(uint64_t hash, size_t value) {
  // Linear probing starts from the hash's low bits. A zero slot is empty, so stored values start
  // at 1.
  size_t i = hash & (slots_.size() - 1);
  while (slots_[i] != 0) i = (i + 1) & (slots_.size() - 1);
  slots_[i] = Tag(hash) | value;
}

RegistryKeys::RegistryKeys(std::string fileText) : text_(std::move(fileText)) {
  // Pure ASCII text, or text that is not valid UTF-8, is kept as it is and read as Windows-1252;
  // UTF-8 with other characters is converted first.
  if (!IsAscii(text_) && IsValidUtf8(text_)) text_ = Utf8ToWin1252(text_);
  const std::string_view text(text_);
  // The sections, each with the lines up to the next one.
  ForEachLine(text, [&](std::string_view raw) {
    const std::string_view line = TrimBlanks(raw);
    if (IsComment(line)) return;
    const auto path = SectionPath(line);
    if (!path) return;
    // Sections store offsets and sizes into text_. Each body first runs to the end of the text and
    // is cut back when the next section line is found.
    const size_t lineEnd = static_cast<size_t>(raw.data() - text.data()) + raw.size();
    if (!sections_.empty()) sections_.back().body.size = static_cast<size_t>(raw.data() - text.data()) - sections_.back().body.at;
    sections_.push_back({{static_cast<size_t>(path->data() - text.data()), path->size()}, {lineEnd, text.size() - lineEnd}});
  });
  keys_.Reserve(sections_.size());
  std::string_view lastParent;
  for (size_t i = 0; i < sections_.size(); ++i) {
    const std::string_view path = Text(sections_[i].path);
    const uint64_t hash = FoldedHash(path);
    // keys_ holds each distinct path once, as its first section's index plus one, so a match means
    // the path was already seen.
    const size_t first = keys_.Find(hash, [&](size_t value) { return SameName(Text(sections_[value - 1].path), path); });
    if (first != 0) {  // a key written in several sections: its sections are read in order
      Section& head = sections_[first - 1];
      // Later sections of the same key are chained through next from the first one, with last
      // pointing at the tail. ValuesOf reads them in file order, so later values win.
      sections_[head.last].next = i + 1;
      head.last = i;
      continue;
    }
    sections_[i].last = i;
    keys_.Insert(hash, i + 1);
    // Every key above it exists too, without values of its own unless it has a section.
    const size_t slash = path.rfind('\\');
    // Top-level paths have no parents, and a section sharing the previous section's parent skips
    // the walk, because those parents are already recorded.
    if (slash == std::string_view::npos || slash == 0 || path.substr(0, slash) == lastParent) continue;
    lastParent = path.substr(0, slash);
    // Walks up from the nearest parent, "A\B\C" giving "A\B" and then "A". It stops at the first
    // parent already recorded, since each recorded parent's ancestors were recorded in the same
    // walk.
    for (size_t cut = slash; cut != std::string_view::npos && cut > 0; cut = path.rfind('\\', cut - 1)) {
      const std::string_view parent = path.substr(0, cut);
      const uint64_t parentHash = FoldedHash(parent);
      if (parentIndex_.Find(parentHash, [&](size_t value) { return SameName(Text(parents_[value - 1]), parent); }))
        break;
      // Before the table passes half full, it is rebuilt larger from parents_, because Insert
      // never grows it.
      if (parents_.size() * 2 >= parentIndex_.Capacity()) {
        parentIndex_.Reserve(parents_.size() * 2 + 8);
        for (size_t p = 0; p < parents_.size(); ++p) parentIndex_.Insert(FoldedHash(Text(parents_[p])), p + 1);
      }
      parents_.push_back({static_cast<size_t>(parent.data() - text.data()), parent.size()});
      parentIndex_.Insert(parentHash, parents_.size());
    }
  }
}

RegistryKey RegistryKeys::ValuesOf(size_t first) const {
  RegistryKey key;
  // Indexes are one-based here, so a next of 0 ends the chain.
  for (size_t at = first + 1; at != 0; at = sections_[at - 1].next) {
    ForEachLine(Text(sections_[at - 1].body), [&](std::string_view raw) {
      const std::string_view line = TrimBlanks(raw);
      if (!IsComment(line)) ReadValueLine(line, key);
    });
  }
  return key;
}

std::optional<RegistryKey> RegistryKeys::Find(Hive hive, std::string_view keyPath) const {
  const std::string wanted = FullKeyPath(hive, keyPath);
  if (wanted.empty()) return std::nullopt;
  const uint64_t hash = FoldedHash(wanted);
  const size_t first = keys_.Find(hash, [&](size_t value) { return SameName(Text(sections_[value - 1].path), wanted); });
  if (first != 0) return ValuesOf(first - 1);
  // A path that is only a parent of other keys, or a bare hive, opens as a key with no values; any
  // other path is missing.
  if (parentIndex_.Find(hash, [&](size_t value) { return SameName(Text(parents_[value - 1]), wanted); }) ||
      TrimBackslashes(keyPath).empty())
    return RegistryKey{};
  return std::nullopt;
}

std::vector<std::pair<std::string, RegistryKey>> RegistryKeys::All() const {
  std::vector<std::pair<std::string, RegistryKey>> keys;
  for (size_t i = 0; i < sections_.size(); ++i) {
    // Only the first section of each path is listed, with the values of all its sections merged.
    const bool firstOfKey = keys_.Find(FoldedHash(Text(sections_[i].path)), [&](size_t value) { return value == i + 1; });
    if (firstOfKey) keys.emplace_back(std::string(Text(sections_[i].path)), ValuesOf(i));
  }
  return keys;
}

std::vector<std::pair<std::string, RegistryKey>> ParseRegistryText(std::string_view fileText) {
  return RegistryKeys(std::string(fileText)).All();
}

std::string DefaultRegistryFile() {
  // VANTORRA_REGISTRY wins when set and non-empty, then $XDG_CONFIG_HOME, then $HOME/.config. With
  // none of them, the empty name means there is no registry file.
  if (const char* file = std::getenv("VANTORRA_REGISTRY"); file && *file) return file;
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::string(home) + "/.config";
  } else {
    return {};
  }
  return config + "/vantorra/registry.ini";
}

namespace {

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

// The file's whole text; nullopt when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    text.resize(static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace

std::optional<RegistryKey> IniFileRegistry::OpenKey(Hive hive, std::string_view keyPath) {
  // The default location is looked up again on every call, so a changed environment picks another
  // file.
  const std::string file = filePath_.empty() ? DefaultRegistryFile() : filePath_;
  struct stat st {};
  if (file.empty() || ::stat(file.c_str(), &st) != 0) {
    loaded_.reset();
    return std::nullopt;
  }
  const Stamp stamp{file,
                    static_cast<uint64_t>(st.st_dev),
                    static_cast<uint64_t>(st.st_ino),
                    static_cast<uint64_t>(st.st_size),
                    Nanoseconds(st.st_mtim),
                    Nanoseconds(st.st_ctim)};
  // File times move in coarse steps: a file changed within a second of the last read may have
  // changed again under the same time stamp, so it is read again until it has been quiet.
  constexpr int64_t kQuietNs = 1'000'000'000;
  // A file modified within a second before the last read is read again; one stamped 10.2 s and
  // read at 10.9 s gives 11.2 > 10.9, so the next open rereads it.
  const bool mayHaveChanged = stamp.modifiedNs + kQuietNs > loadedAtNs_;
  if (!loaded_ || !(*loaded_ == stamp) || mayHaveChanged) {
    timespec now {};
    // The time is taken before reading, so a write during the read lands inside the quiet window
    // and forces another read.
    clock_gettime(CLOCK_REALTIME, &now);
    std::optional<std::string> text = ReadWhole(file);
    if (!text) {
      // A failed read forgets the stamp, so the next call reads the file again.
      loaded_.reset();
      return std::nullopt;
    }
    keys_ = RegistryKeys(std::move(*text));
    loaded_ = stamp;
    loadedAtNs_ = Nanoseconds(now);
    ++loads_;
  }
  return keys_.Find(hive, keyPath);
}

std::optional<RegistryKey> MemoryRegistry::OpenKey(Hive hive, std::string_view keyPath) {
  // opened counts every lookup, misses included.
  ++opened;
  return keys_.Find(hive, keyPath);
}

namespace {
Installed<Registry, IniFileRegistry> registry;
}  // namespace

Registry& CurrentRegistry() { return registry.Current(); }
void InstallRegistry(Registry* installed) { registry.Install(installed); }

}  // namespace vantorra::platform
