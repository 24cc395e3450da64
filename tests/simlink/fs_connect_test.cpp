// Link start-up: what the user is told about the simulator and the link module found.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "form/main_form.h"
#include "core/globals.h"
#include "core/runtime_fault.h"
#include "link_fake_peer.h"
#include "support/program_state.h"
#include "support/standin.h"
#include "platform/link_fake_transport.h"
#include "simlink/fs_connect.h"
#include "core/numbers.h"
#include "simlink/sim_link.h"
#include "support/fault_capture.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

// Colours that lblStatus is expected to take; grey marks a rejected version or simulator.
constexpr Long kRed = 0x0000C0;
constexpr Long kGrey = 0x808080;
// The tag is expected after the status text on monitoring and on no-simulator outcomes, but not
// after a rejection.
const std::string kTag = "       [Vantorra PRO 2015 v3.0.0]";

class FSConnectTest : public ::testing::Test {
 protected:
  // The form and the fake transport are installed first, and the fake's peer answers from offsets.
  // ProgramFolder points at a temporary folder, so the marker check sees only files the test
  // writes.
  void SetUp() override {
    form::InstallForm(form.get());
    platform::InstallLinkTransport(&fake);
    fake.peer = offsets.AsPeer();
    ResetSimLinkState();
    SetSimLinkTimingsForTest({2000, 0, 0});
    testsupport::ResetProgramState();
    ProgramFolder = programFolder.Folder();
  }
  // The link is closed while the fake transport is still installed, and then the transport, form,
  // timings and program state are cleared.
  void TearDown() override {
    CloseSimLink();
    platform::InstallLinkTransport(nullptr);
    form::InstallForm(nullptr);
    SetSimLinkTimingsForTest({});
    testsupport::ResetProgramState();
  }
  void PlaceMarker(const std::string& name) { programFolder.Write(name); }

  testsupport::FaultCapture capture;
  // The form is held in a unique_ptr so that VersionsAndSimulators can build a fresh form for each
  // case.
  std::unique_ptr<form::MainForm> form = std::make_unique<form::MainForm>();
  platform::FakeLinkTransport fake;
  testsupport::FakeOffsets offsets;
  testsupport::TempFolder programFolder{"vfolder"};
};

// With no simulator window the link label, status colour and help button all report the failure,
// Connect is disabled, and Open is cleared even though it was set. The final lines also pin the
// sizes of the two text tables.
TEST_F(FSConnectTest, NoSimulatorFound) {
  fake.windowClass = platform::LinkWindowClass::None;
  form->cmdSimHelp.SetVisible(false);
  LinkState().Open = True;
  FSConnect();
  EXPECT_EQ(form->lblFSUIPCStatus.Caption(), "Can't Connect - Cannot link to FSUIPC or WideClient");
  EXPECT_EQ(form->lblStatus.Caption(), "Status: No Flight Simulator Found" + kTag);
  EXPECT_EQ(form->lblStatus.ForeColor(), kRed);
  EXPECT_FALSE(form->cmdConnect.Enabled());
  EXPECT_TRUE(form->cmdSimHelp.Visible());
  EXPECT_EQ(LinkState().Open, False);
  EXPECT_EQ(SimLinkErrorText.size(), 16u);
  EXPECT_EQ(SimulatorNames.size(), 9u);
}

// The handshake values make the open fail, so the link label shows that failure code's text and
// Open stays False.
TEST_F(FSConnectTest, OpenFailureShowsTheCodesText) {
  offsets.Handshake(0x19980004, 7);
  FSConnect();
  EXPECT_EQ(form->lblFSUIPCStatus.Caption(), "Can't Connect - Incorrect version of FSUIPC, or not FSUIPC");
  EXPECT_EQ(LinkState().Open, False);
}

