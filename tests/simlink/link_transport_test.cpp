// The program's end of the link against a scripted transport: the bytes it puts in the region,
// the result codes of every failure, and what it copies back from an answer.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "link_fake_peer.h"
#include "platform/link_fake_transport.h"
#include "simlink/sim_link.h"

namespace vantorra {
namespace {

using platform::FakeLinkTransport;
using platform::LinkSendOutcome;
using platform::LinkWindowClass;
using testsupport::FakeOffsets;

// Lays out each word as four bytes, low byte first, so Words({0x3304}) gives 04 33 00 00. The
// expected batch bytes below are built this way.
std::vector<uint8_t> Words(std::initializer_list<uint32_t> words) {
  std::vector<uint8_t> bytes;
  for (uint32_t w : words)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(w >> (8 * i)));
  return bytes;
}

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Each test runs against the scripted transport, with a peer served from `offsets`. Its handshake
// words (version 0x49740000, simulator 8, tag 0xFADE) make a plain Open succeed.
class LinkTransportTest : public ::testing::Test {
 protected:
  // The fake goes in before the link state is reset, and the timings go back to their defaults.
  // The handshake test reads these as a 2000 ms send limit and a 100 ms pause per try.
  void SetUp() override {
    platform::InstallLinkTransport(&fake);
    ResetSimLinkState();
    SetSimLinkTimingsForTest(SimLinkTimings{});
    offsets.Handshake(0x49740000, 8);
    fake.peer = offsets.AsPeer();
  }
  // The link is closed while the fake is still installed, so a test's open link is released
  // through the transport it was opened with.
  void TearDown() override {
    CloseSimLink();
    platform::InstallLinkTransport(nullptr);
  }
  bool Open(Long& result) { return OpenSimLink(0, result); }

  FakeLinkTransport fake;
  FakeOffsets offsets;
};

TEST_F(LinkTransportTest, HandshakeBatchBytes) {
  Long result = -1;
  ASSERT_TRUE(Open(result));
  EXPECT_EQ(result, simlink::Okay);
  ASSERT_EQ(fake.messages.size(), 1u);  // both words came back at the first try
  // A read goes out as a 16-byte header (id 1, offset, size, its place in the batch) followed by
  // zeroed room for its bytes. A write goes out as a 12-byte header (id 2, offset, size) followed
  // by its data. Here that makes 20 + 20 + 12 + 2 + 4 = 58 bytes.
  std::vector<uint8_t> expected;
  Append(expected, Words({1, 0x3304, 4, 1, 0}));  // read of the version word
  Append(expected, Words({1, 0x3308, 4, 2, 0}));  // read of the simulator word
  Append(expected, Words({2, 0x330A, 2}));        // write of 0 to the tag
  expected.insert(expected.end(), {0, 0});
  Append(expected, Words({0}));  // terminator
  const auto& sent = fake.messages[0].region;
  EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(fake.mappingNames, std::vector<std::string>{"FSASMLIB:IPC:1A2B:1"});
  EXPECT_EQ(fake.messages[0].timeoutMs, 2000);
  // The atom is a 16-bit value but reaches Send as a signed 32-bit one, so 0xC042 arrives as
  // -16318.
  EXPECT_EQ(fake.messages[0].atom, static_cast<int16_t>(0xC042));  // sign-extended
  // There is one 100 ms pause per handshake try, the successful try included.
  EXPECT_EQ(fake.sleptMs, std::vector<int>{100});
  EXPECT_EQ(LinkState().FsuipcVersion, 0x49740000);
  EXPECT_EQ(LinkState().SimulatorVersion, 8);
}

TEST_F(LinkTransportTest, MonitoredPollBatchBytesAndAnswers) {
  Long result = -1;
  ASSERT_TRUE(Open(result));
  offsets.Set<uint32_t>(0x0020, 0x11223344);
  offsets.Set<uint32_t>(0x401C, 0x55667788);  // last four bytes of the first block
  offsets.Set<uint32_t>(0xE020, 0x99AABBCC);
  offsets.Set<uint32_t>(0x1001C, 0xDDEEFF00);  // last four bytes of the second block
  // The buffers start as 0xEE, so only what the answer copies back can match the expected words.
  std::vector<uint8_t> fsuipcBlock(0x4000, 0xEE), tcasBlock(0x2000, 0xEE);
  ASSERT_TRUE(QueueSimRead(0x0020, 0x4000, fsuipcBlock.data(), result));
  ASSERT_TRUE(QueueSimRead(0xE020, 0x2000, tcasBlock.data(), result));
  ASSERT_TRUE(ProcessSimRequests(result));
  EXPECT_EQ(result, simlink::Okay);

  // In the region as sent, each read's room is zero: 16 + 0x4000 + 16 + 0x2000 + 4 = 24612 bytes.
  std::vector<uint8_t> expected;
  Append(expected, Words({1, 0x0020, 0x4000, 1}));
  expected.resize(expected.size() + 0x4000, 0);
  Append(expected, Words({1, 0xE020, 0x2000, 2}));
  expected.resize(expected.size() + 0x2000, 0);
  Append(expected, Words({0}));
  ASSERT_EQ(expected.size(), 24612u);
  const auto& sent = fake.messages.back().region;
  EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + 24612), expected);

  uint32_t word;
  std::memcpy(&word, &fsuipcBlock[0], 4);
  EXPECT_EQ(word, 0x11223344u);
  std::memcpy(&word, &fsuipcBlock[0x3FFC], 4);
  EXPECT_EQ(word, 0x55667788u);
  std::memcpy(&word, &tcasBlock[0], 4);
  EXPECT_EQ(word, 0x99AABBCCu);
  std::memcpy(&word, &tcasBlock[0x1FFC], 4);
  EXPECT_EQ(word, 0xDDEEFF00u);
}

