/*
 * Exercises the main form's handlers with only the handlers connected: which simulator is running
 * and its folder, the instructor list built from the Sound folder, the random failure options, the
 * help and web links, the log book, map, analyzer and briefing buttons, the captions loader and
 * the display routines. Results are read from the form's controls, from globals such as
 * InstructorFolder and Captions, and from the fixture's capture of dialogs and shell opens. Tests
 * of unreadable files remove the permissions, then act as an ordinary user and are skipped when
 * that cannot be done.
 */
#include "app/main_handlers.h"

#include "form/main_globals.h"
#include "form/sim_folders.h"
#include "app/load_captions.h"
#include "app_fixture.h"
#include "core/captions.h"
#include "core/display_messages.h"
#include "support/ordinary_user.h"
#include "support/recording_log_book_windows.h"

#include <filesystem>

using namespace vantorra;
using vantorra::testsupport::AppTest;

namespace {

class Handlers : public AppTest {
 protected:
  // Connecting in the constructor means every test starts with the handlers wired, before its
  // first control change.
  Handlers() { ConnectHandlersOnly(); }
};

}  // namespace

TEST_F(Handlers, RunningSimulatorAndItsFolder) {
  f().txtFS2002Folder.SetText("/fs2002/");
  f().txtFS2004Folder.SetText("/fs9/");
  struct Case {
    const char* lblSim;
    const char* runningFS;
    const char* folder;
  };
  // Only the exact captions "FS2002", "FS2004" and "FSX" name a simulator; "FS2K", "N/A" and
  // lower-case "fsx" give an empty name and an empty folder. FSX is named but resolves to an empty
  // folder here.
  const Case cases[] = {{"FS2002", "FS2002", "/fs2002/"}, {"FS2004", "FS2004", "/fs9/"}, {"FSX", "FSX", ""},
                        {"FS2K", "", ""},                 {"N/A", "", ""},             {"fsx", "", ""}};
  for (const auto& c : cases) {
    f().lblSim.SetCaption(c.lblSim);
    EXPECT_EQ(form::GetRunningFS(), c.runningFS) << c.lblSim;
    EXPECT_EQ(form::GetFSFolder(), c.folder) << c.lblSim;
  }
}

TEST_F(Handlers, InstructorListAndChoice) {
  folder.MakeFolder("Sound/Alex");
  folder.MakeFolder("Sound/Bea");
  // The list is filled from the Sound subfolders, which gives two entries here.
  app::FillInstructorList();
  ASSERT_EQ(f().lstInstructor.ListCount(), 2);
  // Because the match is case-sensitive, "bea" matches nothing and InstructorFolder stays empty.
  app::FindAndSetInstructor("bea");  // case counts
  EXPECT_EQ(InstructorFolder, "");
  app::FindAndSetInstructor("Bea");
  EXPECT_EQ(f().lstInstructor.Text(), "Bea");
  EXPECT_EQ(InstructorFolder, "Bea");
  // A name that is not found leaves the previous choice in place, so InstructorFolder is still
  // "Bea".
  app::FindAndSetInstructor("Nobody");
  EXPECT_EQ(InstructorFolder, "Bea");
}

TEST_F(Handlers, AnEmptySoundFolderGivesOneEmptyInstructor) {
  folder.MakeFolder("Sound");
  app::FillInstructorList();
  // With no subfolders the list still holds one item, the empty string.
  EXPECT_EQ(f().lstInstructor.Items(), std::vector<std::string>{""});
}

TEST_F(Handlers, FailureOptionsFollowTheRandomFailuresBox) {
  // The value 2 shows that any non-zero value enables the four controls, not only 1.
  for (Integer value : {1, 0, 2}) {
    f().WantRandomFailures.SetValue(value);
    const bool on = value != 0;
    for (form::Control* control : std::initializer_list<form::Control*>{
             &f().WantLooseWireFailures, &f().lblReliability, &f().FailureSlider, &f().lblReliabilityValue})
      EXPECT_EQ(control->Enabled(), on) << control->Name() << value;
  }
  // Moving the slider writes its value into the label as text.
  f().FailureSlider.SetValue(99);
  EXPECT_EQ(f().lblReliabilityValue.Caption(), "99");
}

TEST_F(Handlers, HelpButtonAndWebLink) {
  f().cmdSimHelp.Click();
  EXPECT_EQ(services.Count("ShowSimHelp"), 1);
  f().HyperLink.Click();
  ASSERT_EQ(capture.shell.opened.size(), 1u);
  // The opened address must carry both query parts, the page with its source tag and the medium
  // and campaign tags.
  EXPECT_NE(capture.shell.opened[0].find("index.asp?utm_source="), std::string::npos);
  EXPECT_NE(capture.shell.opened[0].find("&utm_medium=app&utm_campaign=websitelink"), std::string::npos);
}

