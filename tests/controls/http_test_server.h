/*
 * Answers are stored per path as complete raw responses, so a test can set up well-formed,
 * redirecting, chunked or truncated replies before the client asks. Each accepted connection gets
 * a readyRead handler. That handler buffers bytes per socket until the blank line after the
 * headers, takes the path from the request line, counts it, and writes the stored answer or a
 * fixed 404. Requests() reports how many complete requests each path has received.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for the update downloader's tests: each path answers with
// bytes the test writes out in full (status line, headers, body), then closes, unless the
// answer is to hang after its bytes.
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <string>

namespace vantorra::testsupport {

class HttpTestServer {
 public:
  struct Answer {
    std::string bytes;
    bool hang = false;  // keep the connection open after the bytes
  };

  HttpTestServer() {
    // Port 0 lets the system choose a free port, which Url() reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      // The loop drains every queued connection, because one newConnection signal can stand for
      // several.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
      }
    });
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }

  // 200 with a Content-Length, or chunked.
  void Ok(const std::string& path, const std::string& body, bool chunked = false) {
    std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    if (!chunked) {
      answers_[path] = {head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body};
      return;
    }
    std::string encoded;
    // The body is split into 7-byte chunks, each prefixed by its length in hex. For example, a
    // 10-byte body becomes "7\r\n" plus 7 bytes, then "3\r\n" plus 3 bytes, then the zero-size
    // chunk that ends it.
    for (size_t at = 0; at < body.size(); at += 7) {
      const std::string piece = body.substr(at, 7);
      char size[16];
      std::snprintf(size, sizeof size, "%zx", piece.size());
      encoded += std::string(size) + "\r\n" + piece + "\r\n";
    }
    answers_[path] = {head + "Transfer-Encoding: chunked\r\n\r\n" + encoded + "0\r\n\r\n"};
  }
  void Status(const std::string& path, int status, const std::string& body) {
    answers_[path] = {"HTTP/1.1 " + std::to_string(status) + " Whatever\r\nConnection: close\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\n\r\n" + body};
  }
  void Redirect(const std::string& path, const std::string& to) {
    answers_[path] = {"HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: " + to + "\r\nContent-Length: 0\r\n\r\n"};
  }
  // Announces `announced` bytes and sends only body: cut short, or hanging when hang.
  void Short(const std::string& path, const std::string& body, size_t announced, bool hang) {
    answers_[path] = {"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(announced) +
                          "\r\n\r\n" + body,
                      hang};
  }
  int Requests(const std::string& path) const {
    const auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
  }

 private:
  void Serve(QTcpSocket* socket) {
    // A request may arrive over several reads, so bytes collect per socket until the header's
    // blank line appears. A request body is never waited for.
    buffers_[socket] += socket->readAll().toStdString();
    const std::string& request = buffers_[socket];
    if (request.find("\r\n\r\n") == std::string::npos) return;
    // The path is the text between the first two spaces. For example, "GET /file HTTP/1.1" gives
    // "/file".
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    // The buffer is dropped once a request is complete, so a later request on the same socket
    // starts empty.
    buffers_.erase(socket);
    ++requests_[path];
    const auto it = answers_.find(path);
    const Answer answer = it != answers_.end() ? it->second
                                               : Answer{"HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 9\r\n\r\nNot Found"};
    socket->write(answer.bytes.data(), static_cast<qint64>(answer.bytes.size()));
    socket->flush();
    // With hang set the socket stays open after the bytes. A client expecting more of the
    // announced length then has only its own timeout to end the wait.
    if (!answer.hang) socket->disconnectFromHost();
  }

  QTcpServer server_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> requests_;
  std::map<QTcpSocket*, std::string> buffers_;
};

}  // namespace vantorra::testsupport