TEST_F(LinkTransportTest, OpenFailuresReleaseWhatWasCreated) {
  struct Case {
    const char* what;
    void (*arrange)(FakeLinkTransport&);
    Long code;
    bool mappingTried;
  };
  // The steps fail in the order window, message, atom, mapping, view, so only the last two cases
  // have tried a mapping by then. In every case, whatever was made is undone before OpenSimLink
  // returns.
  const Case cases[] = {
      {"no window", [](FakeLinkTransport& f) { f.windowClass = LinkWindowClass::None; }, simlink::NoSimulator, false},
      {"message", [](FakeLinkTransport& f) { f.messageFails = true; }, simlink::MessageNotRegistered, false},
      {"atom", [](FakeLinkTransport& f) { f.atomFails = true; }, simlink::AtomNotCreated, false},
      {"mapping", [](FakeLinkTransport& f) { f.mappingFails = true; }, simlink::MappingNotCreated, true},
      {"view", [](FakeLinkTransport& f) { f.viewFails = true; }, simlink::ViewNotMapped, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh transport per case keeps one case's counters and failure flags out of the next.
    FakeLinkTransport local;
    platform::InstallLinkTransport(&local);
    c.arrange(local);
    Long result = -1;
    EXPECT_FALSE(OpenSimLink(0, result));
    EXPECT_EQ(result, c.code);
    EXPECT_EQ(local.mappingNames.empty(), !c.mappingTried);
    EXPECT_FALSE(local.mappingOpen);
    EXPECT_EQ(local.viewsMapped, 0);
    EXPECT_TRUE(local.messages.empty());
    EXPECT_EQ(LinkState().LinkView, nullptr);
    EXPECT_EQ(LinkState().LinkWindow, 0);
  }
}

TEST_F(LinkTransportTest, HandshakeAcceptance) {
  struct Case {
    uint32_t version;
    uint16_t simulator;
    uint16_t tag;
    LinkWindowClass window;
    Long requested;
    Long code;
  };
  // The bounds, worked: 0x19980005 passes and 0x19980004 fails; a tag of 0xFADF fails; 0x80000000
  // fails because it reads as negative. Against the older window class, a failed handshake reports
  // WrongVersionOlderPeer instead. A requested simulator of 0 takes any code, while a requested 8
  // must match the peer's 8.
  const Case cases[] = {
      {0x19980005, 7, 0xFADE, LinkWindowClass::Current, 0, simlink::Okay},
      {0x19980004, 7, 0xFADE, LinkWindowClass::Current, 0, simlink::WrongVersion},
      {0x49740000, 8, 0xFADF, LinkWindowClass::Current, 0, simlink::WrongVersion},
      {0x80000000, 8, 0xFADE, LinkWindowClass::Current, 0, simlink::WrongVersion},  // negative as a signed word
      {0x19980004, 7, 0xFADE, LinkWindowClass::Older, 0, simlink::WrongVersionOlderPeer},
      {0x32200000, 7, 0xFADE, LinkWindowClass::Older, 0, simlink::Okay},
      {0x49740000, 8, 0xFADE, LinkWindowClass::Current, 8, simlink::Okay},
      {0x49740000, 8, 0xFADE, LinkWindowClass::Current, 7, simlink::WrongSimulator},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.version << " tag " << c.tag << " requested " << c.requested);
    FakeLinkTransport local;
    FakeOffsets peer;
    peer.Handshake(c.version, c.simulator, c.tag);
    local.peer = peer.AsPeer();
    local.windowClass = c.window;
    platform::InstallLinkTransport(&local);
    Long result = -1;
    EXPECT_EQ(OpenSimLink(c.requested, result), c.code == simlink::Okay);
    EXPECT_EQ(result, c.code);
    EXPECT_EQ(local.mappingOpen, c.code == simlink::Okay);
    if (c.code == simlink::Okay) {
      EXPECT_EQ(LinkState().SimulatorVersion, c.simulator);  // the code alone
    }
    CloseSimLink();
  }
}