// The second map button opens the user's map list; the first one's upload is the evaluation's.
TEST_F(Handlers, ViewAllMapsOpensTheMapList) {
  f().cmdViewFlightRoute(1).Click();
  ASSERT_EQ(capture.shell.opened.size(), 1u);
  EXPECT_NE(capture.shell.opened[0].find("MapList.asp?k="), std::string::npos);
}

TEST_F(Handlers, TraditionalLogBookOpensOnlyWhenThePilotHasAFlightLog) {
  testsupport::RecordingLogBookWindows windows;
  f().lblCurrentPilotFile.SetTag(folder.Path("Scenarios/Joe.scn"));
  f().txtPilotName.SetText(" Joe Bloggs ");
  f().cmdTraditionalLog.Click();
  // Joe.dat does not exist yet, so the click shows a single Ok box and opens no window.
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text, "This pilot has no logged flights");
  EXPECT_EQ(capture.dialogs.shown[0].buttons, platform::MsgButtons::Ok);
  EXPECT_TRUE(windows.opened.empty());

  // The log is the .dat with the scenario's base name; once it exists, the same click opens it.
  const std::string log = folder.Write("Scenarios/Joe.dat", "header\r\n");
  f().cmdTraditionalLog.Click();
  ASSERT_EQ(windows.opened.size(), 1u);
  EXPECT_EQ(windows.opened[0].file, log);
  EXPECT_EQ(windows.opened[0].pilot, " Joe Bloggs ");  // the name untrimmed
  // The count stays at one: the second click shows no further box.
  EXPECT_EQ(capture.dialogs.shown.size(), 1u);
}

// The HTML log book beside the scenario opens as a document through the shell.
TEST_F(Handlers, ViewLogBookOpensThePilotsHtmlLogBookOnlyWhenItExists) {
  f().lblCurrentPilotFile.SetTag(folder.Path("Scenarios/Joe Bloggs.scn"));
  EXPECT_EQ(f().cmdViewLogBook.Caption(), "View Log Book");
  f().cmdViewLogBook.Click();
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text, "This pilot has no logged flights");
  EXPECT_EQ(capture.dialogs.shown[0].buttons, platform::MsgButtons::Ok);
  EXPECT_TRUE(capture.shell.opened.empty());

  const std::string logBook = folder.Write("Scenarios/Joe Bloggs.htm", "<html></html>\r\n");
  f().cmdViewLogBook.Click();
  // The shell is handed exactly the .htm path, and no box follows.
  EXPECT_EQ(capture.shell.opened, std::vector<std::string>{logBook});
  EXPECT_EQ(capture.dialogs.shown.size(), 1u);
}

// A log book the pilot cannot read is named in a box with the reason, not handed to the desktop,
// whose opener would fail on it.
TEST_F(Handlers, ViewLogBookNamesALogBookThatCannotBeRead) {
  f().lblCurrentPilotFile.SetTag(folder.Path("Scenarios/Joe Bloggs.scn"));
  const std::string logBook = folder.Write("Scenarios/Joe Bloggs.htm", "<html></html>\r\n");
  // The permissions are removed before switching user, since the skip message shows that the
  // superuser cannot act as an ordinary user here.
  std::filesystem::permissions(logBook, std::filesystem::perms::none);
  testsupport::OrdinaryUser user(folder.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
  f().cmdViewLogBook.Click();
  EXPECT_TRUE(capture.shell.opened.empty());
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text,
            "Cannot read " + logBook + ": Permission denied\r\n\r\nThe log book was not shown.");
}

// Run as root the desktop's browser refuses to start: the pilot is told what to open by hand.
TEST_F(Handlers, LogBookAndMapListTheDesktopCannotOpenAreNamedInABox) {
  f().lblCurrentPilotFile.SetTag(folder.Path("Scenarios/Joe Bloggs.scn"));
  const std::string logBook = folder.Write("Scenarios/Joe Bloggs.htm", "<html></html>\r\n");
  // Each button is paired with a part of the target that its shell request must contain.
  const std::pair<form::Button*, std::string> cases[] = {{&f().cmdViewLogBook, logBook},
                                                         {&f().cmdViewFlightRoute(1), "MapList.asp?k="}};
  for (const auto& [button, target] : cases) {
    // The captures are cleared at each round, so every count below belongs to one button only.
    capture.shell.opened.clear();
    capture.shell.refusals.clear();
    capture.dialogs.shown.clear();
    button->Click();
    ASSERT_EQ(capture.shell.opened.size(), 1u) << button->Name();
    EXPECT_NE(capture.shell.opened[0].find(target), std::string::npos) << capture.shell.opened[0];
    ASSERT_EQ(capture.shell.refusals.size(), 1u) << button->Name();
    // The box does not appear when the shell request is made; it waits for the opener to refuse.
    EXPECT_TRUE(capture.dialogs.shown.empty()) << button->Name();
    // Calling the recorded refusal plays the opener failing; only then is the box shown, naming
    // the target on a line of its own.
    capture.shell.refusals[0]();  // the opener gives up
    ASSERT_EQ(capture.dialogs.shown.size(), 1u) << button->Name();
    EXPECT_NE(capture.dialogs.shown[0].text.find("\r\n" + capture.shell.opened[0] + "\r\n"), std::string::npos)
        << capture.dialogs.shown[0].text;
  }
}

