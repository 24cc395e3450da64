// loopback-http: an HTTP server on 127.0.0.1 (a free port) for the end-to-end scripts. Prints
// "port N" once it listens, keeps each request's raw bytes as DIR/request-K (K from 1) and
// answers every request alike, until it is stopped.
//
//   loopback-http --save DIR --status N [--body TEXT] [--header "Name: value"]...
//
// "{port}" in TEXT and in the headers stands for the server's port.
#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/raw_http_server.h"

namespace {

std::string WithPort(std::string text, uint16_t port) {
  for (size_t at = text.find("{port}"); at != std::string::npos; at = text.find("{port}", at))
    text.replace(at, 6, std::to_string(port));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string folder;
  std::string body;
  std::string headers;
  int status = 0;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--save") {
      folder = args[i + 1];
    } else if (args[i] == "--status") {
      status = std::stoi(args[i + 1]);
    } else if (args[i] == "--body") {
      body = args[i + 1];
    } else if (args[i] == "--header") {
      headers += args[i + 1] + "\r\n";
    } else {
      status = 0;
      break;
    }
  }
  if (folder.empty() || status <= 0 || args.size() % 2 != 0) {
    std::fprintf(stderr, "usage: loopback-http --save DIR --status N [--body TEXT] [--header \"Name: value\"]...\n");
    return 2;
  }
  vantorra::testsupport::RawHttpServer server;
  server.Answer(status, WithPort(body, server.Port()), WithPort(headers, server.Port()));
  server.onRequest = [&](const std::string& request) {
    std::ofstream(folder + "/request-" + std::to_string(server.requests.size()), std::ios::binary) << request;
  };
  std::printf("port %u\n", static_cast<unsigned>(server.Port()));
  std::fflush(stdout);
  return application.exec();
}
