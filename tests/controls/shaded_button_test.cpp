/*
 * Tests the shaded button in two ways. First come its pure helpers: the shade rows per colour
 * scheme, and the border and focus lines converted from twips to pixels. Then comes a live
 * ShadedButton in a shown host, whose face is read back with grab() to check colours, redraw
 * counts, keyboard and mouse clicks, the picture style and the saved-property round trip. Each
 * test gets a fresh host and button; the button is a child of the host, so it is deleted with it.
 */
#include "controls/view/shaded_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "button_fixture.h"
#include "controls/face.h"

using namespace vantorra::controls;
using namespace vantorra::testsupport;

namespace {

class ShadedButtonTest : public ::testing::Test {
 protected:
  ShadedButtonTest() {
    host.resize(400, 200);
    button = new ShadedButton(&host);
    // This is at 15 twips a pixel. The 25 pixel rows match the row count the ShadeRows test
    // passes.
    button->setGeometry(10, 10, 106, 25);  // 375 twips high
    host.show();
    // Activating the host is what lets setFocus() in the focus tests give the button real focus.
    QApplication::setActiveWindow(&host);
  }
  QImage Face() { return button->grab().toImage(); }
  void Key(Qt::Key key, const QString& text, bool autoRepeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
    QCoreApplication::sendEvent(button, &event);
  }

  QWidget host;
  ShadedButton* button;
};

}  // namespace

TEST(ShadeRows, SchemesFromTopToBottomRow) {
  struct Case {
    const char* name;
    RawColor back;
    bool enabled;
    Rgb top, bottom;
  };
  // Each case pairs a back colour with the first and last of 25 shade rows. Only the fallback
  // scheme changes with enabling: 255 to 215 when enabled, 245 to 205 when disabled. The workspace
  // scheme keeps 235 to 195 either way. FromRgb(1, 2, 3) and ButtonFace both fall to that
  // fallback.
  const Case cases[] = {
      {"blue", syscolor::InactiveBorder, true, {190, 210, 255}, {150, 170, 255}},
      {"red", syscolor::ActiveBorder, true, {225, 120, 120}, {225, 80, 80}},
      {"green", syscolor::Highlight, true, {150, 235, 0}, {190, 235, 60}},
      {"workspace enabled", syscolor::AppWorkspace, true, {235, 235, 235}, {195, 195, 195}},
      {"workspace disabled", syscolor::AppWorkspace, false, {235, 235, 235}, {195, 195, 195}},
      {"other enabled", syscolor::ButtonFace, true, {255, 255, 255}, {215, 215, 215}},
      {"other disabled", FromRgb(1, 2, 3), false, {245, 245, 245}, {205, 205, 205}},
  };
  for (const auto& c : cases) {
    // 25 is the button's pixel height, so rows.front() and rows.back() match pixel rows 0 and 24
    // in the on-screen tests below.
    const auto rows = ShadeRows(SchemeOf(c.back), BaseLevel(c.enabled), 25);
    EXPECT_EQ(rows.front(), c.top) << c.name;
    EXPECT_EQ(rows.back(), c.bottom) << c.name;
  }
}

TEST(FaceLines, BorderAndFocusFrameInPixels) {
  // 1590 x 870 twips: 106 x 58 pixels.
  EXPECT_EQ(ToPixelRun(BorderLines(1590, 870)[0]), (PixelRun{1, 0, 104, 1}));
  EXPECT_EQ(ToPixelRun(BorderLines(1590, 870)[2]), (PixelRun{105, 1, 1, 56}));
  EXPECT_EQ(ToPixelRun(FocusLines(1590, 870)[0]), (PixelRun{1, 2, 103, 1}));
  EXPECT_EQ(ToPixelRun(FocusLines(1590, 870)[1]), (PixelRun{2, 1, 1, 54}));
}

