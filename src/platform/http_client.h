#pragma once
// One HTTP request with a text body and its whole answer, asynchronously on the event loop.
// Redirects are never followed: a 3xx answer is handed back as it is. FileFetch is the other
// network layer: it streams a download into a file.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantorra::platform {

struct HttpRequest {
  std::string method;
  std::string url;
  // Sent as written, in this order.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpAnswer {
  bool answered = false;  // a status line arrived
  int status = 0;
  std::string text;  // the answer's body, bytes as received
  // When nothing was answered (refused, reset, timed out): the run-time error it counts as.
  int32_t errorNumber = 0;
  std::string errorDescription;
};

// Error numbers of a transfer that got no answer.
namespace http_error {
inline constexpr int32_t CannotConnect = -2147012867;
inline constexpr int32_t TimedOut = -2147012894;
inline constexpr int32_t ConnectionLost = -2147012866;
}  // namespace http_error

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Sends the request; done runs exactly once, later, from the event loop.
  virtual void Send(const HttpRequest& request, std::function<void(const HttpAnswer&)> done) = 0;
  // Whether a sent request has not completed yet.
  virtual bool Pending() const = 0;
};

// Over Qt Network. A transfer that receives nothing for timeoutMilliseconds ends as TimedOut.
class QtHttpClient final : public HttpClient {
 public:
  explicit QtHttpClient(int timeoutMilliseconds = 30000);
  ~QtHttpClient() override;
  QtHttpClient(const QtHttpClient&) = delete;
  QtHttpClient& operator=(const QtHttpClient&) = delete;
  void Send(const HttpRequest& request, std::function<void(const HttpAnswer&)> done) override;
  bool Pending() const override;

 private:
  struct State;
  State* state_;
};

HttpClient& CurrentHttpClient();
void InstallHttpClient(HttpClient* client);  // nullptr restores the Qt one

}  // namespace vantorra::platform
