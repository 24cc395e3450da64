/*
 * Implements the shared tooltip that the web-style buttons drive, by writing into the form's
 * tooltip controls, and builds the label that shows those controls on screen. A button sets the
 * caption with SetText, sizes the frame from TextWidth and TextHeight, then calls Place and
 * StartTimer. Each change to the frame or the caption fires the watchers that MakeToolTipBox
 * connects. Those watchers copy the caption, the place and the visibility into the label,
 * converting twips to pixels and keeping the box inside the window.
 */
#include "app/view/form_tool_tip.h"

#include <QFontMetrics>
#include <QPointer>
#include <algorithm>
#include <cstdlib>

#include "controls/twips.h"
#include "controls/view/web_button.h"
#include "core/text.h"
#include "platform/qt_text.h"

namespace vantorra::view {
namespace {

// Form captions break lines with CR LF; the label and the measurement both use this LF form, so
// the measured size matches the text the box shows.
QString Shown(const std::string& caption) { return ToQt(Replace(caption, "\r\n", "\n")); }

// The gap the form leaves between a tooltip and its button.
constexpr int kGapTwips = 20;

// Where the box shows the frame: where the form puts it when that lies inside the window, else
// below its button when there is no room above (the tab strip), and never beyond the window's
// edges.
QRect InsideTheWindow(const QRect& frame, const QWidget& window) {
  QRect box = frame;
  // A negative top means the form put the frame above the window's top edge, where the tab strip's
  // buttons sit.
  if (box.top() < 0) {
    // This is where a button directly below the frame would start: the frame's bottom plus the
    // form's gap, worked out in twips so it rounds the way the form's own arithmetic does.
    const int buttonTop = controls::ToPixels(controls::ToTwips(frame.bottom() + 1) + kGapTwips);
    for (const auto* button : window.findChildren<controls::WebButton*>()) {
      const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
      // A visible button counts only if its top is within one pixel of that spot, to absorb
      // rounding, and it overlaps the frame horizontally.
      if (button->isVisible() && std::abs(place.top() - buttonTop) <= 1 && place.left() <= frame.right() &&
          place.right() >= frame.left()) {
        box.moveTop(place.bottom() + 1 + controls::ToPixels(kGapTwips));
        break;
      }
    }
  }
  // The std::max keeps clamp's upper bound at or above zero when the box is wider than the window,
  // pinning it at 0; otherwise a box 200 wide at left 900 in a 980 window moves to 780.
  box.moveLeft(std::clamp(box.left(), 0, std::max(0, window.width() - box.width())));
  box.moveTop(std::clamp(box.top(), 0, std::max(0, window.height() - box.height())));
  return box;
}

}  // namespace

void FormToolTip::SetText(const std::string& text) { form_.FSToolTip.SetCaption(text); }

QRect FormToolTip::TextRect() const {
  // The 2000x2000 area has no wrap flag, so the width follows the longest line and the height
  // follows the number of lines.
  return QFontMetrics(font_).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop,
                                          Shown(form_.FSToolTip.Caption()));
}

int FormToolTip::TextWidth() const { return controls::ToTwips(TextRect().width()); }
int FormToolTip::TextHeight() const { return controls::ToTwips(TextRect().height()); }

void FormToolTip::Place(const controls::TwipRect& frame) {
  form_.FSToolTipFrame.Move(frame.left, frame.top, frame.width, frame.height);
  // The border's coordinates are relative to the frame, so it starts at 0,0 and covers the frame
  // exactly.
  form_.FSToolTipBorder.Move(0, 0, frame.width, frame.height);
}

void FormToolTip::StartTimer() { form_.FSToolTipTimer.SetEnabled(true); }

void FormToolTip::Hide() {
  form_.FSToolTipFrame.SetVisible(false);
  // Stopping the timer along with hiding means a later StartTimer starts a fresh count.
  form_.FSToolTipTimer.SetEnabled(false);
}

QLabel* MakeToolTipBox(form::MainForm& form, const QFont& font, QWidget* parent) {
  auto* box = new QLabel(parent);
  box->setFont(font);
  box->setAlignment(Qt::AlignCenter);
  box->setStyleSheet("background-color: rgb(255,255,192); border: 1px solid rgb(0,0,0); color: black;");
  // Mouse events pass through the box to the buttons under it, so showing a tooltip does not take
  // the hover away from its own button.
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The watchers hold only this guarded pointer, so a refresh after the label is destroyed does
  // nothing.
  QPointer<QLabel> guarded(box);
  auto refresh = [&form, guarded] {
    if (!guarded) return;
    const auto& frame = form.FSToolTipFrame;
    guarded->setText(Shown(form.FSToolTip.Caption()));
    const QRect place(controls::ToPixels(frame.Left()), controls::ToPixels(frame.Top()),
                      controls::ToPixels(frame.Width()), controls::ToPixels(frame.Height()));
    // The box must have a parent widget; the frame is clamped against that parent's size.
    guarded->setGeometry(InsideTheWindow(place, *guarded->parentWidget()));
    guarded->setVisible(frame.Visible());
    guarded->raise();
  };
  form.FSToolTipFrame.Watch().Connect(refresh);
  form.FSToolTip.Watch().Connect(refresh);
  // The first refresh makes the box match the form's current state before any change arrives.
  refresh();
  return box;
}

}  // namespace vantorra::view
