#pragma once
// File and folder helpers. Paths are program text (Windows-1252, "/" or "\" between components);
// a name not found as written is looked up without regard to case (disk_names.h). Name lists are
// indexed from 0 with element 0 empty; names start at 1.
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime_fault.h"

namespace vantorra {

// True when a file (not a folder) exists at path; an empty or malformed path gives false. When
// the file system cannot be asked at all it shows its own box and the program ends.
bool FileExists(std::string_view path);

// True when a folder exists at path.
bool FolderExists(std::string_view path);

// Copies source to target; false, without any message, when the source is missing, the target
// exists and overwrite is off, or the copy fails.
bool CopyFileIfExists(std::string_view source, std::string_view target, bool overwrite = false);

// CopyFileIfExists for a caller that tells the failure itself: false when the source is missing
// or the target exists and overwrite is off; a copy that fails is a RuntimeFault naming the file
// ("Cannot write <target>: <reason>", "Cannot read <source>: <reason>"), the target as it was.
bool CopyFileUntrapped(std::string_view source, std::string_view target, bool overwrite);

// The whole file, byte for byte, less a UTF-8 byte-order mark at its very start (editors put one
// in front of text files; the program writes none); "" when it does not exist. A file that exists
// but cannot be read is reported ("ReadFile") and the program ends.
std::string ReadFile(std::string_view path);

// The file holds exactly text afterwards. The one way the program writes a file: the old file is
// replaced atomically, never deleted first, so a write that fails leaves it whole. A file that
// cannot be written (a read-only one too) is reported ("WriteFile") and the program ends.
void WriteFile(std::string_view path, std::string_view text);

// ReadFile and WriteFile for a caller that handles the failure itself: a file that cannot be
// read or written is a RuntimeFault thrown to the caller (the file stays as it was), its
// description "Cannot read <path>: <reason>" or "Cannot write <file>: <reason>".
std::string ReadFileUntrapped(std::string_view path);
void WriteFileUntrapped(std::string_view path, std::string_view text);

// The folder's files: a list of 0..(number of files), whose elements from 1 on hold the names of
// the files whose extension equals filter exactly (case matters), or of every file for "*", in
// name order (letter case aside); the rest stay empty. A missing folder gives only element 0; an
// unreadable one is reported.
std::vector<std::string> GetFileList(std::string_view folder, std::string_view filter);

// The folder's sub-folders, names from element 1 on in name order (letter case aside). A missing,
// unreadable or empty folder gives elements 0 and 1, both empty, without any message.
std::vector<std::string> GetSubFolders(std::string_view folder);

// What FileExists does when the file system fails: the box offering the scripting run time's
// download page, then the end of the program.
[[noreturn]] void ReportFileSystemFailure(const RuntimeFault& fault);

// The download page FileExists's failure box offers.
inline constexpr const char* kScriptRuntimeDownloadPage = "https://www.microsoft.com/download/details.aspx?id=8247";

}  // namespace vantorra
