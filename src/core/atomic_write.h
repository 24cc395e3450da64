#pragma once
// Replacing a file's contents safely: the bytes go into a new file in the same folder, which is
// then renamed over the old one. The old file is never deleted first, so a write that fails
// leaves it whole. WriteFile (files.h) is the one caller; every file the program writes goes
// through it.
#include <filesystem>
#include <string_view>

namespace vantorra {

// Throws RuntimeFault (PathNotFound, PermissionDenied or PathFileAccess) when the file cannot
// be written; the old file then keeps its contents and no temporary file is left behind.
// `replace` false: a file already at target is a PathFileAccess fault and stays as it was.
// A file the user may not write (read-only, say) is a PermissionDenied fault and stays as it was.
// The file keeps its permissions; a new one gets 0666 less the umask.
void ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes, bool replace = true);

}  // namespace vantorra