TEST_F(LinkTransportTest, HandshakeGivesUpAfterFiveTries) {
  // The peer answers 1 but writes nothing, so the version word stays 0 on every try.
  fake.peer = [](uint8_t*, uint32_t) { return LinkSendOutcome{true, 1, 0}; };  // words stay 0
  Long result = -1;
  EXPECT_FALSE(Open(result));
  EXPECT_EQ(result, simlink::WrongVersion);
  // After five tries, each with a 100 ms pause, the open reports WrongVersion and the mapping made
  // for the handshake is released.
  EXPECT_EQ(fake.messages.size(), 5u);
  EXPECT_EQ(fake.sleptMs, std::vector<int>(5, 100));
  EXPECT_FALSE(fake.mappingOpen);
}

TEST_F(LinkTransportTest, SecondOpenAnswersAlreadyOpenAndKeepsTheFirstLink) {
  Long result = -1;
  ASSERT_TRUE(Open(result));
  // The second open is refused and the first link stays in place; the read below still goes
  // through it.
  EXPECT_FALSE(Open(result));
  EXPECT_EQ(result, simlink::AlreadyOpen);
  EXPECT_EQ(LinkState().FsuipcVersion, 0);
  EXPECT_EQ(LinkState().SimulatorVersion, 0);
  offsets.Set<uint16_t>(0x0100, 0x1234);
  uint16_t value = 0;
  ASSERT_TRUE(QueueSimRead(0x0100, 2, &value, result));
  ASSERT_TRUE(ProcessSimRequests(result));
  EXPECT_EQ(value, 0x1234);
}

TEST_F(LinkTransportTest, QueueLimitCountsTheTerminator) {
  Long result = -1;
  ASSERT_TRUE(Open(result));
  // The array is static, so its 0x7F00 bytes sit outside the stack. Every write below reads at
  // most fill + 1 of them.
  static std::array<uint8_t, 0x7F00> source{};
  uint16_t kept = 0;
  offsets.Set<uint16_t>(0x0200, 0xBEEF);
  ASSERT_TRUE(QueueSimRead(0x0200, 2, &kept, result));  // 18 bytes in use
  // 0x7F00 - 34 = 32478. The 18 bytes of the read, the write's 12-byte header and the 4-byte
  // terminator leave exactly this many data bytes.
  const Long fill = 0x7F00 - 18 - 12 - 4;               // a write that brings the total to the limit
  EXPECT_FALSE(QueueSimWrite(0x1000, fill + 1, source.data(), result));
  EXPECT_EQ(result, simlink::RegionFull);
  // A read of fill + 5 needs 16 + fill + 5 bytes, which is 9 more than the fill + 12 that are
  // left.
  EXPECT_FALSE(QueueSimRead(0x1000, fill + 5, nullptr, result));
  EXPECT_EQ(result, simlink::RegionFull);
  // A size of -1 is refused as too big instead of wrapping into a small one.
  EXPECT_FALSE(QueueSimWrite(0x1000, -1, source.data(), result));
  EXPECT_EQ(result, simlink::RegionFull);
  ASSERT_TRUE(QueueSimWrite(0x1000, fill, source.data(), result));
  EXPECT_EQ(result, simlink::Okay);
  // Once the batch is at the limit, even a zero-size write, a bare 12-byte header, no longer fits.
  EXPECT_FALSE(QueueSimWrite(0x1000, 0, source.data(), result));
  EXPECT_EQ(result, simlink::RegionFull);
  ASSERT_TRUE(ProcessSimRequests(result));
  EXPECT_EQ(kept, 0xBEEF);  // the earlier request went with the batch
}

