#pragma once
// frmLoadRunways: the small modal window that loads the runway data file and shows how far the
// load has come, then closes itself.
#include <QDialog>

#include "approach/runway_loader.h"

class QLabel;

namespace vantorra::controls {
class ShadedButton;
}

namespace vantorra::view {

class RunwayLoaderDialog final : public approach::RunwayLoaderWindow, private approach::LoadProgress {
 public:
  explicit RunwayLoaderDialog(QWidget* parent = nullptr) : parent_(parent) {}
  approach::RunwayLoad ShowModal() override;

 private:
  void SetLoadingCaption(const std::string& caption) override;
  void UpdateProgress(double fraction) override;

  QWidget* parent_;
  QLabel* lblLoading_ = nullptr;
  controls::ShadedButton* cmdProgress_ = nullptr;
};

}  // namespace vantorra::view
