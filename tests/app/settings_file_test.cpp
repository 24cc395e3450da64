#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "form/main_globals.h"
#include "app/settings_file.h"
#include "app_fixture.h"
#include "core/program_end.h"
#include "support/ordinary_user.h"
#include "support/resource_limit.h"

using namespace vantorra;
using vantorra::testsupport::AppTest;

namespace {

class SettingsFile : public AppTest {
 protected:
  SettingsFile() { ConnectHandlersOnly(); }
  void WriteSettings(const std::string& text) { folder.Write("settings.ini", text); }
};

}  // namespace

TEST_F(SettingsFile, WithoutTheFileOnlyTheRegistryFallbackRuns) {
  int registryReads = 0;
  f().GetFSRegistryValues.Set([&] { ++registryReads; });
  app::LoadSettingsTab();
  EXPECT_EQ(registryReads, 1);
  EXPECT_EQ(f().txtTransitionAltitude.Text(), "18000");
  EXPECT_TRUE(f().EndFlightWhen(0).Value());
  EXPECT_TRUE(f().chkSpokenTips.Checked());
  EXPECT_FALSE(f().chkLoadFSXPlanOnConnect.Checked());
  EXPECT_EQ(f().lstVoiceCommand.ListIndex(), -1);
}

TEST_F(SettingsFile, EveryKeyTheLoaderReadsIsWrittenAndReadBack) {
  const std::string scenario = folder.Path("Scenarios/Mine.scn");
  f().txtFS2002Folder.SetText("/games/fs2002/");
  f().txtFS2004Folder.SetText("/games/fs9/");
  f().txtFSXFolder.SetText("/games/fsx/");
  f().txtFlightPlanFolder.SetText("/plans/");
  AutoLoadScenarioFileName = scenario;
  f().txtTransitionAltitude.SetText("6000");
  f().EndFlightWhen(2).SetValue(true);
  f().chkLoadFSXPlanOnConnect.SetValue(1);
  f().chkSpokenTips.SetValue(0);
  f().lstVoiceCommand.SetListIndex(0);
  SettingsPilotFile = "/pilots/start.scn";
  app::SaveSettingsTab();

  const std::string text = folder.Read("settings.ini");
  EXPECT_EQ(text.rfind("[FS Folders]\r\nFS2004=/games/fs9/\r\nFSX=/games/fsx/\r\n", 0), 0u) << text;
  for (const char* key : {"FS2002=", "FlightPlan=", "EndFlight=2", "AutoLoadScenarioFileName=", "TransitionAltitude=6000",
                          "LoadFSXPlanOnConnect=1", "SpokenTips=0", "[Voice]\r\nMode=0", "[Pilot]\r\nPilotFile="})
    EXPECT_NE(text.find(key), std::string::npos) << key;

  // A fresh window reads every value back.
  std::vector<std::string> scenariosLoaded;
  services.pages.onLoadScenario = [&](const std::string& path) { scenariosLoaded.push_back(path); };
  auto fresh = std::make_unique<form::MainForm>();
  form::InstallForm(fresh.get());
  app::LoadSettingsTab();
  EXPECT_EQ(fresh->txtFS2002Folder.Text(), "/games/fs2002/");
  EXPECT_EQ(fresh->txtFS2004Folder.Text(), "/games/fs9/");
  EXPECT_EQ(fresh->txtFSXFolder.Text(), "/games/fsx/");
  EXPECT_EQ(fresh->txtFlightPlanFolder.Text(), "/plans/");
  EXPECT_EQ(AutoLoadScenarioFileName, scenario);
  EXPECT_EQ(fresh->txtTransitionAltitude.Text(), "6000");
  EXPECT_TRUE(fresh->EndFlightWhen(2).Value());
  EXPECT_TRUE(fresh->chkLoadFSXPlanOnConnect.Checked());
  EXPECT_FALSE(fresh->chkSpokenTips.Checked());
  EXPECT_EQ(fresh->lstVoiceCommand.ListIndex(), 0);
  EXPECT_EQ(scenariosLoaded, std::vector<std::string>{"/pilots/start.scn"});
  form::InstallForm(form.get());
}

