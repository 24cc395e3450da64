#pragma once
// Typed letters of an ICAO code box become capitals; pasted text stays as it was pasted.
#include <QObject>

namespace vantorra::view {

class UpperCaseTyping final : public QObject {
 public:
  using QObject::QObject;
  // Installs a filter, owned by the box, on a line edit.
  static void InstallOn(QObject* lineEdit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vantorra::view
