#pragma once
// Reading a web address (or a local file) into a new temporary file, asynchronously on the
// event loop, with progress notifications. The transfer is streamed straight into the file; a
// read that fails leaves no file behind.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vantorra::platform {

// Status codes of the progress notifications.
namespace fetch_status {
inline constexpr int Connecting = 2;
inline constexpr int Redirecting = 3;
inline constexpr int BeginData = 4;
inline constexpr int Data = 5;
inline constexpr int EndData = 6;
}  // namespace fetch_status

struct FetchProgress {
  int64_t received = 0;
  int64_t total = 0;  // 0 while the length is unknown
  int code = 0;
  std::string text;
};

struct FetchResult {
  bool ok = false;
  bool stalled = false;  // no new bytes for the stall time
  std::string path;      // the temporary file, when ok
  std::string error;     // what went wrong, when not ok
};

// One read at a time per object.
class FileFetch {
 public:
  virtual ~FileFetch() = default;
  // Starts reading source ("http://", "https://", "file://" or a plain path) into a new file in
  // folder (the system's temporary folder when empty). A read succeeds only when it completed
  // with a 2xx status (or the local file was read whole) and with the length announced.
  // complete runs exactly once, later, from the event loop.
  virtual void Start(const std::string& source, const std::string& folder,
                     std::function<void(const FetchProgress&)> progress,
                     std::function<void(const FetchResult&)> complete) = 0;
  // Ends the running read and drops its file; no completion follows. Nothing when none runs.
  virtual void Cancel() = 0;
};

// Over Qt Network. Redirects are followed as far as they are no less safe (https never goes on
// over http). A transfer that receives nothing for stallMilliseconds fails.
std::unique_ptr<FileFetch> MakeNetworkFileFetch(int stallMilliseconds = 30000);

}  // namespace vantorra::platform
