// The poll: linking, the monitored read, decode and swap, the failure count and the re-entry
// guard, against the stand-in.
#include "poll_fixture.h"
#include "simlink/sim_link.h"
#include "flight/flight_state.h"

namespace vantorra {
namespace {

using testsupport::MonitoredSession;

// With no link open, a poll only opens the link and sets the status line. Nothing is read, so the
// poll count and the current slot keep their starting values.
TEST_F(MonitoredSession, UnlinkedPollOpensTheLinkAndReadsNothing) {
  FSPolling();
  EXPECT_EQ(LinkState().Open, True);
  EXPECT_EQ(form->lblStatus.Caption(), "Status: Monitoring FSX       [Vantorra PRO 2015 v3.0.0]");
  EXPECT_EQ(flight::Flight().monitor.PollCount, 0);
  EXPECT_EQ(CurrentSlot, 0);
}

// Once linked but not monitoring, a poll sends no frames to the server, counts no poll, leaves the
// slots at 0 and 1, and leaves the clock caption as it was set.
TEST_F(MonitoredSession, UnmonitoredLinkIsNeitherReadNorSwapped) {
  FSPolling();
  ASSERT_EQ(LinkState().Open, True);
  form->lblClock.SetCaption("before");
  const uint64_t frames = server->FramesReceived();
  for (int i = 0; i < 3; ++i) FSPolling();  // the caption is still "Connect"
  EXPECT_EQ(server->FramesReceived(), frames);
  EXPECT_EQ(flight::Flight().monitor.PollCount, 0);
  EXPECT_EQ(CurrentSlot, 0);
  EXPECT_EQ(PreviousSlot, 1);
  EXPECT_EQ(form->lblClock.Caption(), "before");
}

// Each good monitored poll decodes into the current slot and then swaps the two slots, so they
// alternate between 0 and 1. For example, 7*3600 + 3*60 + 9 = 25389 seconds gives minute 3 and the
// caption 07:03:09, and adding 60 seconds gives minute 4.
TEST_F(MonitoredSession, MonitoredPollsDecodeIntoAlternatingSlots) {
  LinkAndConnect();
  sim::AircraftState aircraft = world->State();
  aircraft.zuluSeconds = 7 * 3600 + 3 * 60 + 9;
  world->SetState(aircraft);

  FSPolling();
  EXPECT_EQ(flight::Flight().monitor.PollCount, 1);
  EXPECT_EQ(CurrentSlot, 1);
  EXPECT_EQ(PreviousSlot, 0);
  EXPECT_EQ(Snapshots[0].AircraftTitle, "Stand-in Cessna 172");
  EXPECT_EQ(Snapshots[0].ZuluMinute, 3);
  EXPECT_EQ(form->lblCurrentAircraft.Caption(), "Stand-in Cessna 172");
  EXPECT_EQ(form->lblFSUIPCStatus.Caption(), "OK");
  EXPECT_EQ(form->lblClock.Caption(), "07:03:09");

  aircraft.zuluSeconds += 60;
  world->SetState(aircraft);
  FSPolling();
  EXPECT_EQ(flight::Flight().monitor.PollCount, 2);
  EXPECT_EQ(Snapshots[1].ZuluMinute, 4);
  EXPECT_EQ(Snapshots[0].ZuluMinute, 3);  // the previous poll's record stays for comparison
  EXPECT_EQ(CurrentSlot, 0);
  EXPECT_EQ(PreviousSlot, 1);

  // The third poll writes slot 0 again, so only slots 0 and 1 ever take records.
  FSPolling();
  EXPECT_EQ(Snapshots[0].ZuluMinute, 4);
  EXPECT_EQ(Snapshots[2], SimSnapshot{});  // never used
}

// A byte the poll writes reaches the server only with the next poll's batch. After the first poll
// the server still holds 0, and the second poll's batch carries 5.
TEST_F(MonitoredSession, TrafficControlBytesGoWithTheNextBatch) {
  LinkAndConnect();
  FSPolling();
  EXPECT_EQ(server->Get<uint8_t>(0xE06A), 0);
  FSPolling();
  EXPECT_EQ(server->Get<uint8_t>(0xE06A), 5);
  EXPECT_EQ(server->Get<uint8_t>(0xF06A), 5);
  EXPECT_EQ(server->Get<uint8_t>(0xF068), 8);
}

// A batch answered with zeros fails at the processing step. The error count rises to 1 and its
// label reads " 1" with a leading space. The poll count, the slots and every snapshot stay as they
// were, and the link stays open.
TEST_F(MonitoredSession, FailedBatchDecodesAndSwapsNothing) {
  LinkAndConnect();
  FSPolling();
  const auto before = Snapshots;
  sim::AircraftState aircraft = world->State();
  aircraft.title = "changed";
  world->SetState(aircraft);

  server->SetAnswerMode(sim::AnswerMode::Zero);
  FSPolling();
  EXPECT_EQ(form->lblFSUIPCStatus.Caption(), "Failed Process - IPC request contains bad data");
  EXPECT_EQ(form->lblReadErrors.Caption(), " 1");
  EXPECT_EQ(flight::Flight().monitor.ReadErrorCount, 1);
  EXPECT_EQ(flight::Flight().monitor.PollCount, 1);
  EXPECT_EQ(CurrentSlot, 1);
  EXPECT_EQ(Snapshots, before);
  EXPECT_EQ(LinkState().Open, True);

  server->SetAnswerMode(sim::AnswerMode::Normal);
  FSPolling();  // decodes into the slot the failed poll left current
  EXPECT_EQ(Snapshots[1].AircraftTitle, "changed");
  EXPECT_EQ(CurrentSlot, 0);
  EXPECT_EQ(flight::Flight().monitor.ReadErrorCount, 1);  // a good poll does not clear the count
  EXPECT_EQ(form->lblFSUIPCStatus.Caption(), "OK");
}

// Here the queuing step fails because the link is closed underneath. The failure is counted like a
// bad batch, and nothing is decoded or swapped.
TEST_F(MonitoredSession, ReadThatCannotBeQueuedFailsThePoll) {
  LinkAndConnect();
  CloseSimLink();  // the link is gone while the program still takes it as open
  FSPolling();
  EXPECT_EQ(form->lblFSUIPCStatus.Caption(), "Failed Read - Call cannot execute, link not Open");
  EXPECT_EQ(flight::Flight().monitor.ReadErrorCount, 1);
  EXPECT_EQ(flight::Flight().monitor.PollCount, 0);
  EXPECT_EQ(CurrentSlot, 0);
}

// Failures add up across good polls, since 9 stays 9 after three good ones. The tenth failure
// closes the link and resets the count to 0, while the label still shows " 10". The next poll only
// reopens the link, so the poll count moves on only in the poll after that.
TEST_F(MonitoredSession, TenthFailureTakesTheLinkAsLostAndTheNextPollReopensIt) {
  LinkAndConnect();
  server->SetAnswerMode(sim::AnswerMode::Zero);
  for (int i = 0; i < 9; ++i) FSPolling();
  EXPECT_EQ(flight::Flight().monitor.ReadErrorCount, 9);
  server->SetAnswerMode(sim::AnswerMode::Normal);
  for (int i = 0; i < 3; ++i) FSPolling();
  EXPECT_EQ(flight::Flight().monitor.PollCount, 3);
  EXPECT_EQ(flight::Flight().monitor.ReadErrorCount, 9);

  server->SetAnswerMode(sim::AnswerMode::Zero);
  FSPolling();
  EXPECT_EQ(LinkState().Open, False);
  EXPECT_EQ(flight::Flight().monitor.ReadErrorCount, 0);
  EXPECT_EQ(form->lblReadErrors.Caption(), " 10");

  server->SetAnswerMode(sim::AnswerMode::Normal);
  FSPolling();  // closes and re-opens the link, and reads nothing
  EXPECT_EQ(LinkState().Open, True);
  EXPECT_EQ(flight::Flight().monitor.PollCount, 3);
  FSPolling();
  EXPECT_EQ(flight::Flight().monitor.PollCount, 4);
}

// The watcher runs once, when the outer poll sets the clock caption. The nested call returns
// without polling, so one poll is counted and the slots swap once.
TEST_F(MonitoredSession, APollNeverRunsInsideItself) {
  LinkAndConnect();
  int nested = 0;
  // A box shown during a poll runs the event loop, and the poll timer fires inside it.
  form->lblClock.Watch().Connect([&] {
    ++nested;
    FSPolling();
  });
  FSPolling();
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(flight::Flight().monitor.PollCount, 1);
  EXPECT_EQ(CurrentSlot, 1);
}

}  // namespace
}  // namespace vantorra
