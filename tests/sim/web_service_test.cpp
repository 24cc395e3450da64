// The stand-in's map service over a real socket: a track stored and drawn, the key's list, and
// the requests it refuses.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"
#include "web_service.h"

namespace vantorra::sim {
namespace {

// Sends the bytes and reads the whole answer (the service closes after it); 3 s at most.
std::string Exchange(uint16_t port, const std::string& request) {
  // Connects over loopback only; if the connect fails the answer is empty, so StatusLine gives ""
  // and the status checks fail instead of the test waiting.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(s);
    return "";
  }
  ::send(s, request.data(), request.size(), MSG_NOSIGNAL);
  std::string answer;
  char chunk[4096];
  pollfd ready{s, POLLIN, 0};
  // The 3000 ms wait starts afresh for each chunk; the loop ends on a timeout, a poll error, or
  // recv returning 0 once the service closes.
  while (::poll(&ready, 1, 3000) > 0) {
    const ssize_t got = ::recv(s, chunk, sizeof chunk, 0);
    if (got <= 0) break;
    answer.append(chunk, static_cast<size_t>(got));
  }
  ::close(s);
  return answer;
}

std::string Post(uint16_t port, const std::string& body) {
  // Content-Length is the body's byte count, so "v=blah&k=other" is sent with 14.
  return Exchange(port, "POST /banana.asp HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\n\r\n" + body);
}

std::string Get(uint16_t port, const std::string& target) {
  return Exchange(port, "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n");
}

// The headers end at the first blank line; the +4 skips its "\r\n\r\n".
std::string BodyOf(const std::string& answer) { return answer.substr(answer.find("\r\n\r\n") + 4); }
std::string StatusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

class MapService : public ::testing::Test {
 protected:
  // The service is started on port 0, and every exchange asks web.Port() for the port it listens
  // on; its tracks go under the temporary folder's "maps".
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(web.Start(0, folder.Path("maps"), error)) << error;
  }
  // The folder is declared before the service, so the service is destroyed first while its folder
  // still exists.
  testsupport::TempFolder folder{"map-service"};
  WebService web;
};

TEST_F(MapService, KeepsATrackAndDrawsItsPage) {
  // "k=a%26b" decodes to the key "a&b", which the list must show escaped as "a&amp;b".
  const std::string body = "lng1=-94.80935&lat1=37.02771&speed1=0&lng2=-94.8&lat2=37.01&speed2=0&v=blah&k=a%26b";
  const std::string answer = Post(web.Port(), body);
  const std::string address = "http://127.0.0.1:" + std::to_string(web.Port()) + "/map/1";
  EXPECT_EQ(StatusLine(answer), "HTTP/1.1 200 OK");
  EXPECT_EQ(BodyOf(answer), address);
  EXPECT_TRUE(std::filesystem::exists(folder.Path("maps/1.txt")));
  // A second track, under another key, takes the next number and stays out of the first key's
  // list.
  EXPECT_EQ(BodyOf(Post(web.Port(), "v=blah&k=other")), "http://127.0.0.1:" + std::to_string(web.Port()) + "/map/2");

  const std::string page = Get(web.Port(), "/map/1");
  EXPECT_EQ(StatusLine(page), "HTTP/1.1 200 OK");
  EXPECT_NE(page.find("<polyline"), std::string::npos);
  // The summary gives the first point as latitude then longitude, the reverse of the posted order.
  EXPECT_NE(page.find("2 points, from 37.02771, -94.80935"), std::string::npos) << page;

  const std::string list = BodyOf(Get(web.Port(), "/MapList.asp?k=a%26b"));
  EXPECT_NE(list.find("href=\"/map/1\""), std::string::npos) << list;
  EXPECT_EQ(list.find("href=\"/map/2\""), std::string::npos) << list;
  EXPECT_NE(list.find("a&amp;b"), std::string::npos) << list;
  EXPECT_NE(BodyOf(Get(web.Port(), "/MapList.asp?k=%3Cb%3E")).find("&lt;b&gt;"), std::string::npos);
}

TEST_F(MapService, RefusesWhatItCannotServe) {
  // In order: a body over kMaxMapBody, no request line, a GET to the posting path, a chunked body,
  // a control byte, an unknown map, an encoded "../", and an unknown path.
  const struct {
    std::string request;
    const char* status;
  } cases[] = {
      {"POST /banana.asp HTTP/1.1\r\nContent-Length: " + std::to_string(kMaxMapBody + 1) + "\r\n\r\nx", "400"},
      {"NONSENSE\r\n\r\n", "400"},
      {"GET /banana.asp HTTP/1.1\r\n\r\n", "400"},
      {"POST /banana.asp HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "400"},
      {"POST /banana.asp HTTP/1.1\r\nContent-Length: 3\r\n\r\na\x01z", "400"},
      {"GET /map/9 HTTP/1.1\r\n\r\n", "404"},
      {"GET /map/..%2f1 HTTP/1.1\r\n\r\n", "404"},
      {"GET /other HTTP/1.1\r\n\r\n", "404"},
  };
  for (const auto& c : cases) {
    const std::string answer = Exchange(web.Port(), c.request);
    // "HTTP/1.1 " is 9 characters, so "HTTP/1.1 400 Bad Request" yields "400".
    EXPECT_EQ(StatusLine(answer).substr(9, 3), c.status) << c.request.substr(0, 40);
  }
  // The first stored track would be 1.txt, so its absence shows no refused post was kept.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("maps/1.txt")));
}

}  // namespace
}  // namespace vantorra::sim
