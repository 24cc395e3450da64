/*
 * Puts a window image on one page through QPrinter. DefaultPrinter takes the system default
 * printer, else the first one known. PdfPrinter writes to a file path and counts the images
 * printed. Both draw with Paint, which fits the image into the printable area.
 */
#include "logbook/view/qt_printer.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/runtime_fault.h"

namespace vantorra::view {

namespace {

// The image scaled to the printable area, its proportions kept, at the area's top left.
void Paint(QPrinter& printer, const QImage& image) {
  QPainter painter;
  // A painter that cannot start or finish on the printer ends the print with runtime fault 482.
  if (!painter.begin(&printer)) throw RuntimeFault(482, "Printer error");
  const QRect area = painter.viewport();
  QSize size = image.size();
  // For example, an 800x600 image on a 4000x5000 area scales to 4000x3000 and keeps the top left.
  size.scale(area.size(), Qt::KeepAspectRatio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(area.topLeft(), size), image);
  if (!painter.end()) throw RuntimeFault(482, "Printer error");
}

// A system may know printers without naming one its default.
QPrinterInfo PrinterToUse() {
  const QPrinterInfo preferred = QPrinterInfo::defaultPrinter();
  if (!preferred.isNull()) return preferred;
  const QList<QPrinterInfo> known = QPrinterInfo::availablePrinters();
  return known.isEmpty() ? QPrinterInfo() : known.first();
}

}  // namespace

bool DefaultPrinter::Available() { return !PrinterToUse().isNull(); }

void DefaultPrinter::PrintImage(const QImage& image) {
  const QPrinterInfo info = PrinterToUse();
  if (info.isNull()) return;
  QPrinter printer(info, QPrinter::HighResolution);
  Paint(printer, image);
}

void PdfPrinter::PrintImage(const QImage& image) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path_);
  Paint(printer, image);
  ++printed_;
}

}  // namespace vantorra::view
