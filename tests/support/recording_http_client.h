#pragma once
// An HTTP client that records each request and answers only when the test says so.
#include <deque>
#include <functional>
#include <vector>

#include "platform/http_client.h"

namespace vantorra::testsupport {

class RecordingHttpClient final : public platform::HttpClient {
 public:
  RecordingHttpClient() { platform::InstallHttpClient(this); }
  ~RecordingHttpClient() override { platform::InstallHttpClient(nullptr); }

  void Send(const platform::HttpRequest& request, std::function<void(const platform::HttpAnswer&)> done) override {
    requests.push_back(request);
    waiting_.push_back(std::move(done));
  }
  bool Pending() const override { return !waiting_.empty(); }
  // Completes the oldest request still out with this answer.
  void Answer(const platform::HttpAnswer& answer) {
    auto done = std::move(waiting_.front());
    waiting_.pop_front();
    done(answer);
  }

  std::vector<platform::HttpRequest> requests;

 private:
  std::deque<std::function<void(const platform::HttpAnswer&)>> waiting_;
};

}  // namespace vantorra::testsupport