TEST_F(Handlers, CareerAnalyzerAndBriefingOpenFromTheViewerRow) {
  testsupport::RecordingLogBookWindows windows;
  f().lblCurrentPilotFile.SetTag(folder.Path("Scenarios/Joe.scn"));
  EXPECT_EQ(f().cmdCareerAnalyzer.Caption(), "Career Analyzer");
  EXPECT_EQ(f().cmdBriefing.Caption(), "Briefing");
  f().cmdCareerAnalyzer.Click();  // without a flight log too: the window itself says so
  ASSERT_EQ(windows.analyzers.size(), 1u);
  // The analyzer is given the Joe.dat path even though that file does not exist.
  EXPECT_EQ(windows.analyzers[0], folder.Path("Scenarios/Joe.dat"));
  f().cmdBriefing.Click();
  EXPECT_EQ(windows.briefings, 1);
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

// A captions file that cannot be read leaves no captions, as a missing one does, and is named in
// a box.
TEST_F(Handlers, ACaptionsFileThatCannotBeReadIsNamedAndLeavesNoCaptions) {
  const std::string path = folder.Write("english.txt", "[Sound Files]\r\nGear.wav=Gear down, three greens\r\n");
  app::LoadCaptions(path);
  // The first load succeeds with one caption, so the zero count after the failed read shows that
  // the old captions were cleared.
  ASSERT_EQ(Captions.Count(), 1);
  std::filesystem::permissions(path, std::filesystem::perms::none);
  testsupport::OrdinaryUser user(folder.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
  app::LoadCaptions(path);
  EXPECT_EQ(Captions.Count(), 0);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text, "Cannot read " + path + ": Permission denied\r\n\r\nThe captions were not loaded.");
}

TEST_F(Handlers, CaptionsLoader) {
  // The file mixes a section to ignore, a duplicate key in another case, an empty key, a value cut
  // at a semicolon and a quoted value.
  const std::string path = folder.Write("english.txt",
                                        "[Other]\r\nX.wav=not this\r\n[Sound Files]\r\nGear.wav=Gear down, three greens\r\n"
                                        "GEAR.WAV=second\r\n=no key\r\nFlaps.wav=Flaps; up\r\nq.wav=\"a; b\"\r\n");
  app::LoadCaptions(path);
  // Three captions remain: Gear, Flaps and q. X.wav belongs to [Other], the empty key is dropped,
  // and the upper-case duplicate does not replace the first value.
  EXPECT_EQ(Captions.Count(), 3);
  EXPECT_EQ(Captions.Item("GEAR.WAV"), "Gear down, three greens");
  // The text after an unquoted semicolon is dropped; quotes keep the semicolon and are themselves
  // removed.
  EXPECT_EQ(Captions.Item("FLAPS.WAV"), "Flaps");
  EXPECT_EQ(Captions.Item("Q.WAV"), "a; b");
  EXPECT_FALSE(Captions.Exists("X.WAV"));
  // Keys are stored in upper case, so the mixed-case lookup fails.
  EXPECT_FALSE(Captions.Exists("Gear.wav"));

  // A file without [Sound Files] and a missing file both leave zero captions, and neither of them
  // shows a box.
  app::LoadCaptions(folder.Write("none.txt", "[Something]\r\na=b\r\n"));
  EXPECT_EQ(Captions.Count(), 0);
  app::LoadCaptions(folder.Path("missing.txt"));
  EXPECT_EQ(Captions.Count(), 0);
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST(DisplayRoutines, AcceptEveryMessage) {
  // For every text, the empty one included, the two simulator message routines return true and the
  // voice routine returns false.
  for (const char* text : {"", "Taxiing...", "Aircraft changed! Using "}) {
    EXPECT_TRUE(DisplayFSMessage(text, 3));
    EXPECT_TRUE(DisplayOnlyThisTextFSMessage(text, 15));
    EXPECT_FALSE(DisplayVoiceIfWanted(text, 2));
  }
}
