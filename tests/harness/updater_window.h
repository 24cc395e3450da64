#pragma once
// vantorra-harness --window updater: the update downloader's face, RunUpdate run once with the
// boxes answered OK and Yes (or No to the question with --confirm no), then a JSON dump of the
// status texts, the boxes, what the shell was asked to open and the four value labels.
//   --current-version V --version-file URL --download-file URL --location PATH --log FILE
//   [--auto-run] [--confirm yes|no] [--timeout-ms N] [--run] [--png OUT] [--dump]
// --png photographs the face once the transfer shows its speed (at the end when it never does).
#include <string>
#include <vector>

namespace vantorra::harness {

int RunUpdaterWindow(const std::vector<std::string>& arguments);

}  // namespace vantorra::harness
