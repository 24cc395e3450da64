#pragma once
// The saved properties of a button: a bag of named values whose keys match without regard to
// case. Reading takes each key with its default when absent; writing leaves out every value
// that equals its default.
#include <QFont>
#include <QImage>
#include <QString>
#include <QVariantMap>

#include "controls/colors.h"

namespace vantorra::controls {

class PropertyBag {
 public:
  QVariant Read(const QString& key, const QVariant& defaultValue) const;
  void Write(const QString& key, const QVariant& value, const QVariant& defaultValue);
  // Stores a value as given (the saved form a container hands over).
  void Put(const QString& key, const QVariant& value) { values_.insert(key, value); }
  const QVariantMap& Values() const { return values_; }

 private:
  QVariantMap::const_iterator Find(const QString& key) const;
  QVariantMap values_;
};

// Every property a web-style or shaded button keeps, with the values of a new instance.
struct ButtonProperties {
  RawColor backColor = syscolor::ButtonFace;
  int borderStyle = 0;
  bool enabled = true;
  QFont font;
  RawColor foreColor = syscolor::ButtonText;
  QString caption;
  QImage imageNormal, imageHover, imageDown, imageDisable, icon;
  int buttonStyle = 0;  // 1 = picture style

  bool PictureStyle() const { return buttonStyle == 1; }
};

// A new instance: everything at its initial value, the container's ambient font.
ButtonProperties NewButtonProperties(const QFont& ambient);
ButtonProperties ReadProperties(const PropertyBag& bag, const QFont& ambient);
PropertyBag WriteProperties(const ButtonProperties& properties, const QFont& ambient);

}  // namespace vantorra::controls
