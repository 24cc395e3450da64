/*
 * Stores button properties as a name-to-value map. Lookups ignore letter case, and writes skip
 * values equal to their default, so a bag holds only what differs. ReadProperties and
 * WriteProperties pass the same defaults for each key, so writing a set of properties and reading
 * them back with the same ambient font yields the stored values.
 */
#include "controls/property_bag.h"

namespace vantorra::controls {

QVariantMap::const_iterator PropertyBag::Find(const QString& key) const {
  // A linear, case-insensitive scan returns the first match in the map's case-sensitive key order,
  // so it wins if "Font" and "font" are both present.
  for (auto it = values_.cbegin(); it != values_.cend(); ++it)
    if (it.key().compare(key, Qt::CaseInsensitive) == 0) return it;
  return values_.cend();
}

QVariant PropertyBag::Read(const QString& key, const QVariant& defaultValue) const {
  const auto it = Find(key);
  return it == values_.cend() ? defaultValue : it.value();
}

void PropertyBag::Write(const QString& key, const QVariant& value, const QVariant& defaultValue) {
  // A value equal to its default is not stored, and any entry already under the key is left as it
  // was.
  if (value == defaultValue) return;
  values_.insert(key, value);
}

ButtonProperties NewButtonProperties(const QFont& ambient) {
  ButtonProperties properties;
  properties.font = ambient;
  return properties;
}

namespace {

QVariant Color(RawColor color) { return QVariant::fromValue<quint32>(color); }
// A null QImage stands for no picture, so an empty image is never written.
const QVariant kNoPicture = QVariant::fromValue(QImage());

QImage Picture(const PropertyBag& bag, const char* key) { return bag.Read(key, kNoPicture).value<QImage>(); }

}  // namespace

ButtonProperties ReadProperties(const PropertyBag& bag, const QFont& ambient) {
  ButtonProperties p;
  // Colours are stored as quint32 and read back the same way.
  p.backColor = bag.Read("BackColor", Color(syscolor::ButtonFace)).value<quint32>();
  p.borderStyle = bag.Read("BorderStyle", 0).toInt();
  p.enabled = bag.Read("Enabled", true).toBool();
  p.font = bag.Read("Font", ambient).value<QFont>();
  // FontBold and FontItalic override the stored font; a missing key gives false, even when the
  // stored Font was bold.
  p.font.setBold(bag.Read("FontBold", false).toBool());
  p.font.setItalic(bag.Read("FontItalic", false).toBool());
  // A font always has a name and a size: an empty name or a size 0 keeps the font's own.
  const QString name = bag.Read("FontName", QString()).toString();
  if (!name.isEmpty()) p.font.setFamily(name);
  const double size = bag.Read("FontSize", 0.0).toDouble();
  // The size check also passes over the -1 that pointSizeF returns for a pixel-sized font.
  if (size > 0) p.font.setPointSizeF(size);
  p.foreColor = bag.Read("ForeColor", Color(syscolor::ButtonText)).value<quint32>();
  p.caption = bag.Read("Caption", QString()).toString();
  p.imageNormal = Picture(bag, "ImageNormal");
  p.imageHover = Picture(bag, "ImageHover");
  p.imageDown = Picture(bag, "ImageDown");
  p.imageDisable = Picture(bag, "ImageDisable");
  p.icon = Picture(bag, "Icon");
  p.buttonStyle = bag.Read("ButtonType", 0).toInt();
  return p;
}

PropertyBag WriteProperties(const ButtonProperties& p, const QFont& ambient) {
  PropertyBag bag;
  bag.Write("BackColor", Color(p.backColor), Color(syscolor::ButtonFace));
  bag.Write("BorderStyle", p.borderStyle, 0);
  bag.Write("Enabled", p.enabled, true);
  // Font is written only when it differs from the ambient font, but FontName and FontSize are
  // written whenever they are non-empty and non-zero.
  bag.Write("Font", p.font, ambient);
  bag.Write("FontBold", p.font.bold(), false);
  bag.Write("FontItalic", p.font.italic(), false);
  bag.Write("FontName", p.font.family(), QString());
  bag.Write("FontSize", p.font.pointSizeF(), 0.0);
  bag.Write("ForeColor", Color(p.foreColor), Color(syscolor::ButtonText));
  bag.Write("Caption", p.caption, QString());
  // Each image is written only when it differs from the null image.
  for (const auto& [key, image] : {std::pair{"ImageNormal", &p.imageNormal}, std::pair{"ImageHover", &p.imageHover},
                                   std::pair{"ImageDown", &p.imageDown}, std::pair{"ImageDisable", &p.imageDisable},
                                   std::pair{"Icon", &p.icon}})
    bag.Write(key, QVariant::fromValue(*image), kNoPicture);
  bag.Write("ButtonType", p.buttonStyle, 0);
  return bag;
}

}  // namespace vantorra::controls
