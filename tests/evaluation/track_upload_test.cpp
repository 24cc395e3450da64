// The map of a flight: the request's body and wire form, the answers and failures, the button's
// state, against a loopback server that keeps the raw request.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "flight/flight_state.h"
#include "core/numbers.h"
#include "evaluation/track_upload.h"
#include "form/main_form.h"
#include "platform/http_client.h"
#include "support/fault_capture.h"
#include "support/program_state.h"
#include "support/raw_http_server.h"
#include "support/recording_clipboard.h"
#include "support/recording_http_client.h"
#include "support/recording_user_settings.h"

namespace vantorra {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

Fields SplitFields(const std::string& body) {
  Fields fields;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string field = body.substr(start, end - start);
    const size_t equals = field.find('=');
    if (!field.empty()) fields.emplace_back(field.substr(0, equals), equals == std::string::npos ? "" : field.substr(equals + 1));
    start = end + 1;
  }
  return fields;
}

std::string BodyOf(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

// Point i lies at longitude i, latitude i / 1000, so a sent longitude names the point.
void RecordTrack(Long count) {
  flight::Flight().track.Count = count;
  for (Long i = 0; i < count; ++i) flight::Flight().track.Points[static_cast<size_t>(i)] = {static_cast<double>(i), i / 1000.0};
}

class TrackUpload : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_evaluation";
    static char* argv[] = {name, nullptr};
    [[maybe_unused]] static QCoreApplication* application =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  }
  void SetUp() override {
    testsupport::ResetProgramState();
    form::InstallForm(&form);
    for (int i = 0; i <= 1; ++i)
      form.cmdViewFlightRoute(i).OnClick.Connect([i] { cmdViewFlightRoute_Click(static_cast<Integer>(i)); });
    setenv("VANTORRA_WEB_URL", server.Url().c_str(), 1);
    platform::InstallHttpClient(&client);
    settings.values[{"Options", "UserKey"}] = "KEY-1";
    DecimalSeparator = ",";
    RecordTrack(3);
  }
  void TearDown() override {
    platform::InstallHttpClient(nullptr);
    form::InstallForm(nullptr);
    unsetenv("VANTORRA_WEB_URL");
    testsupport::ResetProgramState();
  }
  // Presses the button and turns the event loop until the upload has its outcome (the client's
  // time-out ends a wait for an answer that never comes; the deadline only keeps a client that
  // never reports from hanging the run).
  void Press(int index) {
    form.cmdViewFlightRoute(index).Click();
    const QDeadlineTimer deadline(2 * kAnswerTimeMs);
    while (platform::CurrentHttpClient().Pending() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  std::string SentBody() { return server.requests.empty() ? "" : BodyOf(server.requests.back()); }

  form::MainForm form;
  testsupport::FaultCapture capture;
  testsupport::RecordingClipboard clipboard;
  testsupport::RecordingUserSettings settings;
  testsupport::RawHttpServer server;
  // The program's time-out, far beyond any delay of a busy machine: only an answer held back at
  // the server runs into it.
  static constexpr int kAnswerTimeMs = 30000;
  platform::QtHttpClient client{kAnswerTimeMs};
};

TEST_F(TrackUpload, SendsTheRequestAsTheServiceExpectsIt) {
  server.Answer(200, "http://127.0.0.1:1/map/1");
  Press(0);
  ASSERT_EQ(server.requests.size(), 1u);
  const std::string& request = server.requests[0];
  const std::string body = BodyOf(request);
  EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /banana.asp HTTP/1.1");
  const size_t agent =
      request.find("\r\nUser-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; rv:2.0.1) Gecko/20100101 Firefox/4.0.1\r\n");
  const size_t type = request.find("\r\nContent-Type: application/x-www-form-urlencoded;\r\n");
  const size_t length = request.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n");
  ASSERT_NE(agent, std::string::npos) << request;
  ASSERT_NE(type, std::string::npos) << request;
  ASSERT_NE(length, std::string::npos) << request;
  EXPECT_LT(agent, type);
  EXPECT_LT(type, length);
  EXPECT_EQ(request.find("Content-Length", length + 3), std::string::npos);  // set once
  EXPECT_EQ(body, "lng1=0&lat1=0&speed1=0&lng2=1&lat2=0.001&speed2=0&lng3=2&lat3=0.002&speed3=0&v=blah&k=KEY-1");
}

struct SamplingCase {
  Long count;
  size_t sent;
  Long second;  // the index of the second point sent
  Long last;    // the index of the last point sent
};

TEST_F(TrackUpload, SamplesTheTrackByRepeatedSteps) {
  const SamplingCase cases[] = {{3, 3, 1, 2},        {250, 250, 1, 249},   {251, 251, 1, 250},
                                {254, 251, 1, 253},  {500, 250, 2, 498},   {20000, 250, 80, 19920}};
  for (const SamplingCase& c : cases) {
    RecordTrack(c.count);
    const Fields fields = SplitFields(BuildTrackData(flight::Flight().track));
    ASSERT_EQ(fields.size(), 3 * c.sent) << c.count;
    std::vector<std::string> sentPoints;
    for (size_t n = 1; n <= c.sent; ++n) {
      const auto& [name, value] = fields[3 * (n - 1)];
      ASSERT_EQ(name, "lng" + std::to_string(n)) << c.count;
      EXPECT_EQ(fields[3 * (n - 1) + 2], std::make_pair("speed" + std::to_string(n), std::string("0")));
      sentPoints.push_back(value);
    }
    EXPECT_EQ(sentPoints[0], "0");
    EXPECT_EQ(sentPoints[1], std::to_string(c.second)) << c.count;
    EXPECT_EQ(sentPoints.back(), std::to_string(c.last)) << c.count;
  }
}

TEST_F(TrackUpload, AnEmptyTrackSendsTheKeyAlone) {
  RecordTrack(0);
  server.Answer(200, "http://127.0.0.1:1/map/1");
  Press(0);
  EXPECT_EQ(SentBody(), "v=blah&k=KEY-1");
}

TEST_F(TrackUpload, ASecondUploadNumbersFromOneAgain) {
  server.Answer(200, "http://127.0.0.1:1/map/1");
  Press(0);
  Press(0);
  ASSERT_EQ(server.requests.size(), 2u);
  EXPECT_EQ(BodyOf(server.requests[0]), BodyOf(server.requests[1]));
  EXPECT_EQ(BodyOf(server.requests[1]).rfind("lng1=0&", 0), 0u);
}

TEST_F(TrackUpload, CoordinatesUseAPointAndNoExponentWhateverTheLocale) {
  ASSERT_EQ(CStr(0.5), "0,5");  // the comma locale is in force
  const std::pair<double, const char*> cases[] = {
      {-94.80935, "-94.80935"}, {37.02771, "37.02771"}, {1e-7, "0.0000001"},   {-1.5e-6, "-0.0000015"},
      {180, "180"},             {-0.0, "0"},            {0.1 + 0.2, "0.3"},     {123.45678901234567, "123.456789012346"},
      {-180, "-180"},           {1e16, "10000000000000000"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(TrackPointWriter().FormatTrackPoint(value, value, 0),
              std::string("lng1=") + text + "&lat1=" + text + "&speed1=0&")
        << value;
  }
  TrackPointWriter writer;
  EXPECT_EQ(writer.FormatTrackPoint(37.02771, -94.80935, 0), "lng1=-94.80935&lat1=37.02771&speed1=0&");
  EXPECT_EQ(writer.FormatTrackPoint(0, 0, 0), "lng2=0&lat2=0&speed2=0&");
}

TEST_F(TrackUpload, TheKeyIsTrimmedAndEncodedInTheBodyAndTheMapList) {
  const std::pair<const char*, const char*> cases[] = {
      {"  AB-12-CD  ", "AB-12-CD"}, {"a&b=c", "a%26b%3Dc"}, {"", ""}};
  server.Answer(200, "http://127.0.0.1:1/map/1");
  for (const auto& [key, sent] : cases) {
    settings.values[{"Options", "UserKey"}] = key;
    RecordTrack(0);
    Press(0);
    EXPECT_EQ(SentBody(), std::string("v=blah&k=") + sent) << key;
    capture.shell.opened.clear();
    Press(1);
    ASSERT_EQ(capture.shell.opened.size(), 1u);
    EXPECT_EQ(capture.shell.opened[0], server.Url() + "MapList.asp?k=" + sent);
  }
}

TEST_F(TrackUpload, AMapAddressAnsweredIsOpenedAndTheClipboardLeftAlone) {
  const std::pair<std::string, std::string> cases[] = {
      {"http://127.0.0.1:1/map/7", "http://127.0.0.1:1/map/7"},
      {" \t\r\nhttps://maps.example/m?id=3\r\n ", "https://maps.example/m?id=3"},
      {"HTTP://Example.org", "HTTP://Example.org"}};
  for (const auto& [answer, opened] : cases) {
    server.Answer(200, answer);
    capture.shell.opened.clear();
    Press(0);
    ASSERT_EQ(capture.shell.opened.size(), 1u) << answer;
    EXPECT_EQ(capture.shell.opened[0], opened);
    EXPECT_TRUE(form.cmdViewFlightRoute(0).Enabled());
  }
  EXPECT_TRUE(capture.dialogs.shown.empty());
  EXPECT_TRUE(clipboard.steps.empty());
}

// The upload went well but the desktop could not show the map: its address is named in a box,
// and the failure box of the upload is not shown.
TEST_F(TrackUpload, AMapPageTheDesktopCannotOpenIsNamedInABox) {
  server.Answer(200, "https://maps.example/m?id=3\r\n");
  capture.shell.result = platform::kShellNoAssociation;
  Press(0);
  ASSERT_EQ(capture.shell.opened, std::vector<std::string>{"https://maps.example/m?id=3"});
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("\r\nhttps://maps.example/m?id=3\r\n"), std::string::npos)
      << capture.dialogs.shown[0].text;
  EXPECT_TRUE(clipboard.steps.empty());
}

struct FailedAnswer {
  int status;
  std::string body;
  std::string extraHeaders;
};

TEST_F(TrackUpload, AnyOtherAnswerShowsTheFailureAndCopiesTheBodyWithoutTheKey) {
  const FailedAnswer cases[] = {
      {200, "   \r\n\t", ""},
      {302, "", "Location: http://127.0.0.1:1/map/1\r\n"},
      {500, "http://127.0.0.1:1/map/1", ""},
      {404, "", ""},
      {200, "file:///etc/passwd", ""},
      {200, "javascript:alert(1)", ""},
      {200, "notepad.exe", ""},
      {200, "http://127.0.0.1:1/map\r\n/1", ""},
      {200, "http:///map/1", ""},
      {200, "http://127.0.0.1:1/" + std::string(2030, 'a'), ""},
  };
  form.cmdViewFlightRoute(0).SetCaption("Send Map");
  const std::string expectedCopy = BuildTrackData(flight::Flight().track) + "v=blah&k=";
  for (const FailedAnswer& c : cases) {
    server.Answer(c.status, c.body, c.extraHeaders);
    server.requests.clear();
    capture.dialogs.shown.clear();
    clipboard.steps.clear();
    Press(0);
    EXPECT_EQ(server.requests.size(), 1u) << c.body;  // a redirect is not followed
    EXPECT_TRUE(capture.shell.opened.empty()) << c.body;
    ASSERT_EQ(capture.dialogs.shown.size(), 1u) << c.body;
    EXPECT_EQ(capture.dialogs.shown[0].text,
              "There was a problem when trying to upload flight data.\r\n\r\nPress the 'Send Map' button to retry.");
    EXPECT_EQ(capture.dialogs.shown[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(clipboard.steps, (std::vector<std::string>{"clear", "set"}));
    EXPECT_EQ(clipboard.text, expectedCopy);
    EXPECT_TRUE(form.cmdViewFlightRoute(0).Enabled());
  }
}

TEST_F(TrackUpload, IsMapAddressAcceptsOnlyWebAddressesWithAHost) {
  EXPECT_TRUE(IsMapAddress("http://a"));
  EXPECT_TRUE(IsMapAddress("https://user@host:8080/x"));
  EXPECT_TRUE(IsMapAddress("http://[::1]:80/x"));
  EXPECT_TRUE(IsMapAddress("http://x/" + std::string(2039, 'a')));   // 2,048 characters
  EXPECT_FALSE(IsMapAddress("http://x/" + std::string(2040, 'a')));  // 2,049
  EXPECT_FALSE(IsMapAddress("http://:80/x"));
  EXPECT_FALSE(IsMapAddress("http://user@/x"));
  EXPECT_FALSE(IsMapAddress("ftp://host/x"));
  EXPECT_FALSE(IsMapAddress("http://host/a\x7f"));
  EXPECT_FALSE(IsMapAddress(""));
}

// Refused, or no answer within the time-out: an error report naming UploadData, then on. The
// answer that times out is held back at the server for good, so a short time-out runs out first
// however the machine schedules the test.
TEST_F(TrackUpload, ARunTimeFailureIsReportedAndTheProgramCarriesOn) {
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/";
  closed.close();
  platform::QtHttpClient impatient{100};
  struct Case {
    std::string url;
    platform::HttpClient* client;
    int32_t number;
  };
  server.HoldAnswers();  // never released: the second case times out
  const Case cases[] = {{refusedUrl, &client, platform::http_error::CannotConnect},
                        {server.Url(), &impatient, platform::http_error::TimedOut}};
  for (const Case& c : cases) {
    setenv("VANTORRA_WEB_URL", c.url.c_str(), 1);
    platform::InstallHttpClient(c.client);
    capture.dialogs.shown.clear();
    Press(0);
    ASSERT_EQ(capture.dialogs.shown.size(), 1u) << c.url;
    const std::string& text = capture.dialogs.shown[0].text;
    EXPECT_NE(text.find("Error: " + std::to_string(c.number) + " - "), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 22), "\r\nLocation: UploadData") << text;
    EXPECT_EQ(capture.dialogs.shown[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(capture.terminator.ended, 0);
    EXPECT_TRUE(clipboard.steps.empty());
    EXPECT_TRUE(form.cmdViewFlightRoute(0).Enabled());
  }
}

// The upload runs on the event loop: while its answer is held back at the server, the press has
// returned, timers keep firing, the button stays disabled and a further press sends nothing;
// the answer's arrival enables it again.
TEST_F(TrackUpload, TheButtonWaitsForTheAnswerWhilePollsGoOn) {
  server.Answer(200, "http://127.0.0.1:1/map/1");
  server.HoldAnswers();
  int ticks = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    ++ticks;
    EXPECT_TRUE(client.Pending());
    EXPECT_FALSE(form.cmdViewFlightRoute(0).Enabled());
  });
  poll.start(20);
  form.cmdViewFlightRoute(0).Click();
  EXPECT_TRUE(client.Pending());
  EXPECT_FALSE(form.cmdViewFlightRoute(0).Enabled());
  form.cmdViewFlightRoute(0).Click();  // a second press while the first is out sends nothing
  QDeadlineTimer deadline(kAnswerTimeMs);
  while ((server.requests.empty() || ticks <= 5) && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  poll.stop();
  ASSERT_EQ(server.requests.size(), 1u);
  EXPECT_GT(ticks, 5);
  form.cmdViewFlightRoute(0).Click();  // the request is at the server, still unanswered
  EXPECT_FALSE(form.cmdViewFlightRoute(0).Enabled());

  server.ReleaseAnswers();
  deadline.setRemainingTime(kAnswerTimeMs);
  while (client.Pending() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  ASSERT_FALSE(client.Pending());
  EXPECT_EQ(server.requests.size(), 1u);
  EXPECT_EQ(capture.shell.opened, std::vector<std::string>{"http://127.0.0.1:1/map/1"});
  EXPECT_TRUE(form.cmdViewFlightRoute(0).Enabled());
}

// The body is complete when the request leaves: points recorded afterwards are not sent.
TEST(TrackUploadBody, IsBuiltBeforeTheSend) {
  form::MainForm form;
  form::InstallForm(&form);
  testsupport::RecordingHttpClient http;
  testsupport::RecordingUserSettings settings;
  testsupport::RecordingClipboard clipboard;
  testsupport::FaultCapture capture;
  RecordTrack(1);
  UploadData();
  RecordTrack(2);
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].body, "lng1=0&lat1=0&speed1=0&v=blah&k=");
  EXPECT_EQ(http.requests[0].method, "POST");
  platform::HttpAnswer answer;
  answer.answered = true;
  answer.status = 200;
  http.Answer(answer);
  EXPECT_EQ(clipboard.text, "lng1=0&lat1=0&speed1=0&v=blah&k=");
  form::InstallForm(nullptr);
  testsupport::ResetProgramState();
}

}  // namespace
}  // namespace vantorra
