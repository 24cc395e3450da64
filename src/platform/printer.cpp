/*
 * Keeps the current Printer. Until one is installed it is NoPrinter, which reports no printer and
 * ignores every image.
 */
#include "platform/printer.h"

#include "platform/installed.h"

namespace vantorra::platform {
namespace {

class NoPrinter final : public Printer {
 public:
  bool Available() override { return false; }
  void PrintImage(const QImage&) override {}
};

Installed<Printer, NoPrinter> printer;

}  // namespace

Printer& CurrentPrinter() { return printer.Current(); }
void InstallPrinter(Printer* installed) { printer.Install(installed); }

}  // namespace vantorra::platform
