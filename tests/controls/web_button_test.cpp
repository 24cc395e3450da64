/*
 * Tests WebButton's pointer states, click rules, tooltip handling and drawn faces. The fixture
 * gives the button a probe that answers from the fixture's down and inside flags and ignores the
 * point it is handed. Each Move, Press and Release therefore sets those flags first, then sends a
 * mouse event at a fixed position. StateChange and Click are recorded through connected lambdas,
 * and faces are read back with grab() or render().
 */
#include "controls/view/web_button.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "button_fixture.h"
#include "controls/twips.h"
#include "controls/view/device_pixels.h"

using namespace vantorra::controls;
using namespace vantorra::testsupport;

namespace {

// A button with the pointer and the mouse buttons in the test's hands.
class WebButtonTest : public ::testing::Test {
 protected:
  WebButtonTest() {
    host.resize(400, 300);
    button = new WebButton(&host);
    // The button sits at 61 x 56 at (100, 150) in the host. The tooltip test converts these host
    // coordinates to twips.
    button->setGeometry(100, 150, 61, 56);
    button->SetCaption("Connect");
    // The first function returns the down flag; the second returns the inside flag whatever point
    // it gets.
    button->SetProbe({[this] { return down; }, [this](QPoint) { return inside; }});
    button->SetSharedToolTip(&tip);
    host.show();
  }
  void Move(bool pointerInside, bool buttonDown) {
    inside = pointerInside;
    down = buttonDown;
    // The flags change before the event, so the probe already reports the new state while the
    // button handles the move.
    SendMouse(*button, QEvent::MouseMove, {5, 5}, Qt::NoButton, buttonDown ? Qt::LeftButton : Qt::NoButton);
  }
  void Press(Qt::MouseButton which = Qt::LeftButton) {
    down = true;
    SendMouse(*button, QEvent::MouseButtonPress, {5, 5}, which, which);
  }
  // The picture style with a normal picture of (10, 20, 30) and a hover one of (40, 50, 60).
  void ShowPlainPictures() {
    QImage normal(61, 56, QImage::Format_RGB32), hover(61, 56, QImage::Format_RGB32);
    normal.fill(QColor(10, 20, 30));
    hover.fill(QColor(40, 50, 60));
    button->SetButtonStyle(1);
    button->SetImageNormal(normal);
    button->SetImageHover(hover);
  }
  void Release(bool pointerInside, Qt::MouseButton which = Qt::LeftButton) {
    inside = pointerInside;
    down = false;
    SendMouse(*button, QEvent::MouseButtonRelease, {5, 5}, which, Qt::NoButton);
  }

  QWidget host;
  WebButton* button;
  RecordingToolTip tip;
  bool inside = false;
  bool down = false;
};

}  // namespace

TEST(WebButtonStates, PointerTable) {
  // The spies record these states as 0 normal, 1 hover and 2 pressed. A held button outside still
  // counts as hover, so dragging off a pressed button drops it to hover, not normal.
  EXPECT_EQ(StateForPointer(true, true), kPressed);
  EXPECT_EQ(StateForPointer(true, false), kHover);
  EXPECT_EQ(StateForPointer(false, true), kHover);
  EXPECT_EQ(StateForPointer(false, false), kNormal);
}

TEST_F(WebButtonTest, SameStateAgainNeitherRedrawsNorRaises) {
  std::vector<int> spy;
  QObject::connect(button, &WebButton::StateChange, [&](int s) { spy.push_back(s); });
  Move(true, false);
  const int redraws = button->RedrawCount();
  // The repeated move keeps hover, so only the first StateChange (1) is recorded and no redraw
  // happens.
  Move(true, false);
  EXPECT_EQ(spy, (std::vector<int>{1}));
  EXPECT_EQ(button->RedrawCount(), redraws);
}

