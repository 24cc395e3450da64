#include "app/view/tab_pictures.h"

#include <algorithm>

#include <QColor>
#include <QCoreApplication>
#include <QFontMetricsF>

#include "app/tab_bar.h"
#include "app/view/main_window.h"
#include "app_fixture.h"
#include "controls/view/device_pixels.h"
#include "controls/view/web_button.h"

using namespace vantorra;

namespace {

class TabPictures : public testsupport::AppTest {};

}  // namespace

// Every tab picture, named as the tab bar names it, is drawn at the ratio asked for and covers
// the whole 61 x 56 tab: at 1.25 its device pixels are 77 x 70, the last column and row in its
// frame's colour. A name that is no tab picture's has no drawing.
TEST_F(TabPictures, EachNameIsDrawnAtTheRatioAskedForOverTheWholeTab) {
  for (const std::string& name : view::TabPictureNames()) {
    const QImage picture = view::DrawTabPicture(app::TabPicture(name), 1.25);
    ASSERT_FALSE(picture.isNull()) << name;
    EXPECT_EQ(picture.devicePixelRatio(), 1.25) << name;
    EXPECT_EQ(picture.size(), QSize(77, 70)) << name;
    EXPECT_EQ(picture.pixel(76, 69), picture.pixel(0, 0)) << name;
  }
  EXPECT_EQ(view::DrawTabPicture("/somewhere/preflight_hover.png", 1), view::DrawTabPicture("PREFLIGHT_HOVER", 1));
  EXPECT_NE(view::DrawTabPicture("PREFLIGHT_HOVER", 1), view::DrawTabPicture("PREFLIGHT_ON", 1));
  for (const char* other : {":/tabs/RADAR_ON.png", "INFO_BLINK", "INFO", ""})
    EXPECT_TRUE(view::DrawTabPicture(other, 1).isNull()) << other;
}

// Every caption, the selected tab's bold one too, leaves at least the margin between its ink and
// either side of the 61-pixel tab at every usual scale, as drawn: the columns where the picture
// differs from another page's picture of the same look, whose panel, frame and disc are the
// same, lie within the margins. Only a caption that would not fit is drawn smaller, and a selected
// caption never smaller than the same page's unselected one.
TEST_F(TabPictures, EveryCaptionKeepsItsMarginFromBothSidesAtEveryScale) {
  for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
    const QImage image = controls::ImageAtPixelRatio(view::kTabPictureSize, ratio);
    const auto pixelSize = [&](const std::string& name) {
      return view::TabPictureCaption(name, image)->font.pixelSize();
    };
    for (const std::string& name : view::TabPictureNames()) {
      const std::string look = name.substr(name.find('_'));
      const QImage drawn = view::DrawTabPicture(name, ratio);
      const QImage other = view::DrawTabPicture(name.starts_with("INFO") ? "PILOT" + look : "INFO" + look, ratio);
      int left = drawn.width(), right = -1;
      for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
          if (drawn.pixel(x, y) != other.pixel(x, y)) {
            left = std::min(left, x);
            right = std::max(right, x);
          }
      ASSERT_GE(right, left) << name << " at " << ratio;
      EXPECT_GE(left / ratio, view::kTabCaptionMargin) << name << " at " << ratio;
      EXPECT_LE((right + 1) / ratio, view::kTabPictureSize.width() - view::kTabCaptionMargin) << name << " at " << ratio;

      const auto caption = view::TabPictureCaption(name, image);
      ASSERT_TRUE(caption) << name;
      const bool selected = name.ends_with("_ON");
      EXPECT_EQ(caption->font.bold(), selected) << name;
      if (selected) {
        const std::string unselected = name.substr(0, name.size() - 2) + "OFF";
        EXPECT_GE(caption->font.pixelSize(), pixelSize(unselected)) << name << " at " << ratio;
      }
    }
    EXPECT_EQ(pixelSize("INFO_ON"), 11) << "at " << ratio;
    EXPECT_EQ(pixelSize("LIVESTATS_OFF"), 10) << "at " << ratio;
  }
  EXPECT_FALSE(view::TabPictureCaption("INFO_BLINK", controls::ImageAtPixelRatio(view::kTabPictureSize, 1)));
}

// On a scaled desktop the tabs are as sharp as the labels beside them: a tab shows its picture
// drawn at the screen's resolution device pixel for device pixel, not the 61 x 56 bitmap
// enlarged; also the picture a press puts on it.
TEST_F(TabPictures, TheWindowsTabsShowTheirPicturesAtTheResolutionTheyAreShownAt) {
  app::SetupButtonBar();
  view::MainWindow window(f());
  auto* tab = window.findChild<controls::WebButton*>("ButtonBar(2)");
  ASSERT_NE(tab, nullptr);
  // The device pixels the tab covers whole (at 1.25, 76 of the picture's 77 columns).
  const auto covered = [tab](qreal ratio) { return QRect(QPoint(0, 0), (QSizeF(tab->size()) * ratio).toSize()); };
  const auto shownAt = [&](qreal ratio) {
    QImage shown = controls::ImageAtPixelRatio(tab->size(), ratio);
    tab->render(&shown);
    return shown.copy(covered(ratio));
  };
  const auto drawnAt = [&](const std::string& name, qreal ratio) {
    return view::DrawTabPicture(name, ratio).copy(covered(ratio));
  };
  for (qreal ratio : {1.25, 2.0})
    EXPECT_EQ(shownAt(ratio), drawnAt(f().ButtonBar(2).ImageNormal(), ratio)) << "at " << ratio;
  app::ChangeButtonState(2);
  EXPECT_EQ(shownAt(1.25), drawnAt(":/tabs/PREFLIGHT_ON.png", 1.25));
}
