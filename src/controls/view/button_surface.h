#pragma once
// What the web-style and the shaded button share: their properties, the face drawn into a
// cached pixmap only when the state or a property that redraws changes (a plain repaint shows
// the cache), the caption of one or more lines, the picture style and the icon.
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "controls/property_bag.h"

namespace vantorra::controls {

class ButtonSurface : public QWidget {
  Q_OBJECT
 public:
  explicit ButtonSurface(QWidget* parent = nullptr);

  // Setters that redraw at once, before the event loop runs again.
  void SetCaption(const QString& caption);
  void SetEnabled(bool enabled);
  void SetFont(const QFont& font);
  void SetFontBold(bool bold);
  void SetFontItalic(bool italic);
  void SetFontName(const QString& name);
  void SetFontSize(double size);
  void SetForeColor(RawColor color);
  void SetImageNormal(const QImage& image);
  void SetButtonStyle(int style);
  void SetIcon(const QImage& icon);
  // Setters that only store: the value shows at the next redraw.
  void SetBackColor(RawColor color);
  void SetImageHover(const QImage& image);
  void SetImageDown(const QImage& image);
  void SetImageDisable(const QImage& image);

  // Pictures that are drawings rather than bitmaps, drawn at the resolution the face is drawn
  // at, so that on a scaled screen they are as sharp as the text beside the button. The source
  // is asked for the picture of a slot at the face's pixel ratio each time the face is drawn;
  // a null image (or no source) shows the bitmap set for the slot, enlarged.
  enum class PictureSlot { Normal, Hover, Down, Disable };
  using PictureSource = std::function<QImage(PictureSlot slot, qreal pixelRatio)>;
  void SetPictureSource(PictureSource source);

  const ButtonProperties& Properties() const { return properties_; }
  // Loads a saved instance (no redraw in between, one at the end) and saves one.
  void ReadBag(const PropertyBag& bag);
  PropertyBag WriteBag() const;

  // Room for the caption's lines with a margin, so that layouts give the button its size.
  QSize sizeHint() const override;
  // A layout never squeezes the caption: the least size is the room it needs.
  QSize minimumSizeHint() const override { return sizeHint(); }

  int State() const { return state_; }
  // How many times the face was drawn; a plain repaint does not count.
  int RedrawCount() const { return redraws_; }

 signals:
  void Click();
  // A property was set (the container's change notice).
  void PropertyChanged();

 protected:
  // The shaded face of the drawn style (and of any disabled button) for the current state.
  virtual void DrawBackground(QPainter& painter) = 0;
  void DrawShading(QPainter& painter, Scheme scheme, bool focusFrame);
  void SetStateValue(int state) { state_ = state; }
  void Redraw();

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize FacePixels(qreal pixelRatio) const;
  void RedrawAt(qreal pixelRatio);
  const QImage& Picture(PictureSlot slot) const;
  PictureSlot PictureSlotForState() const;
  QImage PictureAtFaceResolution(PictureSlot slot) const;
  void DrawCaption(QPainter& painter);
  template <class T, class V>
  void Store(T& field, V&& value, bool redraw);

  ButtonProperties properties_;
  PictureSource pictureSource_;
  QPixmap face_;
  int state_ = 0;
  int redraws_ = 0;
};

}  // namespace vantorra::controls
