/*
 * Builds the program's own widgets for model buttons and keeps them in step with the model. Each
 * widget passes its click, and for the web-style button its state change, to the model's handler
 * by way of RunUserAction. A refresh closure is connected to the button's change watch and is run
 * once at creation. It copies visibility, tooltip and face properties to the widget through a
 * ButtonFaceSync, which remembers what it last pushed so that an unchanged value causes no setter
 * call.
 */
#include "controls/view/button_binding.h"

#include <QImage>
#include <QPointer>
#include <memory>
#include <string>

#include "form/view/control_binding.h"
#include "platform/qt_text.h"

namespace vantorra::view {
namespace {

// The model's pictures by slot: the surface's picture slots, then the icon.
using Slot = controls::ButtonSurface::PictureSlot;
constexpr int Index(Slot slot) { return static_cast<int>(slot); }
// Slots 0 to 3 follow the surface's picture slots and the icon takes 4, so the name table holds
// five entries.
constexpr int kIcon = Index(Slot::Disable) + 1;

// Pushes the model button's face properties to the widget, each only when it changed, so that
// the setters that redraw run only for a real change.
class ButtonFaceSync {
 public:
  // The first call pushes every value because synced_ is still false; later calls push only what
  // differs from the copy kept here.
  void operator()(const form::Button& model, controls::ButtonSurface& widget) {
    const QString caption = ToQt(model.Caption());
    if (!synced_ || caption != caption_) widget.SetCaption(caption_ = caption);
    if (!synced_ || model.FontBold() != bold_) widget.SetFontBold(bold_ = model.FontBold());
    if (!synced_ || model.Enabled() != enabled_) widget.SetEnabled(enabled_ = model.Enabled());
    // The model's default colour maps to the system button face here, and to button text for the
    // fore colour.
    const auto back = model.BackColor() == form::kDefaultColor ? controls::syscolor::ButtonFace
                                                               : static_cast<controls::RawColor>(model.BackColor());
    if (!synced_ || back != back_) widget.SetBackColor(back_ = back);
    const auto fore = model.ForeColor() == form::kDefaultColor ? controls::syscolor::ButtonText
                                                               : static_cast<controls::RawColor>(model.ForeColor());
    if (!synced_ || fore != fore_) widget.SetForeColor(fore_ = fore);
    if (!synced_ || model.ButtonStyle() != style_) widget.SetButtonStyle(style_ = model.ButtonStyle());
    // The hover, down and disable setters only store, so they run before the icon and normal
    // setters, which redraw; on the first call that redraw already includes them.
    Picture(model.ImageHover(), Index(Slot::Hover), [&](const QImage& i) { widget.SetImageHover(i); });
    Picture(model.ImageDown(), Index(Slot::Down), [&](const QImage& i) { widget.SetImageDown(i); });
    Picture(model.ImageDisable(), Index(Slot::Disable), [&](const QImage& i) { widget.SetImageDisable(i); });
    Picture(model.Icon(), kIcon, [&](const QImage& i) { widget.SetIcon(i); });
    Picture(model.ImageNormal(), Index(Slot::Normal), [&](const QImage& i) { widget.SetImageNormal(i); });
    synced_ = true;
  }
  // The name of the picture last pushed to the slot.
  const std::string& PictureName(Slot slot) const { return pictures_[Index(slot)]; }

 private:
  template <class Set>
  void Picture(const std::string& name, int slot, Set set) {
    // After the first sync an unchanged name is skipped. An empty name pushes a null image, which
    // clears the slot, and any other name is loaded by QImage from that name.
    if (synced_ && name == pictures_[slot]) return;
    pictures_[slot] = name;
    set(name.empty() ? QImage() : QImage(ToQt(name)));
  }
  bool synced_ = false;
  QString caption_;
  bool bold_ = false, enabled_ = true;
  controls::RawColor back_ = 0, fore_ = 0;
  Long style_ = 0;
  std::string pictures_[kIcon + 1];
};

}  // namespace

controls::ShadedButton* MakeShadedButton(form::Button& button, QWidget* parent) {
  auto* widget = new controls::ShadedButton(parent);
  widget->setObjectName(ControlObjectName(button));
  widget->setToolTip(ControlToolTip(button));
  // The widget is the connection's context, so the slot goes away with the widget.
  QObject::connect(widget, &controls::ShadedButton::Click, widget,
                   [&button] { RunUserAction(button, [&] { button.Click(); }); });
  // The watch can call refresh after the widget is gone; the QPointer is then null and refresh
  // does nothing.
  QPointer<controls::ShadedButton> guarded(widget);
  auto refresh = [&button, guarded, sync = std::make_shared<ButtonFaceSync>()] {
    if (!guarded) return;
    guarded->setVisible(button.Visible());
    guarded->setToolTip(ControlToolTip(button));
    (*sync)(button, *guarded);
  };
  button.Watch().Connect(refresh);
  // Run once now so the widget shows the button's current state before any change is signalled.
  refresh();
  return widget;
}

controls::WebButton* MakeWebButton(form::Button& button, controls::SharedToolTip* toolTip, QWidget* parent,
                                   PictureDrawing drawing) {
  auto* widget = new controls::WebButton(parent);
  widget->setObjectName(ControlObjectName(button));
  widget->SetSharedToolTip(toolTip);
  QObject::connect(widget, &controls::WebButton::Click, widget,
                   [&button] { RunUserAction(button, [&] { button.Click(); }); });
  QObject::connect(widget, &controls::WebButton::StateChange, widget, [&button](int state) {
    if (!button.OnStateChange) return;
    RunUserAction(button, [&] {
      Integer argument = static_cast<Integer>(state);  // a change the handler makes is not kept
      button.OnStateChange(argument);
    });
  });
  QPointer<controls::WebButton> guarded(widget);
  // Shared so that the picture source below reads the names that refresh last pushed.
  auto sync = std::make_shared<ButtonFaceSync>();
  auto refresh = [&button, guarded, sync] {
    if (!guarded) return;
    guarded->setVisible(button.Visible());
    guarded->SetToolTipText(button.ToolTipText());
    guarded->SetTag(button.Tag());
    (*sync)(button, *guarded);
  };
  button.Watch().Connect(refresh);
  refresh();
  // Installed after the first refresh, so the names are already set; installing the source redraws
  // the face with the drawn pictures.
  if (drawing) {
    widget->SetPictureSource([sync, drawing = std::move(drawing)](controls::ButtonSurface::PictureSlot slot,
                                                                  qreal pixelRatio) {
      const std::string& name = sync->PictureName(slot);
      // A slot with no name, or a name the drawing does not draw, gives a null image, and the
      // surface then shows that slot's bitmap.
      return name.empty() ? QImage() : drawing(name, pixelRatio);
    });
  }
  return widget;
}

}  // namespace vantorra::view