// The version label is the top nibble, the locale's decimal separator and the next three nibbles:
// 0x32200000 gives 3.220. A low word of 2 adds the build letter "b". Below 3.22 the status is
// grey, with Connect disabled and hidden, unless a NoVersionCheck.txt in any letter case sits in
// the program folder. Simulator codes 3 and 9 are rejected as unsupported.
TEST_F(FSConnectTest, VersionsAndSimulators) {
  struct Case {
    const char* what;
    uint32_t version;
    uint16_t simulator;
    const char* marker;  // file placed in the program folder, or nullptr
    const char* separator;
    const char* sim;
    const char* label;
    std::string status;
    Long color;
    bool connectEnabled;
    bool connectVisible;
  };
  const std::string notSupported = "Status: This version of Flight Simulator is not supported";
  const std::string tooOld = "Status: FSUIPC must be at least v3.22";
  const Case cases[] = {
      {"FS2004 with 3.22", 0x32200000, 7, nullptr, ".", "FS2004", "3.220", "Status: Monitoring FS2004" + kTag,
       form::kDefaultColor, true, true},
      {"FS2002 with 3.21", 0x32100000, 6, nullptr, ".", "FS2002", "3.210", tooOld, kGrey, false, false},
      {"3.21 with the marker", 0x32100000, 6, "NoVersionCheck.txt", ".", "FS2002", "3.210",
       "Status: Monitoring FS2002" + kTag, form::kDefaultColor, true, true},
      {"marker in other case", 0x32000000, 8, "noversioncheck.TXT", ".", "FSX", "3.200",
       "Status: Monitoring FSX" + kTag, form::kDefaultColor, true, true},
      {"build letter b", 0x32200002, 7, nullptr, ".", "FS2004", "3.220b", "Status: Monitoring FS2004" + kTag,
       form::kDefaultColor, true, true},
      {"comma locale", 0x32200000, 7, nullptr, ",", "FS2004", "3,220", "Status: Monitoring FS2004" + kTag,
       form::kDefaultColor, true, true},
      {"comma locale, too old", 0x32100000, 7, nullptr, ",", "FS2004", "3,210", tooOld, kGrey, false, false},
      {"CFS2", 0x32200000, 3, nullptr, ".", "CFS2", "3.220", notSupported, kGrey, false, false},
      {"unknown simulator code", 0x49740000, 9, nullptr, ".", "FS Unknown", "4.974", notSupported, kGrey, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is recreated for each case, so a marker file from an earlier case cannot count.
    std::filesystem::remove_all(programFolder.Root());
    std::filesystem::create_directory(programFolder.Root());
    if (c.marker) PlaceMarker(c.marker);
    DecimalSeparator = c.separator;
    offsets.Handshake(c.version, c.simulator);
    // A fresh form is built and installed for each case, so captions and button states from the
    // previous case cannot carry over.
    form = std::make_unique<form::MainForm>();
    form::InstallForm(form.get());
    LinkState().Open = False;

    FSConnect();

    EXPECT_EQ(form->lblSim.Caption(), c.sim);
    EXPECT_EQ(form->lblVer.Caption(), c.label);
    EXPECT_EQ(form->lblStatus.Caption(), c.status);
    EXPECT_EQ(form->lblStatus.ForeColor(), c.color);
    EXPECT_EQ(form->cmdConnect.Enabled(), c.connectEnabled);
    EXPECT_EQ(form->cmdConnect.Visible(), c.connectVisible);
    if (c.connectEnabled) {
      EXPECT_FALSE(form->cmdSimHelp.Visible());
    }
    EXPECT_EQ(form->MilesOut(3).Text(), "AUTO");
    EXPECT_EQ(form->MilesOut(4).Text(), "AUTO");
    EXPECT_EQ(LinkState().Open, True);  // a rejected version or simulator still counts as linked
    CloseSimLink();
  }
}

// With left set to 0, Shift divides by 2^bits, truncating toward zero: -7 gives -3, and 0x90000000
// (-1879048192) over 2^28 gives -7. With left set to 1 it multiplies: -1 times 2^31 is INT32_MIN,
// while 1 times 2^31 and 3 times 2^30 overflow and throw RuntimeFault.
TEST(LinkShift, ShiftsAsMultiplicationAndTruncatingDivision) {
  struct Case {
    Long value, bits, left, expected;
  };
  const Case cases[] = {
      {0x32200000, 28, 0, 3},  {0x32200000, 24, 0, 0x32}, {-7, 1, 0, -3},  // toward zero
      {static_cast<Long>(0x90000000), 28, 0, -7},           {1, 30, 1, 0x40000000},
      {-1, 31, 1, INT32_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(Shift(c.value, c.bits, c.left), c.expected) << c.value << " " << c.bits;
  EXPECT_THROW(Shift(1, 31, 1), RuntimeFault);
  EXPECT_THROW(Shift(3, 30, 1), RuntimeFault);
}

// The stand-in as the run script starts it: FSX with a current link module.
TEST(FSConnectWithStandIn, MonitoringFSX) {
  testsupport::FaultCapture capture;
  testsupport::SimFolder folder;
  // Simulator code 8 and version word 0x49740000 produce the simulator and "4.974" labels checked
  // below.
  testsupport::StandInProcess standIn(folder, {"--sim-code", "8", "--fsuipc-version", "0x49740000"});
  ASSERT_TRUE(standIn.WaitUntilListening());
  auto mainForm = std::make_unique<form::MainForm>();
  form::InstallForm(mainForm.get());
  // No fake transport is installed, so FSConnect has to reach the listening process itself.
  platform::InstallLinkTransport(nullptr);
  ResetSimLinkState();
  DecimalSeparator = ".";

  FSConnect();

  EXPECT_EQ(mainForm->lblSim.Caption(), "FSX");
  EXPECT_EQ(mainForm->lblVer.Caption(), "4.974");
  EXPECT_EQ(mainForm->lblStatus.Caption(), "Status: Monitoring FSX       [Vantorra PRO 2015 v3.0.0]");
  EXPECT_TRUE(mainForm->cmdConnect.Enabled());
  EXPECT_EQ(LinkState().Open, True);
  CloseSimLink();
  form::InstallForm(nullptr);
}

}  // namespace
}  // namespace vantorra