TEST_F(LinkTransportTest, ZeroSizeReadQueuesOnlyItsHeader) {
  Long result = -1;
  ASSERT_TRUE(Open(result));
  uint32_t untouched = 0xA5A5A5A5;
  ASSERT_TRUE(QueueSimRead(0x0300, 0, &untouched, result));
  // A zero-size read takes only its 16-byte header and copies nothing back into the destination.
  EXPECT_EQ(LinkState().LinkNext - LinkState().LinkView, 16);
  ASSERT_TRUE(ProcessSimRequests(result));
  EXPECT_EQ(untouched, 0xA5A5A5A5);
}

TEST_F(LinkTransportTest, OperationsOnAClosedOrEmptyLink) {
  Long result = -1;
  uint32_t buffer = 0;
  EXPECT_FALSE(QueueSimRead(0x100, 4, &buffer, result));
  EXPECT_EQ(result, simlink::LinkNotOpen);
  EXPECT_FALSE(QueueSimWrite(0x100, 4, &buffer, result));
  EXPECT_EQ(result, simlink::LinkNotOpen);
  // With no link, each call reports LinkNotOpen. Once the link is open, an empty queue reports
  // NothingQueued without a message going out.
  EXPECT_FALSE(ProcessSimRequests(result));
  EXPECT_EQ(result, simlink::LinkNotOpen);
  ASSERT_TRUE(Open(result));
  const size_t sent = fake.messages.size();
  EXPECT_FALSE(ProcessSimRequests(result));
  EXPECT_EQ(result, simlink::NothingQueued);
  EXPECT_EQ(fake.messages.size(), sent);
  CloseSimLink();
  CloseSimLink();  // harmless twice
  EXPECT_FALSE(fake.mappingOpen);
}

TEST_F(LinkTransportTest, SendRetries) {
  struct Case {
    const char* what;
    int failures;   // attempts that fail before one is answered (11 = all)
    int32_t error;  // the system's error of a failed attempt
    Long code;
  };
  // The counts, worked: one attempt plus ten retries makes 11 in all, with a 100 ms pause before
  // each retry. An attempt that fails with system error 0 counts as a timeout; any other error
  // counts as a send failure.
  const Case cases[] = {
      {"tenth retry answers", 10, 0, simlink::Okay},
      {"every attempt times out", 11, 0, simlink::TimedOut},
      {"every attempt fails with an error", 11, 32, simlink::SendFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Long result = -1;
    // Each case opens the link afresh, and the recorded messages are cleared afterwards, so the
    // handshake's messages are not counted.
    ASSERT_TRUE(Open(result));
    int attempts = 0;
    fake.peer = [&](uint8_t* region, uint32_t) {
      if (attempts++ < c.failures) return LinkSendOutcome{false, 0, c.error};
      return offsets.Serve(region);
    };
    fake.messages.clear();
    fake.sleptMs.clear();
    offsets.Set<uint32_t>(0x0400, 77);
    uint32_t value = 0;
    ASSERT_TRUE(QueueSimRead(0x0400, 4, &value, result));
    EXPECT_EQ(ProcessSimRequests(result), c.code == simlink::Okay);
    EXPECT_EQ(result, c.code);
    EXPECT_EQ(value, c.code == simlink::Okay ? 77u : 0u);
    EXPECT_EQ(fake.messages.size(), static_cast<size_t>(std::min(c.failures + 1, 11)));
    EXPECT_EQ(fake.sleptMs, std::vector<int>(fake.messages.size() - 1, 100));
    for (const auto& message : fake.messages) EXPECT_EQ(message.seq, fake.messages[0].seq);  // retries resend
    // The failed batch is dropped: the next one starts at the start of the region.
    EXPECT_EQ(LinkState().LinkNext, LinkState().LinkView);
    fake.peer = offsets.AsPeer();
    CloseSimLink();
  }
}

TEST_F(LinkTransportTest, EachBatchHasItsOwnSequenceNumber) {
  Long result = -1;
  ASSERT_TRUE(Open(result));
  uint32_t value;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(QueueSimRead(0x0400, 4, &value, result));
    ASSERT_TRUE(ProcessSimRequests(result));
  }
  const auto n = fake.messages.size();
  // Two batches in a row carry different sequence numbers.
  EXPECT_NE(fake.messages[n - 1].seq, fake.messages[n - 2].seq);
}

