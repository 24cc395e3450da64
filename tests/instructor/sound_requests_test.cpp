// The five front ends: paths, kinds and priorities handed to PlaySound, and the throttle.
#include "instructor/sound_requests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/globals.h"
#include "core/program_end.h"
#include "core/request_log.h"
#include "flight/flight_state.h"
#include "form/main_globals.h"
#include "monitor/fs_polling.h"
#include "support/fault_capture.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra::instructor {
namespace {

// Fixes the program and instructor folders so paths are predictable, and makes each request record
// carry the current poll count. TearDown detaches that source again.
class SoundRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProgramState();
    ProgramFolder = "C:\\Vantorra\\";
    InstructorFolder = "Alex";
    SetRequestPollSource([] { return flight::Flight().monitor.PollCount; });
    Requests().Clear();
  }
  void TearDown() override {
    SetRequestPollSource(nullptr);
    Requests().Clear();
    testsupport::ResetProgramState();
  }
  // "path kind priority" of each PlaySound, in order.
  static std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const RequestRecord& r : Requests().Records())
      if (r.call == "PlaySound") out.push_back(r.subject + " " + std::to_string(r.kind) + " " + std::to_string(r.priority));
    return out;
  }
  InstructorSoundRequests sound;
};

// PlayPerhaps gives kind 100 with the given priority, PlayAndPurge gives kind 200 and priority 0,
// and the two "Always" front ends give priority 120. The SoundRoot variant leaves out the
// instructor folder. Phonetic text asks for one file per character, a space included, and an empty
// string asks for nothing.
TEST_F(SoundRequestsTest, EachFrontEndBuildsItsPathKindAndPriority) {
  flight::Flight().monitor.PollCount = 1;
  sound.PlayPerhaps("Cruise.wav", 6, 0, 4);
  sound.PlayAndPurge("c172\\BeginCruise.wav", 7, 0);
  sound.PlayAlways("Stall.wav");
  sound.PlayAlwaysSoundRoot("TeachAVDRConnecting.wav");
  sound.PlayStringPhoneticallyAlways("K G");
  sound.PlayStringPhoneticallyAlways("");
  EXPECT_EQ(Played(), (std::vector<std::string>{
                          "C:\\Vantorra\\Sound\\Alex\\Cruise.wav 100 4",
                          "C:\\Vantorra\\Sound\\Alex\\c172\\BeginCruise.wav 200 0",
                          "C:\\Vantorra\\Sound\\Alex\\Stall.wav 100 120",
                          "C:\\Vantorra\\Sound\\TeachAVDRConnecting.wav 100 120",
                          "C:\\Vantorra\\Sound\\Alex\\K.wav 100 120",
                          "C:\\Vantorra\\Sound\\Alex\\ .wav 100 120",
                          "C:\\Vantorra\\Sound\\Alex\\G.wav 100 120",
                      }));
}

// A request is accepted only when the poll minus the last accepted poll exceeds the interval, and
// every id starts from 0. So 30 - 0 = 30 is refused and 31 accepted. The id is shared across front
// ends: 61 - 31 = 30 is refused and 62 accepted. With interval 0, a second request in the same
// poll is refused.
TEST_F(SoundRequestsTest, TheThrottleCountsPollsFromTheLastAcceptance) {
  struct Step {
    const char* what;
    Long poll;
    bool purge;
    Long id, interval;
    bool accepted;
  };
  const Step steps[] = {
      {"every entry starts at 0: poll 30 is too early for 30", 30, false, 6, 30, false},
      {"poll 31 is the first", 31, false, 6, 30, true},
      {"the same id, another front end and file, 30 polls on", 61, true, 6, 30, false},
      {"31 polls on", 62, true, 6, 30, true},
      {"interval 0, first of the poll", 100, false, 9, 0, true},
      {"interval 0, again in the same poll", 100, false, 9, 0, false},
      {"interval 0, next poll", 101, false, 9, 0, true},
  };
  for (const Step& s : steps) {
    flight::Flight().monitor.PollCount = s.poll;
    const size_t before = Played().size();
    if (s.purge) {
      sound.PlayAndPurge("Other.wav", s.id, s.interval);
    } else {
      sound.PlayPerhaps("Cruise.wav", s.id, s.interval, 1);
    }
    EXPECT_EQ(Played().size() - before, s.accepted ? 1u : 0u) << s.what;
  }
}

// Only 10 polls after the first request, the second is still accepted because connecting cleared
// the throttle. The record's poll shows the count was kept at 60.
TEST_F(SoundRequestsTest, ConnectClearsTheThrottleButNotThePollCount) {
  flight::Flight().monitor.PollCount = 50;
  sound.PlayPerhaps("Cruise.wav", 6, 30, 1);
  flight::Flight().monitor.PollCount = 60;
  flight::ResetAtConnect(flight::Flight());
  sound.PlayPerhaps("Cruise.wav", 6, 30, 1);
  EXPECT_EQ(Played().size(), 2u);
  EXPECT_EQ(Requests().Records().back().poll, 60);
}

// Ids 201 and -1 end the program, naming the front end that was called; 200 is still accepted.
TEST_F(SoundRequestsTest, AMessageIdOutsideTheThrottleEndsTheProgramUnderTheFrontEndsName) {
  const struct {
    std::function<void(InstructorSoundRequests&)> call;
    const char* location;
  } cases[] = {
      {[](InstructorSoundRequests& s) { s.PlayPerhaps("A.wav", 201, 0, 0); }, "Location: PlayPerhaps"},
      {[](InstructorSoundRequests& s) { s.PlayAndPurge("A.wav", -1, 0); }, "Location: PlayAndPurge"},
  };
  for (const auto& c : cases) {
    testsupport::FaultCapture capture;
    EXPECT_THROW(c.call(sound), ProgramEnded);
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_NE(capture.dialogs.shown[0].text.find(c.location), std::string::npos) << capture.dialogs.shown[0].text;
  }
  flight::Flight().monitor.PollCount = 1;
  sound.PlayPerhaps("A.wav", 200, 0, 0);
  EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SoundRequestsTest, TheRequestLogKeepsTheNewestAndCanBeWrittenToAFile) {
  testsupport::TempFolder folder;
  const std::string file = folder.Folder() + "requests.txt";
  // With this variable set, each request is also written as a tab-separated line: the poll, the
  // call, the subject, the kind, the priority and a last field, which is 5 for the message. The
  // message's line break becomes two spaces.
  setenv("VANTORRA_REQUEST_LOG", file.c_str(), 1);
  flight::Flight().monitor.PollCount = 12;
  sound.PlayAlways("Stall.wav");
  sound.DisplayFSMessage("Gear\r\ndown", 5);
  unsetenv("VANTORRA_REQUEST_LOG");
  std::ifstream in(file);
  std::string first, second, third;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, "12\tPlaySound\tC:\\Vantorra\\Sound\\Alex\\Stall.wav\t100\t120\t0");
  EXPECT_EQ(second, "12\tDisplayFSMessage\tGear  down\t0\t0\t5");
  EXPECT_FALSE(std::getline(in, third));

  Requests().Clear();
  // Five more records than the capacity push out the oldest five, so the first one left has poll
  // 5.
  for (size_t i = 0; i < RequestLog::kCapacity + 5; ++i) {
    flight::Flight().monitor.PollCount = static_cast<Long>(i);
    sound.PlayAlways("A.wav");
  }
  EXPECT_EQ(Requests().Records().size(), RequestLog::kCapacity);
  EXPECT_EQ(Requests().Records().front().poll, 5);
}

}  // namespace
}  // namespace vantorra::instructor
