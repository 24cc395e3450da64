/*
 * Tests MainForm's design. Every control must be registered once under its name and index and be
 * found again by FindControl. The tests also check design-time values of captions, timers, slider,
 * check boxes, visibility and list contents, and how option buttons group by index. Load and
 * Unload must run once each when the form is reached through frmMain(). FormInstall makes the form
 * the installed one for a test's lifetime, which frmMain() then returns.
 */
#include <gtest/gtest.h>

#include <set>

#include "form/main_form.h"
#include "core/runtime_fault.h"

using namespace vantorra;
using namespace vantorra::form;

namespace {

struct FormInstall {
  MainForm form;
  FormInstall() { InstallForm(&form); }
  ~FormInstall() { InstallForm(nullptr); }
};

}  // namespace

TEST(MainForm, EveryControlIsFoundOnceByNameAndIndex) {
  MainForm form;
  std::set<std::pair<std::string, int>> seen;
  for (const Control* control : form.AllControls()) {
    // The set insert fails on a second control with the same name and index. FindControl must also
    // return the very object listed by AllControls.
    EXPECT_TRUE(seen.insert({control->Name(), control->Index()}).second) << control->Name() << control->Index();
    EXPECT_EQ(form.FindControl(control->Name(), control->Index()), control);
  }
  struct Member {
    const char* name;
    int index;
  };
  // Members of the groups other subsystems address by index.
  const Member members[] = {{"MilesOut", 4},        {"Elevation", 5},     {"SurfaceWindSpeed", 3},
                            {"rbILS", 5},           {"rbWindDirection", 8}, {"StartTime", 1},
                            {"WorseningWeather", 1}, {"Label5", 9},       {"lblStartingPosition", 4},
                            {"chkBoeing", 11},      {"FrameX", 3},        {"txtFlapPos", 9},
                            {"txtFlapSpeed", 8},    {"MonitorLights", 4}, {"ScoreLabel", 2},
                            {"ButtonBar", 8},       {"cmdCheckLists", 9}, {"SoundTimer", 1},
                            {"Label8", 6},          {"EndFlightWhen", 2}, {"cmdViewFlightRoute", 1}};
  // Each listed member must exist. chkBoeing has an 11 but no 7, so index 7 is a gap: FindControl
  // answers nullptr for it, while calling the array itself raises RuntimeFault.
  for (const auto& member : members) EXPECT_NE(form.FindControl(member.name, member.index), nullptr) << member.name;
  EXPECT_EQ(form.FindControl("chkBoeing", 7), nullptr);
  EXPECT_THROW(form.chkBoeing(7), RuntimeFault);
}

TEST(MainForm, DesignValues) {
  MainForm form;
  EXPECT_EQ(form.cmdConnect.Caption(), "Connect");
  // FSPoll is designed at 500 and SoundTimer(0) at 125. Both are stopped until something starts
  // them.
  EXPECT_EQ(form.FSPoll.Interval(), 500);
  EXPECT_FALSE(form.FSPoll.Running());
  EXPECT_FALSE(form.SoundTimer(0).Running());
  EXPECT_EQ(form.SoundTimer(0).Interval(), 125);
  EXPECT_EQ(form.FailureSlider.Value(), 33);
  EXPECT_EQ(form.FailureSlider.Min(), 1);
  EXPECT_EQ(form.FailureSlider.Max(), 99);
  // The reliability label's caption matches the slider's design value of 33.
  EXPECT_EQ(form.lblReliabilityValue.Caption(), "33");
  EXPECT_EQ(form.txtTransitionAltitude.Text(), "18000");
  EXPECT_TRUE(form.EndFlightWhen(0).Value());
  EXPECT_TRUE(form.optBasicLog.Value());
  EXPECT_TRUE(form.chkSpokenTips.Checked());
  EXPECT_FALSE(form.chkLoadFSXPlanOnConnect.Checked());
  EXPECT_EQ(form.lstVoiceCommand.ListIndex(), -1);
  EXPECT_EQ(form.lblCurrentFSAircraft.Tag(), "X");
  EXPECT_EQ(form.txtFlapPos(0).Text(), "88.8");
  EXPECT_EQ(form.txtIASStallLanding.Text(), "88888");

  // Pilot page layout values.
  struct Box {
    CheckBox* box;
    bool checked;
  };
  // Each row pairs a check box with its design state. The box's name is printed on failure.
  const Box boxes[] = {{&form.AutoDetectModeLanding, true}, {&form.AutoDetectModeCruise, true},
                       {&form.WantRandomFailures, false},   {&form.HaveYokePressure, false},
                       {&form.chkRudderController, true},   {&form.chkDisableSound, false},
                       {&form.chkCaptions, false},          {&form.MonGT, false},
                       {&form.MonAT, true},                 {&form.AdviceWP, true},
                       {&form.AdviceVORNDB, false},         {&form.MonitorUseOfLights, true},
                       {&form.WantTaxiInWindAdvice, true},  {&form.chkInstructorNoticesFailures, true}};
  for (const auto& row : boxes) EXPECT_EQ(row.box->Checked(), row.checked) << row.box->Name();

  // Only the info page shows at start; the hidden tabs stay hidden.
  EXPECT_TRUE(form.FrameInfo.Visible());
  EXPECT_FALSE(form.FramePreFlight.Visible());
  // ButtonBar(1) is a hidden tab, while ButtonBar(5) shows at start.
  EXPECT_FALSE(form.ButtonBar(1).Visible());
  EXPECT_TRUE(form.ButtonBar(5).Visible());
}

