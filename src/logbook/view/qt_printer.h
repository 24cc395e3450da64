#pragma once
// The window image on paper through Qt Print Support: the default printer, or a PDF file for
// tests and the harness.
#include <QString>

#include "platform/printer.h"

namespace vantorra::view {

// The system's default printer, else the first it knows; with none, nothing is printed.
class DefaultPrinter final : public platform::Printer {
 public:
  bool Available() override;
  void PrintImage(const QImage& image) override;
};

// A PDF file of one page per image printed (the last print replaces the file).
class PdfPrinter final : public platform::Printer {
 public:
  explicit PdfPrinter(QString path) : path_(std::move(path)) {}
  bool Available() override { return true; }
  void PrintImage(const QImage& image) override;
  int Printed() const { return printed_; }

 private:
  QString path_;
  int printed_ = 0;
};

}  // namespace vantorra::view
