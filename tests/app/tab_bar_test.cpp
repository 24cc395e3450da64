#include "app/tab_bar.h"

#include "app_fixture.h"

using namespace vantorra;

namespace {

class TabBar : public testsupport::AppTest {
 protected:
  TabBar() {
    app::ConnectTabBarHandlers();
    app::SetupButtonBar();
  }
  void Press(int tab) {
    Integer state = 2;
    f().ButtonBar(tab).OnStateChange(state);
  }
};

}  // namespace

TEST_F(TabBar, StartsOnTheInfoPageWithItsTabSelected) {
  EXPECT_EQ(app::TabBar().VisibleFrame, &f().FrameInfo);
  EXPECT_EQ(f().ButtonBar(0).ImageNormal(), ":/tabs/INFO_ON.png");
  EXPECT_EQ(f().ButtonBar(2).ImageNormal(), ":/tabs/PREFLIGHT_OFF.png");
  EXPECT_EQ(f().ButtonBar(2).ImageDown(), ":/tabs/PREFLIGHT_OFF.png");
  EXPECT_TRUE(f().ButtonBar(1).Enabled());
  EXPECT_FALSE(f().ButtonBar(7).Enabled());
}

TEST_F(TabBar, PressSwitchesThePageAndPutsTheOldTabBack) {
  Press(5);
  EXPECT_TRUE(f().FrameStats.Visible());
  EXPECT_FALSE(f().FrameInfo.Visible());
  EXPECT_EQ(f().ButtonBar(5).ImageNormal(), ":/tabs/LIVESTATS_ON.png");
  EXPECT_EQ(f().ButtonBar(5).ImageHover(), ":/tabs/LIVESTATS_ON.png");
  EXPECT_EQ(f().ButtonBar(0).ImageNormal(), ":/tabs/INFO_OFF.png");
  EXPECT_EQ(f().ButtonBar(0).ImageHover(), ":/tabs/INFO_HOVER.png");
  EXPECT_EQ(app::TabBar().CurrentPage, 5);
  Press(5);  // the selected tab again: the same page
  EXPECT_TRUE(f().FrameStats.Visible());
}

TEST_F(TabBar, OnlyThePressedStateSwitches) {
  for (Integer state : {Integer{0}, Integer{1}}) f().ButtonBar(2).OnStateChange(state);
  EXPECT_TRUE(f().FrameInfo.Visible());
  EXPECT_FALSE(f().FramePreFlight.Visible());
}

TEST_F(TabBar, PicturesAreFoundWhateverTheirCase) {
  EXPECT_EQ(app::TabPicture("credits_hover"), ":/tabs/CREDITS_HOVER.png");
  EXPECT_THROW(app::TabPicture("radar_ON"), RuntimeFault);
}

TEST_F(TabBar, AMissingPictureIsReportedUnderChangeButtonState) {
  app::TabBar().PageNames[6] = "radar";
  EXPECT_THROW(Press(6), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Location: ChangeButtonState"), std::string::npos);
}

TEST_F(TabBar, TooltipTimerShowsTheFrameOnceAndStops) {
  f().FSToolTipTimer.SetEnabled(true);
  f().FSToolTipTimer.Tick();
  EXPECT_TRUE(f().FSToolTipFrame.Visible());
  EXPECT_FALSE(f().FSToolTipTimer.Enabled());
}
