#include "app/view/tab_pictures.h"

#include <QColor>
#include <QCoreApplication>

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
