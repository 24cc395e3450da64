#pragma once
// A printer that counts the images it is given; `available` says whether there is one at all.
// Installed for its lifetime.
#include "platform/printer.h"

namespace vantorra::testsupport {

class RecordingPrinter final : public platform::Printer {
 public:
  explicit RecordingPrinter(bool isAvailable = true) : available(isAvailable) { platform::InstallPrinter(this); }
  ~RecordingPrinter() override { platform::InstallPrinter(nullptr); }
  RecordingPrinter(const RecordingPrinter&) = delete;
  RecordingPrinter& operator=(const RecordingPrinter&) = delete;

  bool Available() override { return available; }
  void PrintImage(const QImage&) override { ++printed; }

  bool available;
  int printed = 0;
};

}  // namespace vantorra::testsupport
