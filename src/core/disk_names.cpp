/*
 * Turns program paths, which are Windows-1252 with "\" or "/", into file-system paths and resolves
 * them on disk without regard to letter case. OnDisk walks the written path one component at a
 * time. It asks MatchInFolder for a case-insensitive match only while every earlier component was
 * found. ProgramText converts names from the file system back into program text.
 */
#include "core/disk_names.h"

#include <optional>
#include <system_error>

#include "core/text.h"
#include "platform/text_codec.h"

namespace vantorra {
namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code ec;
  // symlink_status makes a dangling symbolic link still count as existing; an error gives a status
  // that exists() reports as false.
  return fs::exists(fs::symlink_status(path, ec));
}

// The entry of folder whose name equals `name` without regard to case.
std::optional<fs::path> MatchInFolder(const fs::path& folder, const fs::path& name) {
  const std::string wanted = UCase(ProgramText(name));
  std::error_code ec;
  fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) return std::nullopt;
  std::optional<fs::path> best;
  for (const auto& entry : entries) {
    const fs::path candidate = entry.path().filename();
    if (UCase(ProgramText(candidate)) != wanted) continue;
    // Several entries can match, such as Readme and README on a case-sensitive disk; the smallest
    // native byte string wins, so directory order does not decide.
    if (!best || candidate.native() < best->native()) best = candidate;
  }
  return best;
}

}  // namespace

fs::path NativePath(std::string_view programPath) {
  std::string utf8 = Win1252ToUtf8(programPath);
  for (auto& c : utf8)
    if (c == '\\') c = '/';
  return fs::path(utf8);
}

fs::path OnDisk(std::string_view programPath) {
  const fs::path written = NativePath(programPath);
  if (written.empty() || Exists(written)) return written;

  fs::path resolved = written.root_path();
  bool matching = true;
  for (const auto& component : written.relative_path()) {
    if (component.empty()) continue;  // the trailing "/" of a folder path, added back below
    fs::path next = resolved / component;
    // Once a component matches nothing, later ones stay as written, because nothing below a
    // missing folder can be found; "." and ".." are never matched.
    if (matching && component != "." && component != ".." && !Exists(next)) {
      if (auto match = MatchInFolder(resolved, component)) next = resolved / *match;
      else matching = false;
    }
    resolved = std::move(next);
  }
  // A written path ending in "/" has no filename; appending an empty component puts the trailing
  // separator back, so "data\maps\" resolves to "data/maps/".
  if (!written.has_filename() && !resolved.empty()) resolved /= "";
  return resolved;
}

std::string ProgramText(const fs::path& name) { return Utf8ToWin1252(name.native()); }

}  // namespace vantorra
