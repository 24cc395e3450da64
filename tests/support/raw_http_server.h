#pragma once
// A one-answer HTTP server on 127.0.0.1 (a free port) that keeps every request's raw bytes,
// head and body, and answers each with the same bytes, or holds the answers back until the test
// releases them (never, if it does not).
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vantorra::testsupport {

class RawHttpServer {
 public:
  RawHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
    });
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/"; }
  uint16_t Port() const { return server_.serverPort(); }
  // Answers with this status and body from now on.
  void Answer(int status, const std::string& body, const std::string& extraHeaders = "") {
    answer_ = "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + extraHeaders +
              "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  // From now on a complete request gets no answer until ReleaseAnswers.
  void HoldAnswers() { holding_ = true; }
  // Sends the answers held back, and answers at once from now on.
  void ReleaseAnswers() {
    holding_ = false;
    for (const QPointer<QTcpSocket>& socket : held_)
      if (socket) Send(*socket);
    held_.clear();
  }

  std::vector<std::string> requests;  // complete requests, as received
  std::function<void(const std::string&)> onRequest;  // runs for each, before the answer

 private:
  void Read(QTcpSocket* socket) {
    std::string& bytes = buffers_[socket];
    bytes += socket->readAll().toStdString();
    const size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string::npos) return;
    size_t length = 0;
    const size_t field = bytes.find("Content-Length: ");
    if (field != std::string::npos && field < headEnd) length = std::stoul(bytes.substr(field + 16));
    if (bytes.size() < headEnd + 4 + length) return;
    requests.push_back(bytes);
    buffers_.erase(socket);
    if (onRequest) onRequest(requests.back());
    if (holding_) {
      held_.emplace_back(socket);
      return;
    }
    Send(*socket);
  }
  void Send(QTcpSocket& socket) {
    socket.write(answer_.data(), static_cast<qint64>(answer_.size()));
    socket.disconnectFromHost();
  }

  QTcpServer server_;
  std::string answer_ = "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
  std::map<QTcpSocket*, std::string> buffers_;
  bool holding_ = false;
  std::vector<QPointer<QTcpSocket>> held_;  // the client may have gone meanwhile
};

}  // namespace vantorra::testsupport
