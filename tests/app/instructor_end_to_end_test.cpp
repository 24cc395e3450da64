// The instructor against the simulator stand-in, through the real link: the crash-detection
// setting of the monitoring start, a scripted instrument failure logged and announced, a bird
// strike on a twin as the stand-in receives it, and the Cessna 172's options.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flight/flight_state.h"
#include "instructor/failures.h"
#include "monitor/poll_run.h"
#include "monitor/fs_polling.h"
#include "standin_program.h"
#include "support/scripted_random.h"

using namespace vantorra;

namespace {

struct LoggedWrite {
  unsigned long batch;
  std::string write;  // "OFFSET:BYTES" in hex
};

// The stand-in's write log: one line per applied write, "batch 0xOFFSET size bytes".
std::vector<LoggedWrite> ReadWriteLog(const std::string& file) {
  std::vector<LoggedWrite> writes;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    LoggedWrite w{};
    std::string offset, bytes;
    unsigned size = 0;
    if (fields >> w.batch >> offset >> size >> bytes) writes.push_back({w.batch, offset.substr(2) + ":" + bytes});
  }
  return writes;
}

// The program against a stand-in that logs the writes it applies.
class InstructorEndToEnd : public testsupport::StandInProgram {
 protected:
  void Start(const std::string& scriptText) {
    sim::ServerOptions options;
    options.writeLog = home.Folder() + "writes.log";
    StandInProgram::Start(scriptText, options);
  }

  std::vector<LoggedWrite> Writes() const { return ReadWriteLog(home.Folder() + "writes.log"); }

  int Requested(const std::string& wav) const {
    int n = 0;
    for (const RequestRecord& r : Requests().Records())
      if (r.call == "PlaySound" && r.subject.size() >= wav.size() &&
          r.subject.compare(r.subject.size() - wav.size(), wav.size(), wav) == 0)
        ++n;
    return n;
  }
};

// Parked on the ground at Green Bay, engines running.
const char* const kParked = "0 lat=44.30 lon=-89.00 alt=700 ground=700 hdg=270 ias=0 on_ground=1 zulu=14:05:00 ";

TEST_F(InstructorEndToEnd, CrashDetectionAtTheStartAndAScriptedFailureLoggedAndAnnouncedOnce) {
  Start(std::string(kParked) + "engines=1 running_1=1 fail_asi=0\n40 fail_asi=1\n");
  form->chkInstructorNoticesFailures.SetValue(1);
  Poll();
  EXPECT_EQ(form->lblLastFail.Caption(), "Graph Crash On");
  Poll();
  int crashGraph = 0;
  for (const LoggedWrite& w : Writes()) crashGraph += w.write == "0830:02000000";
  EXPECT_EQ(crashGraph, 1);

  // The instrument fails at 40 s, after the notices' throttle has let time pass.
  Poll(64);
  EXPECT_EQ(flight::Flight().session.FailureEventList, "");
  Poll(20);
  const std::string& events = flight::Flight().session.FailureEventList;
  EXPECT_EQ(events.size(), std::string("Failure: Z14:05:30 ASI\r\n").size()) << events;
  EXPECT_EQ(events.rfind("Failure: Z14:05:", 0), 0u) << events;
  EXPECT_EQ(events.substr(events.size() - 6), " ASI\r\n") << events;
  EXPECT_EQ(Requested("FS_FAIL_ASI.wav"), 1);
  EXPECT_TRUE(capture.dialogs.shown.size() <= 1);  // at most the first start's notice
}

TEST_F(InstructorEndToEnd, ABirdStrikeOnATwinReachesTheStandInInOrderAndStopsBothEngines) {
  Start(std::string(kParked) + "engines=2 engine_type=1 running_1=1 running_2=1 fire_2=1\n");
  Poll(3);
  ASSERT_EQ(PreviousSnapshot().EngineCount, 2);
  ASSERT_TRUE(IsTrue(PreviousSnapshot().EngineRunning1));
  // The first of the twenty random failures draws the engines, then engine 2; the rest the ADF.
  testsupport::ScriptedRandom random;
  random.numbers = {7.0 / 15, 0.05, 0.75};
  const size_t before = Writes().size();
  // The strike as a voice command makes it.
  PollRun between(CurrentSnapshot(), PreviousSnapshot(), approach::FlightPlan());
  instructor::SimulateBirdStrike(between.Context());
  Poll();

  const std::vector<LoggedWrite> all = Writes();
  ASSERT_GT(all.size(), before);
  const unsigned long batch = all[before].batch;
  std::vector<std::string> strike;
  for (size_t i = before; i < all.size(); ++i) {
    const std::string& w = all[i].write;
    const std::string offset = w.substr(0, w.find(':'));
    const bool failure = offset >= "0B64" && offset <= "0B73";
    if (all[i].batch == batch && (failure || offset == "3366" || offset == "07BC" || offset == "32F8" ||
                                  (offset >= "0BB2" && offset <= "0BBB") || offset == "0B62"))
      strike.push_back(w);
  }
  std::vector<std::string> expected = {"3366:03", "0BB2:FF", "0BB3:14", "0B6B:01", "07BC:00",
                                       "0BB2:00", "0BB3:10", "0BB6:00", "0BB7:18", "0BBA:00",
                                       "0BBB:18", "0B62:01", "32F8:07", "0B6B:03"};
  expected.insert(expected.end(), 19, "0B64:01");
  EXPECT_EQ(strike, expected);

  Poll(2);
  EXPECT_EQ(PreviousSnapshot().EngineFailMask, 3);
  EXPECT_FALSE(world->State().engines[0].combustion);
  EXPECT_FALSE(world->State().engines[1].combustion);
  EXPECT_TRUE(IsTrue(flight::Flight().failures.FuelLeak));
}

TEST_F(InstructorEndToEnd, AScriptedCessna172EnablesItsOptions) {
  Start(std::string(kParked) + "engines=1 running_1=1 title=\"Stand-in Trainer\" air_file=\"Trainer/trainer.air\"\n" +
        "10 title=\"Cessna Skyhawk 172SP\" air_file=\"SimObjects/Airplanes/C172/Cessna172SP.air\" atc_type=Cessna\n");
  Poll(4);
  EXPECT_FALSE(form->FrameX(2).Enabled());
  Poll(20);
  EXPECT_TRUE(form->FrameX(2).Enabled());
  EXPECT_FALSE(form->FrameX(1).Enabled());
}

}  // namespace