TEST(MainForm, ListEntriesAreTheDesignData) {
  MainForm form;
  struct ListRow {
    ListControl* list;
    int count;
    const char* first;
    const char* last;
  };
  // Each row gives a list's count and its first and last entries. "" and "  " are different first
  // entries, so the lists keep their blank entries as designed.
  const ListRow rows[] = {
      {&form.MilesOut(0), 15, "3", "30"},          {&form.MilesOut(2), 14, "50", "275"},
      {&form.MilesOut(3), 18, "AUTO", "30"},       {&form.MilesOut(4), 18, "AUTO", "30"},
      {&form.SurfaceWindSpeed(0), 17, "0", "50"},  {&form.SurfaceWindSpeed(1), 37, "  ", "350"},
      {&form.SurfaceWindSpeed(2), 15, "", "60"},   {&form.SurfaceWindSpeed(3), 19, "45", "180"},
      {&form.Elevation(0), 16, "", "14000"},       {&form.Elevation(2), 42, "", "35000"},
      {&form.Elevation(3), 23, "", "19000"},       {&form.Elevation(5), 18, "  ", "TARMAC"},
      {&form.StartTime(0), 24, "00", "23"},        {&form.StartTime(1), 4, "00", "45"},
      {&form.InstructorVolume, 5, "Quietest", "Loudest"},
  };
  for (const auto& row : rows) {
    ASSERT_EQ(row.list->ListCount(), row.count) << row.list->Name() << row.list->Index();
    EXPECT_EQ(row.list->List(0), row.first) << row.list->Name();
    EXPECT_EQ(row.list->List(row.count - 1), row.last) << row.list->Name();
  }
  // 31000 is not an altitude entry; the visibility list keeps its leading zeros.
  const auto& altitudes = form.Elevation(2).Items();
  // The altitude list skips 31000, so counts and positions cannot be computed from a fixed step.
  EXPECT_EQ(std::count(altitudes.begin(), altitudes.end(), "31000"), 0);
  EXPECT_EQ(form.SurfaceWindSpeed(2).List(6), "01");
  // The weather lists take no typed text.
  for (int i = 0; i <= 3; ++i) EXPECT_FALSE(form.SurfaceWindSpeed(i).Editable());
}

TEST(MainForm, OptionGroupsFollowTheirIndexes) {
  MainForm form;
  form.rbWindDirection(1).SetValue(true);
  // rbWindDirection(1) and (7) both remain on after (3) is selected, so the array splits into
  // several option groups by index rather than one.
  form.rbWindDirection(7).SetValue(true);
  form.rbWindDirection(3).SetValue(true);
  form.rbILS(1).SetValue(true);
  form.rbILS(5).SetValue(true);
  EXPECT_TRUE(form.rbWindDirection(1).Value());
  EXPECT_TRUE(form.rbWindDirection(7).Value());
  EXPECT_TRUE(form.rbILS(1).Value());
  // Selecting 2 and 0 clears 1 and 3 but not 7. On rbILS, selecting 3 clears 5 but not 1.
  form.rbWindDirection(2).SetValue(true);
  form.rbWindDirection(0).SetValue(true);
  form.rbILS(3).SetValue(true);
  EXPECT_FALSE(form.rbWindDirection(1).Value());
  EXPECT_FALSE(form.rbWindDirection(3).Value());
  EXPECT_TRUE(form.rbWindDirection(7).Value());
  EXPECT_FALSE(form.rbILS(5).Value());
  EXPECT_TRUE(form.rbILS(1).Value());
}

TEST(MainForm, LoadRunsOnceAtTheFirstUseAndUnloadOnce) {
  FormInstall installed;
  int loads = 0, unloads = 0;
  bool loadedDuringLoad = false;
  installed.form.OnLoad.Connect([&] {
    ++loads;
    // frmMain() called inside the handler returns the form already marked loaded and does not
    // raise Load a second time.
    loadedDuringLoad = frmMain().Loaded();  // the handler's own use of the form does not load again
  });
  installed.form.OnUnload.Connect([&] { ++unloads; });
  EXPECT_FALSE(installed.form.Loaded());
  // The first use through frmMain() triggers Load, and the later frmMain() does not. A second
  // Unload raises nothing.
  frmMain().lblSim.SetCaption("FSX");
  frmMain();
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(loadedDuringLoad);
  installed.form.Unload();
  installed.form.Unload();
  EXPECT_EQ(unloads, 1);
}
