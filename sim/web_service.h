#pragma once
// The stand-in's map service on 127.0.0.1: POST /banana.asp keeps a flight's track in the maps
// folder and answers the address of its page; GET /map/N draws the track as an SVG line;
// GET /MapList.asp?k=KEY links the maps sent with that key; GET /forum.asp and /index.asp are
// small pages of its own in the place of the maker's forum and web site. Any other path is 404; a
// request it cannot read, or a body over 1 MB, is 400. One request at a time, on a thread of its
// own.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace vantorra::sim {

inline constexpr size_t kMaxMapBody = 1024 * 1024;

class WebService {
 public:
  WebService() = default;
  ~WebService();
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  // Listens on 127.0.0.1:port (0: a free port) and keeps maps in mapsFolder (made when missing).
  bool Start(uint16_t port, const std::string& mapsFolder, std::string& error);
  void Stop();
  uint16_t Port() const { return port_; }

 private:
  void Serve();
  void Handle(int connection);

  int listener_ = -1;
  uint16_t port_ = 0;
  std::string folder_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// The pages, for tests: the answer's status and body to one request.
struct WebAnswer {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
};
WebAnswer AnswerWebRequest(const std::string& method, const std::string& target, const std::string& body,
                           const std::string& mapsFolder, uint16_t port);

}  // namespace vantorra::sim
