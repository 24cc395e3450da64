/*
 * Implements the file and folder helpers over POSIX reads and std::filesystem, mapping every
 * program path through OnDisk first so that names resolve without regard to case. Reads go through
 * ReadBytes, whose failures become RuntimeFaults naming the path as the caller wrote it; writes
 * and copies end in ReplaceFileContents. ReadFile, WriteFile, FolderExists and GetFileList run
 * their work inside Trap, while FileExists sends any exception to ReportFileSystemFailure, which
 * ends the program. Folder listings sort names by their upper-case form, ties by raw bytes, and
 * put an empty element 0 in front.
 */
#include "core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/atomic_write.h"
#include "core/disk_names.h"
#include "core/launch_application.h"
#include "core/program_end.h"
#include "core/text.h"
#include "core/trap.h"
#include "platform/dialogs.h"
#include "core/paths.h"

namespace vantorra {
namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& path) {
  std::error_code ec;
  // The error_code overload keeps a failed query from throwing; it then answers false, so an
  // unreachable path reads as no file.
  return fs::is_regular_file(path, ec);
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// The fault names the file as the caller wrote it and the system's reason.
[[noreturn]] void RaiseReadFailure(int error, std::string_view path) {
  // The path is the caller's program text, not the resolved one, so the message shows what was
  // written.
  const std::string text = "Cannot read " + std::string(path) + ": " + std::system_category().message(error);
  // Access errors and a missing file get their own fault numbers; every other errno becomes a
  // general path/file access fault.
  switch (error) {
    case EACCES:
    case EPERM: throw RuntimeFault(fault::PermissionDenied, text);
    case ENOENT: throw RuntimeFault(fault::FileNotFound, text);
    default: throw RuntimeFault(fault::PathFileAccess, text);
  }
}

std::string ReadBytes(const fs::path& file, std::string_view path) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseReadFailure(errno, path);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    // Reads to end of file in 64 KiB chunks; a read interrupted by a signal (EINTR) is retried,
    // and any other error closes the descriptor before the fault is raised.
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      // errno is saved first because close may change it.
      const int error = errno;
      ::close(fd);
      RaiseReadFailure(error, path);
    }
  }
  ::close(fd);
  return bytes;
}

// The names of a folder's entries that pass `keep`, in the order a case-insensitive file system
// lists them. An unreadable folder is a PermissionDenied fault.
template <class Keep>
std::vector<std::string> EntryNames(const fs::path& folder, Keep keep) {
  std::error_code ec;
  fs::directory_iterator entries(folder, ec);
  if (ec) throw RuntimeFault(fault::PermissionDenied, "Permission denied");
  std::vector<std::string> names;
  // increment with an error code turns the iterator into the end iterator on failure, so the loop
  // stops and the error is checked after it.
  for (auto it = entries; it != fs::directory_iterator(); it.increment(ec)) {
    if (keep(*it)) names.push_back(ProgramText(it->path().filename()));
  }
  if (ec) throw RuntimeFault(fault::PathFileAccess, "Path/File access error");
  // Orders by upper-cased name, and names that differ only in case by raw bytes: "b", "A", "a"
  // sorts to "A", "a", "b".
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UCase(a), ub = UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

bool IsFileEntry(const fs::directory_entry& entry) {
  std::error_code ec;
  // is_regular_file on an entry follows symbolic links, so a link to a file counts; a failed query
  // gives false.
  return entry.is_regular_file(ec);
}

bool IsFolderEntry(const fs::directory_entry& entry) {
  std::error_code ec;
  return entry.is_directory(ec);
}

}  // namespace

