#pragma once
// A one-answer HTTP server on 127.0.0.1 (a free port) that keeps every request's raw bytes,
// head and body, and answers each with the same bytes, or never when told to stay silent.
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
  // Answers with this status and body from now on.
  uint16_t Port() const { return server_.serverPort(); }
  void Answer(int status, const std::string& body, const std::string& extraHeaders = "") {
    answer_ = "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + extraHeaders +
              "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  void StaySilent() { answer_.clear(); }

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
    if (answer_.empty()) return;
    socket->write(answer_.data(), static_cast<qint64>(answer_.size()));
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  std::string answer_ = "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
  std::map<QTcpSocket*, std::string> buffers_;
};

}  // namespace vantorra::testsupport
