#pragma once
// Printing a window's image on the default printer. The Qt Print Support implementation lives
// beside the windows that print (it links Qt Widgets); until one is installed nothing is printed.
class QImage;

namespace vantorra::platform {

class Printer {
 public:
  virtual ~Printer() = default;
  // Whether there is a printer to print on at all; the caller tells the user when there is none.
  virtual bool Available() = 0;
  // Prints the image on one page, scaled to fit it. With no printer to print on, nothing happens;
  // a printer that fails throws a RuntimeFault.
  virtual void PrintImage(const QImage& image) = 0;
};

Printer& CurrentPrinter();
void InstallPrinter(Printer* printer);  // nullptr restores the one that has no printer

}  // namespace vantorra::platform