void ReportFileSystemFailure(const RuntimeFault& failure) {
  // The fault's number and description are formatted with FileExists as the failing call.
  const std::string text = ErrorText(failure.number, failure.description, "FileExists") +
                           "\r\n\r\nThe 'Windows Script Runtime' can often fix this error.\r\n"
                           "Would you like to visit Microsoft's web site to download it?";
  if (platform::CurrentDialogs().MessageBox(text, platform::MsgButtons::YesNo, platform::MsgIcon::Question, "") ==
      platform::MsgResult::Yes)
    LaunchApplication(kScriptRuntimeDownloadPage);
  // The function is declared never to return, so nothing may follow the end of the program here.
  EndProgram();
}

bool FileExists(std::string_view path) {
  try {
    // IsFile reports its own errors as false; the catch takes exceptions from OnDisk.
    return IsFile(OnDisk(path));
  } catch (const std::exception&) {
    // No return follows, because ReportFileSystemFailure never returns.
    ReportFileSystemFailure(FaultOf(std::current_exception()));
  }
}

bool FolderExists(std::string_view path) {
  return Trap("FolderExists", [&] { return IsFolder(OnDisk(path)); });
}

bool CopyFileIfExists(std::string_view source, std::string_view target, bool overwrite) {
  try {
    // Any exception from reading or writing is turned into false, without a message.
    return CopyFileUntrapped(source, target, overwrite);
  } catch (const std::exception&) {
    return false;
  }
}

bool CopyFileUntrapped(std::string_view source, std::string_view target, bool overwrite) {
  const fs::path from = OnDisk(source);
  // A missing source, or a folder, returns false before the target is resolved.
  if (!IsFile(from)) return false;
  const fs::path to = OnDisk(target);
  std::error_code ec;
  // Without overwrite, anything at the target, file or folder, makes the copy return false; a
  // failed exists query counts as absent.
  if (!overwrite && fs::exists(to, ec)) return false;
  // The whole source is read into memory before the target is touched, so a failed read leaves the
  // target as it was.
  ReplaceFileContents(to, ReadBytes(from, source), overwrite);
  return true;
}

std::string ReadFileUntrapped(std::string_view path) {
  const fs::path file = OnDisk(path);
  // A folder or a missing path reads as empty text, not as a fault.
  if (!IsFile(file)) return std::string();
  std::string bytes = ReadBytes(file, path);
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Only a mark at the very start is removed; the same three bytes later in the file stay.
  if (std::string_view(bytes).starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
  return bytes;
}

void WriteFileUntrapped(std::string_view path, std::string_view text) { ReplaceFileContents(OnDisk(path), text); }

std::string ReadFile(std::string_view path) {
  return Trap("ReadFile", [&] { return ReadFileUntrapped(path); });
}

void WriteFile(std::string_view path, std::string_view text) {
  Trap("WriteFile", [&] { WriteFileUntrapped(path, text); });
}

std::vector<std::string> GetFileList(std::string_view folder, std::string_view filter) {
  return Trap("GetFileList", [&] {
    const fs::path where = OnDisk(folder);
    // A missing folder yields a one-element list holding only the empty element 0.
    if (!IsFolder(where)) return std::vector<std::string>(1);
    const std::vector<std::string> files = EntryNames(where, IsFileEntry);
    // Sized for every file plus element 0; names the filter rejects leave empty slots at the end,
    // so three files with one match give {"", "a.txt", "", ""}.
    std::vector<std::string> list(files.size() + 1);
    size_t next = 1;
    for (const auto& name : files)
      if (filter == "*" || GetFileExtension(name) == filter) list[next++] = name;
    return list;
  });
}

std::vector<std::string> GetSubFolders(std::string_view folder) {
  try {
    const fs::path where = OnDisk(folder);
    if (IsFolder(where)) {
      std::vector<std::string> list = EntryNames(where, IsFolderEntry);
      // An empty folder falls through to the two-element result, as a missing or unreadable one
      // does.
      if (!list.empty()) {
        list.insert(list.begin(), std::string());
        return list;
      }
    }
  } catch (const std::exception&) {
  }
  return std::vector<std::string>(2);
}

}  // namespace vantorra