// The answer is taken only where the program queued it: a peer (or anyone who can open the
// region) that rewrites a header gets the batch refused and nothing copied anywhere.
TEST_F(LinkTransportTest, RewrittenHeadersAreRefusedWithBadData) {
  struct Case {
    const char* what;
    uint32_t at;  // byte in the region
    uint32_t value;
  };
  // Batch: read {1, 0x500, 4, 1} + 4 bytes at 0, write {2, 0x600, 2} + 2 at 20, read {1, 0x504, 4, 3} at 34.
  const Case cases[] = {
      {"read size", 8, 0x7FFFFFF0},
      {"read destination", 12, 0x41414141},
      {"unknown id", 20, 7},
      {"write size", 28, 0x100},
      {"second read offset", 38, 0x0},
      {"terminator", 54, 1},
  };
  // The byte offsets, worked from the batch: the first read's header words sit at 0, 4, 8 and 12,
  // with its bytes at 16–19. The write's header is at 20, 24 and 28, with data at 32–33. The
  // second read's header is at 34, 38, 42 and 46, with bytes at 50–53, and the terminator is at
  // 54.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Long result = -1;
    ASSERT_TRUE(Open(result));
    offsets.Set<uint32_t>(0x0500, 0x01020304);
    offsets.Set<uint32_t>(0x0504, 0x05060708);
    // The header is rewritten after the peer has served the batch, so the refusal can only come
    // from checking the region after the answer.
    fake.peer = [&](uint8_t* region, uint32_t) {
      LinkSendOutcome answered = offsets.Serve(region);
      std::memcpy(region + c.at, &c.value, 4);
      return answered;
    };
    uint32_t first = 0xCAFE, second = 0xCAFE;
    const uint16_t written = 5;
    ASSERT_TRUE(QueueSimRead(0x0500, 4, &first, result));
    ASSERT_TRUE(QueueSimWrite(0x0600, 2, &written, result));
    ASSERT_TRUE(QueueSimRead(0x0504, 4, &second, result));
    result = simlink::Okay;  // a stale code must not survive the refusal
    EXPECT_FALSE(ProcessSimRequests(result));
    EXPECT_EQ(result, simlink::BadData);
    // Both reads keep 0xCAFE. Nothing is copied back, not even for the read that lies before the
    // rewritten byte.
    EXPECT_EQ(first, 0xCAFEu);
    EXPECT_EQ(second, 0xCAFEu);
    fake.peer = offsets.AsPeer();
    CloseSimLink();
  }
}

TEST_F(LinkTransportTest, AnswerOtherThanOneIsBadData) {
  Long result = -1;
  ASSERT_TRUE(Open(result));
  // The send succeeds but answers 0 instead of 1.
  fake.peer = [](uint8_t*, uint32_t) { return LinkSendOutcome{true, 0, 0}; };
  uint32_t value = 0;
  ASSERT_TRUE(QueueSimRead(0x0400, 4, &value, result));
  EXPECT_FALSE(ProcessSimRequests(result));
  EXPECT_EQ(result, simlink::BadData);
}

TEST_F(LinkTransportTest, CloseKeepsTheVersionWords) {
  Long result = -1;
  ASSERT_TRUE(Open(result));
  CloseSimLink();
  // Closing clears the view but keeps the version words the handshake read. The atom is deleted
  // once and the window forgotten at least once.
  EXPECT_EQ(LinkState().FsuipcVersion, 0x49740000);
  EXPECT_EQ(LinkState().SimulatorVersion, 8);
  EXPECT_EQ(LinkState().LinkView, nullptr);
  EXPECT_EQ(fake.atomsDeleted, 1);
  EXPECT_GE(fake.windowsForgotten, 1);
}

}  // namespace
}  // namespace vantorra