// An editor that saves settings.ini with a byte-order mark: the first section is read, and kept
// at the next save, which writes no mark.
TEST_F(SettingsFile, AByteOrderMarkDoesNotCostTheFirstSection) {
  WriteSettings("\xEF\xBB\xBF[FS Folders]\r\nFS2004=/games/fs9/\r\n[Misc]\r\nTransitionAltitude=6000\r\n");
  app::LoadSettingsTab();
  EXPECT_EQ(f().txtFS2004Folder.Text(), "/games/fs9/");
  EXPECT_EQ(f().txtTransitionAltitude.Text(), "6000");
  app::SaveSettingsTab();
  const std::string text = folder.Read("settings.ini");
  EXPECT_EQ(text.rfind("[FS Folders]\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("FS2004=/games/fs9/"), std::string::npos) << text;
}

TEST_F(SettingsFile, ValuesWithCommentCharactersComeBackWhole) {
  const char* const values[] = {"/games/Flight Sim, Deluxe/", "/games/a;b/", "//server/share/fs9/"};
  for (const char* value : values) {
    f().txtFS2004Folder.SetText(value);
    app::SaveSettingsTab();
    f().txtFS2004Folder.SetText("");
    app::LoadSettingsTab();
    EXPECT_EQ(f().txtFS2004Folder.Text(), value);
  }
  EXPECT_EQ(app::QuoteSettingValue("/plain/folder/"), "/plain/folder/");
}

TEST_F(SettingsFile, KeyRulesAsTheTableGivesThem) {
  struct Case {
    const char* misc;
    const char* voice;
    int endFlightOption;
    bool spokenTips;
    int voiceIndex;
  };
  const Case cases[] = {
      {"EndFlight=0", "Mode=", 0, true, 0},          // empty mode: index 0
      {"EndFlight=7", "Mode=abc", 0, true, 0},       // non-numeric mode: index 0
      {"EndFlight=2", "Mode=3", 2, true, -1},        // numeric outside 0..2: unchanged
      {"EndFlight=1.5", "Mode=2.5", 2, true, 2},     // halves to even
      {"SpokenTips=x", "Mode=1", 0, true, 1},        // a non-number leaves the box checked
      {"SpokenTips=0", "Mode=0", 0, false, 0},
      // Numbers beyond the 16-bit range are numbers that match nothing, not a reason to end.
      {"EndFlight=99999", "Mode=70000", 0, true, -1},
      {"SpokenTips=-40000\r\nLoadFSXPlanOnConnect=1e9", "Mode=-1e12", 0, false, -1},
  };
  for (const auto& c : cases) {
    auto fresh = std::make_unique<form::MainForm>();
    form::InstallForm(fresh.get());
    WriteSettings(std::string("[Misc]\r\n") + c.misc + "\r\n[Voice]\r\n" + c.voice + "\r\n");
    app::LoadSettingsTab();
    EXPECT_TRUE(fresh->EndFlightWhen(c.endFlightOption).Value()) << c.misc;
    EXPECT_EQ(fresh->chkSpokenTips.Checked(), c.spokenTips) << c.misc;
    EXPECT_EQ(fresh->lstVoiceCommand.ListIndex(), c.voiceIndex) << c.voice;
    EXPECT_FALSE(fresh->chkLoadFSXPlanOnConnect.Checked());
  }
  form::InstallForm(form.get());
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST_F(SettingsFile, FoldersGetAFinalSeparatorAndAnEmptyOneStaysEmpty) {
  WriteSettings("[FS Folders]\r\nFS2004= /games/fs9 \r\nFSX=\r\nFlightPlan=C:\\Plans\r\n");
  f().txtFSXFolder.SetText("/old/");
  app::LoadSettingsTab();
  EXPECT_EQ(f().txtFS2004Folder.Text(), "/games/fs9/");
  EXPECT_EQ(f().txtFSXFolder.Text(), "");
  EXPECT_EQ(f().txtFlightPlanFolder.Text(), "C:\\Plans/");
  EXPECT_EQ(f().txtFS2002Folder.Text(), "");
}

// settings.ini that cannot be written at the end (another user's file, or a program folder the
// user may not add to, where the new text's temporary file cannot be made): a box names the file
// and says that the session's settings were not saved; the program goes on to its end, and the
// file stays as it was. Settings that did not change are not written, so they say nothing.
TEST_F(SettingsFile, AFileThatCannotBeWrittenIsNamedAndLeftAsItWas) {
  namespace fs = std::filesystem;
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write;
  struct Case {
    const char* what;
    fs::perms fileMode, folderMode;
    bool changed;
  };
  const Case cases[] = {
      {"a read-only file", readOnly, fs::perms::owner_all, true},
      {"a read-only program folder", readWrite, readOnly | fs::perms::owner_exec, true},
      {"a read-only file, nothing changed", readOnly, fs::perms::owner_all, false},
  };
  const std::string path = folder.Folder() + "settings.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::permissions(folder.Root(), fs::perms::owner_all);
    if (fs::exists(path)) fs::permissions(path, readWrite);
    f().txtFS2004Folder.SetText("/games/fs9/");
    app::SaveSettingsTab();
    const std::string old = folder.Read("settings.ini");
    if (c.changed) f().txtFS2004Folder.SetText("/games/fs2004/");
    fs::permissions(path, c.fileMode);
    fs::permissions(folder.Root(), c.folderMode);
    capture.dialogs.shown.clear();
    {
      testsupport::OrdinaryUser user(folder.Root());
      if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
      app::SaveSettingsTab();
    }
    fs::permissions(folder.Root(), fs::perms::owner_all);
    if (c.changed) {
      ASSERT_EQ(capture.dialogs.shown.size(), 1u);
      EXPECT_EQ(capture.dialogs.shown[0].text, "Cannot write " + path +
                                                   ": Permission denied\r\n\r\nThe settings of this session were not "
                                                   "saved.");
    } else {
      EXPECT_TRUE(capture.dialogs.shown.empty());
    }
    EXPECT_EQ(capture.terminator.ended, 0);
    EXPECT_EQ(folder.Read("settings.ini"), old);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, c.fileMode);
    EXPECT_EQ(folder.EntryCount(), 1u);  // no temporary file
  }
}

TEST_F(SettingsFile, AWriteKilledHalfWayLeavesTheOldFileWhole) {
  const std::string old = "[FS Folders]\r\nFS2004=/games/fs9/\r\n";
  WriteSettings(old);
  AutoLoadScenarioFileName = std::string(1024 * 1024, 'x');
  // The writer may make no file longer than 64 KiB: the signal that refuses it more ends it as a
  // kill would, part-way through the text, wherever a busy machine has got to meanwhile.
  const auto waited = testsupport::WaitStatusUnderFileSizeLimit(64 * 1024, [] {
    app::SaveSettingsTab();
    return 0;
  });
  ASSERT_TRUE(waited);
  const int status = *waited;
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "wait status " << status;
  EXPECT_GT(folder.EntryCount(), 1u) << "the writer left no part of its new file beside the old one";
  EXPECT_EQ(folder.Read("settings.ini"), old);
}
