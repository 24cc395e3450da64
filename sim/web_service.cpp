/*
 * Serves HTTP/1.x on the loopback address: posted flight maps are stored as numbered text files
 * and shown back as HTML pages with an SVG drawing, maps are listed by their key, and two fixed
 * pages are answered. Start binds the listener, reads back its port and then starts one thread
 * running Serve. Serve takes one connection at a time; Handle reads a single request with
 * ReadRequest, routes it through AnswerWebRequest and writes the answer with Connection: close.
 * Stop sets the flag that Serve polls and joins the thread before it closes the listener.
 */
#include "web_service.h"

#include "file_text.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

namespace vantorra::sim {
namespace {

namespace fs = std::filesystem;

// The head must end within this many bytes, or the request is refused.
constexpr size_t kMaxHead = 16 * 1024;
// This bounds each wait for more bytes, not the whole request: every poll starts the wait afresh.
constexpr int kReadTimeoutMs = 5000;

std::string Lower(std::string text) {
  // Each char goes through unsigned char because tolower on a negative value is undefined.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// '+' becomes a space and '%' with two hex digits becomes that byte; a '%' without them is kept as
// is, so "a+b" gives "a b" and "%zz" stays "%zz".
std::string FormDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// Pieces split on '&' without an '=' are dropped, a repeated name keeps its last value, and empty
// text gives an empty map.
std::map<std::string, std::string> Fields(std::string_view text) {
  std::map<std::string, std::string> fields;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view field = text.substr(start, end - start);
    const size_t equals = field.find('=');
    if (equals != std::string_view::npos)
      fields[FormDecode(field.substr(0, equals))] = FormDecode(field.substr(equals + 1));
    start = end + 1;
  }
  return fields;
}

bool ParseDouble(const std::string& text, double& value) {
  // The whole text must be a number; from_chars reads "inf" and "nan", so isfinite turns those
  // away.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// The maps kept: N.txt for map N.
std::vector<int> MapNumbers(const std::string& folder) {
  std::vector<int> numbers;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // Only names whose digits are followed by exactly ".txt" with a number above 0 count; a
    // missing folder yields no numbers, since the error goes to ec.
    int n = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (error == std::errc() && std::string_view(end) == ".txt" && n > 0) numbers.push_back(n);
  }
  // Sorted ascending, so StoreMap can take the highest from back().
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string Page(const std::string& title, const std::string& content) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
         "</title>\n<style>body{font-family:sans-serif;margin:20px}svg{border:1px solid #999;background:#eef4e8}"
         "</style></head>\n<body><h1>" +
         title + "</h1>\n" + content + "</body></html>\n";
}

WebAnswer Status(int status, const std::string& text) { return {status, "text/plain", text + "\n"}; }

WebAnswer StoreMap(const std::string& body, const std::string& folder, uint16_t port) {
  // Any byte outside printable ASCII, newlines included, refuses the whole body.
  for (unsigned char c : body) {
    if (c < 0x20 || c > 0x7E) return Status(400, "Bad Request");
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::vector<int> numbers = MapNumbers(folder);
  // One past the highest number present: with 1.txt, 2.txt and 5.txt stored, the next map is 6.
  const int n = numbers.empty() ? 1 : numbers.back() + 1;
  const fs::path path = fs::path(folder) / (std::to_string(n) + ".txt");
  if (!WriteFileText(path, body, ec)) return Status(500, "Cannot store the map");
  // The answer is the new map's address on the port this service actually listens on.
  return {200, "text/plain", "http://127.0.0.1:" + std::to_string(port) + "/map/" + std::to_string(n)};
}

WebAnswer MapPage(int n, const std::string& folder) {
  const fs::path path = fs::path(folder) / (std::to_string(n) + ".txt");
  if (!fs::exists(path)) return Status(404, "Not Found");
  // A file that cannot be read is treated as empty and shows no points.
  const auto fields = Fields(ReadFileText(path).value_or(""));
  std::vector<std::pair<double, double>> points;  // longitude, latitude
  // Points are read as lng1/lat1, lng2/lat2 and so on, stopping at the first pair that is missing
  // or does not parse, so any points after a gap are dropped.
  for (int i = 1;; ++i) {
    const auto lng = fields.find("lng" + std::to_string(i));
    const auto lat = fields.find("lat" + std::to_string(i));
    double x = 0;
    double y = 0;
    if (lng == fields.end() || lat == fields.end() || !ParseDouble(lng->second, x) || !ParseDouble(lat->second, y)) break;
    points.emplace_back(x, y);
  }
  const std::string title = "Map " + std::to_string(n);
  if (points.empty()) return {200, "text/html", Page(title, "<p>No points in this map.</p>\n")};
  double west = points[0].first, east = west, south = points[0].second, north = south;
  for (const auto& [x, y] : points) {
    west = std::min(west, x);
    east = std::max(east, x);
    south = std::min(south, y);
    north = std::max(north, y);
  }
  // Equal distances east and north drawn alike: longitudes shrink with the cosine of latitude.
  const double shrink = std::max(0.01, std::cos((south + north) / 2 * M_PI / 180));
  const double width = 640, height = 480, margin = 20;
  // The 1e-9 floor keeps a single point or a line running due north from dividing by zero.
  const double spanX = std::max((east - west) * shrink, 1e-9), spanY = std::max(north - south, 1e-9);
  // One scale for both axes keeps the proportions: spans of 0.01 by 0.005 give min(600/0.01,
  // 440/0.005) = 60000.
  const double scale = std::min((width - 2 * margin) / spanX, (height - 2 * margin) / spanY);
  std::ostringstream svg;
  // The classic locale writes numbers with '.' and no grouping, as SVG needs.
  svg.imbue(std::locale::classic());
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height << "\">\n"
      << "<polyline fill=\"none\" stroke=\"#c03020\" stroke-width=\"3\" points=\"";
  auto place = [&](double x, double y) {
    // SVG's y grows downward, so north is measured up from the bottom margin.
    return std::make_pair(margin + (x - west) * shrink * scale, height - margin - (y - south) * scale);
  };
  for (const auto& [x, y] : points) {
    const auto [px, py] = place(x, y);
    svg << px << "," << py << " ";
  }
  svg << "\"/>\n";
  const auto [startX, startY] = place(points.front().first, points.front().second);
  const auto [endX, endY] = place(points.back().first, points.back().second);
  svg << "<circle cx=\"" << startX << "\" cy=\"" << startY << "\" r=\"6\" fill=\"#208030\"/>\n"
      << "<circle cx=\"" << endX << "\" cy=\"" << endY << "\" r=\"6\" fill=\"#203080\"/>\n</svg>\n";
  std::ostringstream facts;
  facts.imbue(std::locale::classic());
  facts.precision(8);
  facts << "<p>" << points.size() << " points, from " << points.front().second << ", " << points.front().first
        << " (green) to " << points.back().second << ", " << points.back().first << " (blue).</p>\n";
  return {200, "text/html", Page(title, svg.str() + facts.str())};
}

WebAnswer MapList(const std::string& query, const std::string& folder) {
  // Without a k field in the query the list is refused; a map is listed only when its own k field
  // equals it exactly, so maps stored without k are never listed.
  const auto asked = Fields(query);
  const auto key = asked.find("k");
  if (key == asked.end()) return Status(400, "Bad Request");
  std::string items;
  for (int n : MapNumbers(folder)) {
    const auto fields = Fields(ReadFileText(fs::path(folder) / (std::to_string(n) + ".txt")).value_or(""));
    const auto stored = fields.find("k");
    if (stored != fields.end() && stored->second == key->second)
      items += "<li><a href=\"/map/" + std::to_string(n) + "\">Map " + std::to_string(n) + "</a></li>\n";
  }
  const std::string content = "<p>Maps of the key \"" + HtmlEscape(key->second) + "\":</p>\n" +
                              (items.empty() ? "<p>None yet.</p>\n" : "<ul>\n" + items + "</ul>\n");
  return {200, "text/html", Page("Your maps", content)};
}

// The pages the program opens from its Info and Credits pages ("Discuss", the web site link), as
// the stand-in answers them in the place of the maker's site.
struct OwnPage {
  const char* path;
  const char* title;
  const char* content;
};
// These are answered only to GET, with fixed titles and content.
constexpr OwnPage kOwnPages[] = {
    {"/forum.asp", "Forum",
     "<p>The simulator stand-in keeps no forum: this page of its map service stands where the program's "
     "\"Discuss\" button, and its box about simulator folders it cannot write to, send the pilot.</p>\n"},
    {"/index.asp", "Web site",
     "<p>The simulator stand-in's map service, where the program's web site link points. It keeps the maps "
     "of the flights sent to it: \"View all Flight Maps\" lists them.</p>\n"},
};

// Reads until the head is complete, then the body its Content-Length announces.
bool ReadRequest(int connection, std::string& method, std::string& target, std::string& body) {
  // The head is parsed once, when its blank line first arrives; after that the loop only gathers
  // bytes until the announced body is complete, and any bytes past it are ignored.
  std::string bytes;
  char chunk[4096];
  size_t headEnd = std::string::npos;
  size_t length = 0;
  while (true) {
    if (headEnd == std::string::npos) {
      headEnd = bytes.find("\r\n\r\n");
      if (headEnd == std::string::npos && bytes.size() > kMaxHead) return false;
      if (headEnd != std::string::npos) {
        std::istringstream head(bytes.substr(0, headEnd));
        std::string line;
        std::getline(head, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream request(line);
        std::string version;
        // The request line must have three words, an HTTP/1. version and a target that starts with
        // '/'.
        if (!(request >> method >> target >> version) || version.rfind("HTTP/1.", 0) != 0 || target.empty() ||
            target[0] != '/')
          return false;
        while (std::getline(head, line)) {
          if (!line.empty() && line.back() == '\r') line.pop_back();
          const size_t colon = line.find(':');
          if (colon == std::string::npos) return false;
          const std::string name = Lower(line.substr(0, colon));
          std::string value = line.substr(colon + 1);
          value.erase(0, value.find_first_not_of(" \t"));
          // A chunked body is refused outright; only a body with a Content-Length, or none (length
          // 0), is read.
          if (name == "transfer-encoding") return false;
          if (name == "content-length") {
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (error != std::errc() || end != value.data() + value.size()) return false;
            // An unparsable length, or one over kMaxMapBody, refuses the request before its body
            // is read.
            if (length > kMaxMapBody) return false;
          }
        }
      }
    }
    // Adding 4 skips the CRLFCRLF that ends the head.
    if (headEnd != std::string::npos && bytes.size() >= headEnd + 4 + length) {
      body = bytes.substr(headEnd + 4, length);
      return true;
    }
    pollfd ready{connection, POLLIN, 0};
    // Both a timeout and a poll error end the read as a refusal.
    if (::poll(&ready, 1, kReadTimeoutMs) <= 0) return false;
    const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    bytes.append(chunk, static_cast<size_t>(got));
  }
}

void WriteAll(int connection, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a peer that has closed into an error return instead of SIGPIPE; any error
    // ends the write silently.
    const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    // Only 200, 400, 404 and 500 come from this code; every other status would be reported as an
    // internal error.
    default: return "Internal Server Error";
  }
}

}  // namespace

WebAnswer AnswerWebRequest(const std::string& method, const std::string& target, const std::string& body,
                           const std::string& mapsFolder, uint16_t port) {
  // The path ends at the first '?'; "/map/3?x=1" routes as "/map/3".
  const size_t question = target.find('?');
  const std::string path = target.substr(0, question);
  const std::string query = question == std::string::npos ? "" : target.substr(question + 1);
  // This path takes only POST; every other route answers only GET.
  if (path == "/banana.asp") {
    if (method != "POST") return Status(400, "Bad Request");
    return StoreMap(body, mapsFolder, port);
  }
  if (path == "/MapList.asp" && method == "GET") return MapList(query, mapsFolder);
  for (const OwnPage& page : kOwnPages)
    if (path == page.path && method == "GET") return {200, "text/html", Page(page.title, page.content)};
  if (path.rfind("/map/", 0) == 0 && method == "GET") {
    const std::string number = path.substr(5);
    int n = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    // The number must be all digits and above 0, so "/map/0" and "/map/3x" fall through to 404.
    if (error == std::errc() && end == number.data() + number.size() && n > 0) return MapPage(n, mapsFolder);
  }
  return Status(404, "Not Found");
}

WebService::~WebService() { Stop(); }

bool WebService::Start(uint16_t port, const std::string& mapsFolder, std::string& error) {
  folder_ = mapsFolder;
  // SOCK_CLOEXEC keeps the listener out of any program this process execs.
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) {
    error = std::string("web service: socket: ") + std::strerror(errno);
    return false;
  }
  const int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    error = "web service: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
    ::close(listener_);
    listener_ = -1;
    return false;
  }
  port_ = ntohs(address.sin_port);
  // The thread starts last, so folder_ and port_ are set before Serve reads them.
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void WebService::Stop() {
  // A negative listener means never started or already stopped, so the destructor after Stop does
  // nothing.
  if (listener_ < 0) return;
  // Serve sees the flag within its 200 ms poll, but a connection being handled is finished first.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
  listener_ = -1;
}

void WebService::Serve() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    // The timeout bounds how long Stop waits while no client connects.
    if (::poll(&ready, 1, 200) <= 0) continue;
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    // Connections are handled one at a time; others wait in the listen backlog of 8.
    Handle(connection);
    ::close(connection);
  }
}

void WebService::Handle(int connection) {
  std::string method, target, body;
  const WebAnswer answer = ReadRequest(connection, method, target, body)
                               ? AnswerWebRequest(method, target, body, folder_, port_)
                               : Status(400, "Bad Request");
  // Connection: close, with the connection closed after this answer, means one request per
  // connection.
  WriteAll(connection, "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
                           "\r\nContent-Type: " + answer.contentType + "; charset=utf-8\r\nContent-Length: " +
                           std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
}

}  // namespace vantorra::sim
