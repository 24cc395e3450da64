#include "app/tip_of_the_day.h"

#include "app/tips_page.h"
#include "app_fixture.h"
#include "core/random.h"
#include "support/ordinary_user.h"
#include "support/recording_user_settings.h"

#include <filesystem>

using namespace vantorra;

namespace {

class FixedRandom : public Random {
 public:
  explicit FixedRandom(double value) : value_(value) { InstallRandom(this); }
  ~FixedRandom() override { InstallRandom(nullptr); }
  double Next() override { return value_; }

 private:
  double value_;
};

class TipOfTheDay : public testsupport::AppTest {
 protected:
  TipOfTheDay() { app::ConnectTipHandlers(); }
  testsupport::RecordingUserSettings settings;
  FixedRandom random{0.0};
};

}  // namespace

TEST_F(TipOfTheDay, TipsAreCutAtAnyLineEnd) {
  struct Case {
    const char* text;
    std::vector<std::string> tips;
  };
  const Case cases[] = {
      {"a\r\nb\r\nc\r\n", {"a", "b", "c", ""}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"", {}},
      {"one", {"one"}},
      {"\r\n\r\n", {"", "", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(app::SplitTips(c.text), c.tips) << c.text;
}

TEST_F(TipOfTheDay, NextCyclesThroughEveryTipTheEmptyLastOneIncluded) {
  folder.Write("tips.txt", "one\r\ntwo\r\nthree\r\n");
  app::TipOfTheDay tip;
  tip.Load();
  ASSERT_EQ(tip.Tips().size(), 4u);
  std::vector<Long> seen{tip.CurrentTip()};
  for (int i = 0; i < 4; ++i) {
    tip.AdvanceTip();
    seen.push_back(tip.CurrentTip());
  }
  EXPECT_EQ(seen, (std::vector<Long>{1, 2, 3, 4, 1}));
  EXPECT_EQ(tip.TipLabel(), "one");
}

TEST_F(TipOfTheDay, FirstTipComesFromTheRandomSource) {
  folder.Write("tips.txt", "one\r\ntwo\r\nthree");
  FixedRandom late(0.999);
  app::TipOfTheDay tip;
  tip.Load();
  EXPECT_EQ(tip.CurrentTip(), 3);
  EXPECT_EQ(tip.TipLabel(), "three");
}

TEST_F(TipOfTheDay, EmptyFileGivesNoTipsAndNextChangesNothing) {
  folder.Write("tips.txt", "");
  app::TipOfTheDay tip;
  tip.Load();
  tip.AdvanceTip();
  EXPECT_EQ(tip.TipLabel(), "");
  EXPECT_TRUE(tip.NextTipEnabled());
}

TEST_F(TipOfTheDay, MissingFileShowsTheCriticalBoxAndDisablesNext) {
  app::TipOfTheDay tip;
  tip.Load();
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text, "The daily tips file cannot be found!");
  EXPECT_EQ(capture.dialogs.shown[0].icon, platform::MsgIcon::Critical);
  EXPECT_EQ(tip.TipLabel(), "That the tips.txt file was not found. ");
  EXPECT_FALSE(tip.NextTipEnabled());
}

// A tips file that cannot be read is named in a box; the window goes on as without the file.
TEST_F(TipOfTheDay, AFileThatCannotBeReadIsNamedAndNextIsDisabled) {
  const std::string path = folder.Write("tips.txt", "one\r\ntwo");
  std::filesystem::permissions(path, std::filesystem::perms::none);
  testsupport::OrdinaryUser user(folder.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
  app::TipOfTheDay tip;
  tip.Load();
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text, "Cannot read " + path + ": Permission denied\r\n\r\nThe tips were not loaded.");
  EXPECT_TRUE(tip.Tips().empty());
  EXPECT_FALSE(tip.NextTipEnabled());
}

TEST_F(TipOfTheDay, ShowAtStartupIsStoredPerUser) {
  struct Case {
    std::optional<std::string> stored;
    bool show;
  };
  const Case cases[] = {{std::nullopt, true}, {"1", true}, {"0", false}, {"2", false}, {"yes", true}};
  for (const auto& c : cases) {
    settings.values.clear();
    if (c.stored) settings.values[{"Options", "Show Tips at Startup"}] = *c.stored;
    EXPECT_EQ(app::GetShowTipsAtStartup(), c.show) << c.stored.value_or("(none)");
  }
  folder.Write("tips.txt", "one");
  app::TipOfTheDay tip;
  tip.Load();  // loading stores the value it shows
  tip.SetShowAtStartup(false);
  EXPECT_EQ(settings.writes.back(), "Options/Show Tips at Startup=0");
  EXPECT_FALSE(app::GetShowTipsAtStartup());
}

TEST_F(TipOfTheDay, TipButtonsPutTheirTextAndBoldOnlyTheFirstFour) {
  f().cmdCheckLists(2).Click();
  EXPECT_TRUE(f().cmdCheckLists(2).FontBold());
  EXPECT_EQ(f().txtCheckList.Text().substr(0, 2), "* ");
  EXPECT_NE(f().txtCheckList.Text().find("\r\n* If your plane"), std::string::npos);
  const std::string text = f().txtCheckList.Text();
  for (int i : {4, 9}) {
    f().cmdCheckLists(i).Click();
    EXPECT_TRUE(f().cmdCheckLists(2).FontBold());
    EXPECT_EQ(f().txtCheckList.Text(), text);
  }
  f().cmdCheckLists(0).Click();
  EXPECT_FALSE(f().cmdCheckLists(2).FontBold());
  EXPECT_TRUE(f().cmdCheckLists(0).FontBold());
}

TEST_F(TipOfTheDay, ManualIsLookedUpInTheProgramFolder) {
  f().cmdCheckLists(6).Click();
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text, "Cannot find: VantorraPROManual.pdf");
  folder.Write("VantorraPROManual.pdf", "%PDF");
  f().cmdCheckLists(6).Click();
  ASSERT_EQ(capture.shell.opened.size(), 1u);
  EXPECT_EQ(capture.shell.opened[0], ProgramFolder + "VantorraPROManual.pdf");
  f().cmdCheckLists(7).Click();
  f().cmdCheckLists(8).Click();
  EXPECT_NE(capture.shell.opened[1].find("/forum.asp"), std::string::npos);
  EXPECT_NE(capture.shell.opened[2].find("/home/?status=I+have+just+setup"), std::string::npos);
}

// Where the desktop cannot open the manual, the forum or the post, at once or when its opener
// gives up later, a box names it to be opened by hand, as for the log book and the maps.
TEST_F(TipOfTheDay, ManualForumAndPostTheDesktopCannotOpenAreNamedInABox) {
  folder.Write("VantorraPROManual.pdf", "%PDF");
  const std::string manual = ProgramFolder + "VantorraPROManual.pdf";
  const std::string file = "The desktop could not open this file:\r\n\r\n";
  const std::string page = "The desktop could not open this page in a browser:\r\n\r\n";
  const std::string byHand = "\r\n\r\nPlease open it by hand.";
  const std::string inBrowser = "\r\n\r\nPlease open it in a browser by hand.";
  struct Case {
    int button;
    bool refusedLater;  // else the desktop has no opener for it
    std::string target;
    std::string box;
  };
  const Case cases[] = {
      {6, false, manual, file + manual + byHand},
      {6, true, manual, file + manual + byHand},
      {7, false, app::ForumAddress(), page + app::ForumAddress() + inBrowser},
      {7, true, app::ForumAddress(), page + app::ForumAddress() + inBrowser},
      {8, false, app::SocialPostAddress(), page + app::SocialPostAddress() + inBrowser},
      {8, true, app::SocialPostAddress(), page + app::SocialPostAddress() + inBrowser},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(f().cmdCheckLists(c.button).Caption() + (c.refusedLater ? ", refused later" : ", no opener"));
    capture.shell.opened.clear();
    capture.shell.refusals.clear();
    capture.dialogs.shown.clear();
    capture.shell.result = c.refusedLater ? platform::kShellOpened : platform::kShellNoAssociation;
    f().cmdCheckLists(c.button).Click();
    ASSERT_EQ(capture.shell.opened, std::vector<std::string>{c.target});
    if (c.refusedLater) {
      EXPECT_TRUE(capture.dialogs.shown.empty()) << "before the opener gives up";
      ASSERT_EQ(capture.shell.refusals.size(), 1u);
      capture.shell.refusals[0]();
    }
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_EQ(capture.dialogs.shown[0].text, c.box);
    EXPECT_EQ(capture.dialogs.shown[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(capture.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(capture.dialogs.shown[0].title, "");
  }
}