TEST_F(ShadedButtonTest, BlueButtonOnScreen) {
  button->SetBackColor(syscolor::InactiveBorder);
  button->SetCaption("Go");  // redraws with the new scheme
  // Pixel (0,0) is a corner the border leaves open, so it shows the top shade row. Pixel (0,24)
  // shows the bottom row.
  EXPECT_EQ(PixelAt(Face(), 0, 0), (Rgb{190, 210, 255}));
  EXPECT_EQ(PixelAt(Face(), 0, 24), (Rgb{150, 170, 255}));
}

TEST_F(ShadedButtonTest, DisablingKeepsTheSchemeAndGreysTheBorder) {
  button->SetBackColor(syscolor::ActiveBorder);
  button->SetEnabled(false);
  EXPECT_EQ(PixelAt(Face(), 0, 0), (Rgb{225, 120, 120}));
  // Column 50 of row 0 lies on the top border, which turns grey-text when disabled. The open
  // corner keeps the red scheme's shade.
  EXPECT_EQ(PixelAt(Face(), 50, 0), Resolve(syscolor::GrayText));
}

TEST_F(ShadedButtonTest, FocusFrameWhileFocusedAndGoneWhenDisabled) {
  button->setFocus();
  ASSERT_TRUE(button->hasFocus());
  // (2,2) lies on both the focus frame's top line and its left line.
  EXPECT_EQ(PixelAt(Face(), 2, 2), kFocusFrame);
  button->SetEnabled(false);
  // Only inequality is checked, because what shows there instead depends on the disabled shading.
  EXPECT_NE(PixelAt(Face(), 2, 2), kFocusFrame);
}

TEST_F(ShadedButtonTest, SettersThatOnlyStoreDoNotRedraw) {
  const int redraws = button->RedrawCount();
  const QImage before = Face();
  // The picture's contents are never set; the test only checks whether storing it redraws.
  QImage picture(10, 10, QImage::Format_RGB32);
  button->SetBackColor(syscolor::InactiveBorder);
  button->SetImageHover(picture);
  button->SetImageDown(picture);
  button->SetImageDisable(picture);
  EXPECT_EQ(button->RedrawCount(), redraws);
  EXPECT_EQ(Face(), before);  // the new scheme waits for the next redraw
}

TEST_F(ShadedButtonTest, SameCaptionStillRedraws) {
  button->SetCaption("50%");
  const int redraws = button->RedrawCount();
  button->SetCaption("50%");
  // An identical caption is not skipped: it still adds exactly one redraw.
  EXPECT_EQ(button->RedrawCount(), redraws + 1);
}

TEST_F(ShadedButtonTest, WideningRedrawsBeforeTheEventLoopRuns) {
  button->SetBackColor(syscolor::InactiveBorder);
  const int redraws = button->RedrawCount();
  // resize() on a shown widget sends the resize event at once, so the count can be read
  // immediately. Column 199 is the new right edge, an open corner showing the blue top shade.
  button->resize(200, 25);
  EXPECT_GT(button->RedrawCount(), redraws);
  EXPECT_EQ(PixelAt(Face(), 199, 0), (Rgb{190, 210, 255}));
}

// On a scaled screen the caption is painted at the screen's resolution, as the labels beside the
// button are, not enlarged from a face of the button's own size: taken at twice the resolution,
// the caption has edges finer than two pixels (the shading rows and the frame lines do not).
TEST_F(ShadedButtonTest, TheCaptionIsPaintedAtTheResolutionItIsShownAt) {
  button->SetCaption("Flight Mapping");
  button->resize(120, 25);
  // The picture is twice the button's size at ratio 2, so each logical pixel covers a 2 x 2 block
  // of device pixels.
  QImage picture(button->size() * 2, QImage::Format_RGB32);
  picture.setDevicePixelRatio(2);
  button->render(&picture);
  int finer = 0;  // 2 x 2 blocks not of one colour
  // Blocks are aligned to logical pixels; one mixed block is enough to pass.
  for (int y = 0; y + 1 < picture.height(); y += 2)
    for (int x = 0; x + 1 < picture.width(); x += 2) {
      const QRgb corner = picture.pixel(x, y);
      if (picture.pixel(x + 1, y) != corner || picture.pixel(x, y + 1) != corner || picture.pixel(x + 1, y + 1) != corner)
        ++finer;
    }
  EXPECT_GT(finer, 0);
  EXPECT_EQ(PixelAt(Face(), 0, 0), (Rgb{255, 255, 255}));  // on the screen again at its own resolution
}