TEST_F(WebButtonTest, RightPressGivesPressedAtOnceAndNoClick) {
  std::vector<int> states;
  QObject::connect(button, &WebButton::StateChange, [&](int s) { states.push_back(s); });
  int clicks = 0;
  QObject::connect(button, &WebButton::Click, [&] { ++clicks; });
  // The inside flag is still false here, yet the right press yields 2 directly. The release inside
  // then gives hover without a click.
  Press(Qt::RightButton);
  EXPECT_EQ(states, (std::vector<int>{2}));
  Release(true, Qt::RightButton);
  EXPECT_EQ(states, (std::vector<int>{2, 1}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(WebButtonTest, DragOutAndReleaseOutsideGivesNoClick) {
  std::vector<int> states;
  QObject::connect(button, &WebButton::StateChange, [&](int s) { states.push_back(s); });
  int clicks = 0;
  QObject::connect(button, &WebButton::Click, [&] { ++clicks; });
  Move(true, false);
  Press();
  Move(false, true);
  Release(false);
  // The sequence is hover on the first move, pressed, hover when dragged out with the button held,
  // then normal after releasing outside.
  EXPECT_EQ(states, (std::vector<int>{1, 2, 1, 0}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(WebButtonTest, ReleaseInsideGivesHoverThenClick) {
  std::vector<std::string> order;
  QObject::connect(button, &WebButton::StateChange, [&](int s) { order.push_back("state " + std::to_string(s)); });
  QObject::connect(button, &WebButton::Click, [&] { order.push_back("click"); });
  Move(true, false);
  Press();
  Release(true);
  // The state returns to hover before Click is raised.
  EXPECT_EQ(order, (std::vector<std::string>{"state 1", "state 2", "state 1", "click"}));
}

TEST_F(WebButtonTest, LeavingWithoutAButtonGivesNormal) {
  std::vector<int> states;
  QObject::connect(button, &WebButton::StateChange, [&](int s) { states.push_back(s); });
  Move(true, false);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(button, &leave);
  EXPECT_EQ(states, (std::vector<int>{1, 0}));
}

TEST_F(WebButtonTest, HoverPreparesTheTooltipInWindowTwipsAndLeavingOrPressingHidesIt) {
  button->SetToolTipText("A|B");
  Move(true, false);
  EXPECT_EQ(tip.text, " A\r\nB");
  // With no tag the tooltip's left edge is the button's left edge, ToTwips(100). Its bottom sits
  // 20 twips above the button's top at y 150.
  EXPECT_EQ(tip.frame.left, ToTwips(100));
  EXPECT_EQ(tip.frame.top + tip.frame.height, ToTwips(150) - 20);
  EXPECT_EQ(tip.log, (std::vector<std::string>{"text", "place", "start"}));
  Press();
  EXPECT_EQ(tip.log.back(), "hide");
  // The tag switches to right-edge alignment. It takes effect at the next hover, which here is the
  // release inside.
  button->SetTag("x");
  Release(true);
  EXPECT_EQ(tip.frame.left + tip.frame.width, ToTwips(100 + 61));
  Move(false, false);
  EXPECT_EQ(tip.log.back(), "hide");
}

TEST_F(WebButtonTest, HoverWithoutTooltipTextLeavesTheTooltipAlone) {
  Move(true, false);
  EXPECT_TRUE(tip.log.empty());
  Move(false, false);
  // Leaving still hides the tooltip, even though nothing was shown.
  EXPECT_EQ(tip.log, (std::vector<std::string>{"hide"}));
}

TEST_F(WebButtonTest, EdgesOfTheButtonCountAsInside) {
  // This button has no probe, so its own hit test decides. Point (61, 56), just past a 61 x 56
  // widget's last pixel, still counts as inside; (62, 56) does not.
  WebButton plain;
  plain.resize(61, 56);
  std::vector<int> states;
  QObject::connect(&plain, &WebButton::StateChange, [&](int s) { states.push_back(s); });
  SendMouse(plain, QEvent::MouseMove, {61, 56}, Qt::NoButton, Qt::NoButton);
  SendMouse(plain, QEvent::MouseMove, {62, 56}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(states, (std::vector<int>{1, 0}));
}

// ---- The drawn face, read back from the widget.

TEST_F(WebButtonTest, DrawnFaceShadesFrom255To215WithADarkBlueBorderAndOpenCorners) {
  button->setGeometry(0, 0, 156, 80);
  const QImage face = button->grab().toImage();
  EXPECT_EQ(PixelAt(face, 0, 0), (Rgb{255, 255, 255}));      // corner: the shade, no border
  EXPECT_EQ(PixelAt(face, 0, 79), (Rgb{215, 215, 215}));     // bottom row
  EXPECT_EQ(PixelAt(face, 40, 0), (Rgb{0, 60, 116}));        // top border
  EXPECT_EQ(PixelAt(face, 0, 40), (Rgb{0, 60, 116}));        // left border
  EXPECT_EQ(PixelAt(face, 155, 40), (Rgb{0, 60, 116}));      // right border, 20 twips inside
  EXPECT_EQ(PixelAt(face, 155, 79), (Rgb{215, 215, 215}));   // bottom-right corner stays open
}

TEST_F(WebButtonTest, DisabledFaceShadesFrom245To205WithAGreyCaptionAndKeepsTheForeColour) {
  button->setGeometry(0, 0, 156, 80);
  button->SetForeColor(FromRgb(200, 0, 0));
  button->SetEnabled(false);
  const QImage face = button->grab().toImage();
  EXPECT_EQ(PixelAt(face, 0, 0), (Rgb{245, 245, 245}));
  EXPECT_EQ(PixelAt(face, 0, 79), (Rgb{205, 205, 205}));
  // Column 40 of row 0 lies on the top border, which is grey-text while disabled.
  EXPECT_EQ(PixelAt(face, 40, 0), Resolve(syscolor::GrayText));
  // Every pixel is scanned for a clearly red one, meaning red more than 40 above green. None may
  // appear, even though the fore colour is red.
  bool redSeen = false;
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x) redSeen |= face.pixelColor(x, y).red() > face.pixelColor(x, y).green() + 40;
  EXPECT_FALSE(redSeen);
  // The stored fore colour is unchanged; only the drawing turns grey.
  EXPECT_EQ(button->Properties().foreColor, FromRgb(200, 0, 0));
}

TEST_F(WebButtonTest, HoverLooksLikeNormalInTheDrawnStyle) {
  button->setGeometry(0, 0, 156, 80);
  const QImage normal = button->grab().toImage();
  Move(true, false);
  // The hover face equals the normal one pixel for pixel; only pressing changes it.
  EXPECT_EQ(button->grab().toImage(), normal);
  Press();
  EXPECT_NE(button->grab().toImage(), normal);  // the caption moves one pixel
}

TEST_F(WebButtonTest, PictureStyleShowsThePictureOfTheStateOrTheNormalOne) {
  ShowPlainPictures();
  EXPECT_EQ(PixelAt(button->grab().toImage(), 30, 30), (Rgb{10, 20, 30}));
  Move(true, false);
  EXPECT_EQ(PixelAt(button->grab().toImage(), 30, 30), (Rgb{40, 50, 60}));
  Press();  // no ImageDown: the normal picture
  EXPECT_EQ(PixelAt(button->grab().toImage(), 30, 30), (Rgb{10, 20, 30}));
}

// A picture the program draws is drawn at the resolution of the face it is shown on, not enlarged
// from the button's own size: taken at twice the resolution, a drawing of stripes one device
// pixel wide keeps them. A slot the source does not draw shows its bitmap.
TEST_F(WebButtonTest, APictureSourceDrawsAtTheResolutionOfTheFace) {
  ShowPlainPictures();
  std::vector<std::pair<ButtonSurface::PictureSlot, qreal>> asked;
  // The source is asked per slot, with the pixel ratio of the face being painted. Here it draws
  // only the Normal slot and returns a null image for the others.
  button->SetPictureSource([&](ButtonSurface::PictureSlot slot, qreal pixelRatio) {
    asked.emplace_back(slot, pixelRatio);
    if (slot != ButtonSurface::PictureSlot::Normal) return QImage();
    // At ratio 2 this image spans 122 device columns for the 61 logical ones, alternating black
    // and white.
    QImage stripes = ImageAtPixelRatio(QSize(61, 56), pixelRatio);
    for (int x = 0; x < stripes.width(); ++x)
      for (int y = 0; y < stripes.height(); ++y) stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return stripes;
  });

  QImage picture(button->size() * 2, QImage::Format_RGB32);
  picture.setDevicePixelRatio(2);
  button->render(&picture);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), std::make_pair(ButtonSurface::PictureSlot::Normal, qreal(2)));
  // Columns 0, 60 and 121 are checked: even columns must be black and odd ones white, which shows
  // the one-device-pixel stripes survived.
  for (int x : {0, 60, 121}) {
    EXPECT_EQ(PixelAt(picture, x, 50), x % 2 ? (Rgb{255, 255, 255}) : (Rgb{0, 0, 0})) << "device column " << x;
  }

  Move(true, false);  // hovered: the source draws no hover picture
  // After the move the last request is for the hover slot at ratio 1. The null answer leaves the
  // stored hover bitmap, (40, 50, 60), on the face.
  EXPECT_EQ(asked.back(), std::make_pair(ButtonSurface::PictureSlot::Hover, qreal(1)));
  EXPECT_EQ(PixelAt(button->grab().toImage(), 30, 30), (Rgb{40, 50, 60}));
}