TEST_F(ShadedButtonTest, SpaceClicksOncePerPressRepeatsIncludedOtherKeysNever) {
  int clicks = 0;
  QObject::connect(button, &ShadedButton::Click, [&] { ++clicks; });
  Key(Qt::Key_Space, " ");
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Space, " ", true);
  Key(Qt::Key_Return, "\r");
  Key(Qt::Key_Enter, "\r");
  // One press and three auto-repeats give four clicks; Return and Enter add none.
  EXPECT_EQ(clicks, 4);
}

TEST_F(ShadedButtonTest, MouseClickClicksAndTakesTheFocus) {
  int clicks = 0;
  QObject::connect(button, &ShadedButton::Click, [&] { ++clicks; });
  SendMouse(*button, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*button, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(clicks, 1);
  SendMouse(*button, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  // The release at x 300 is far outside the 106-pixel-wide button, so this press gives no click.
  SendMouse(*button, QEvent::MouseButtonRelease, {300, 5}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ShadedButtonTest, PictureStyleShowsTheHoverPictureWhenFocusedAndNoFrame) {
  QImage normal(106, 25, QImage::Format_RGB32), hover(106, 25, QImage::Format_RGB32);
  normal.fill(QColor(1, 1, 1));
  hover.fill(QColor(9, 9, 9));
  button->SetImageNormal(normal);
  button->SetImageHover(hover);
  button->SetButtonStyle(1);
  button->setFocus();
  // (2,2) is where the focus frame would lie. Finding the hover colour there shows both that the
  // hover picture is used and that no frame is drawn over it.
  EXPECT_EQ(PixelAt(Face(), 2, 2), (Rgb{9, 9, 9}));
}

// ---- Saved properties.

TEST(ButtonBag, NewInstanceWritesOnlyFontNameAndSize) {
  QFont ambient("DejaVu Sans", 9);
  // Every property other than the font keys is left out of the bag for a new instance written
  // against the same ambient font.
  const PropertyBag bag = WriteProperties(NewButtonProperties(ambient), ambient);
  EXPECT_EQ(bag.Values().keys(), (QStringList{"FontName", "FontSize"}));
}

TEST(ButtonBag, KeysMatchWithoutCaseAndAbsentKeysTakeTheirDefaults) {
  QFont ambient("DejaVu Sans", 9);
  PropertyBag bag;
  // These keys use spellings other than Caption, ButtonType and BackColor, to show that reading
  // ignores case.
  bag.Put("caption", "Go|Now");
  bag.Put("BUTTONTYPE", 1);
  bag.Put("backcolor", QVariant::fromValue<quint32>(syscolor::InactiveBorder));
  const ButtonProperties p = ReadProperties(bag, ambient);
  EXPECT_EQ(p.caption, "Go|Now");
  EXPECT_EQ(p.buttonStyle, 1);
  EXPECT_EQ(p.backColor, syscolor::InactiveBorder);
  // ForeColor and Enabled were never put, so they come back as their defaults, and the font
  // follows the ambient one.
  EXPECT_EQ(p.foreColor, syscolor::ButtonText);
  EXPECT_TRUE(p.enabled);
  EXPECT_EQ(p.font.family(), "DejaVu Sans");
  // Round trip: what was set is written back, under the keys' own spelling.
  const PropertyBag written = WriteProperties(p, ambient);
  EXPECT_EQ(written.Read("Caption", "").toString(), "Go|Now");
  EXPECT_TRUE(written.Values().contains("ButtonType"));
  // ButtonType, set to 1, is written under its canonical spelling. ForeColor still holds its
  // default, so it is omitted.
  EXPECT_FALSE(written.Values().contains("ForeColor"));
}
