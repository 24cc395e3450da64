#pragma once
// A peer of the stand-in's server outside the program's link: a region of its own and a
// connection, spoken to frame by frame.
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/link_wire.h"

namespace vantorra::sim::testing {

// A region of its own and a connection to the server, outside the program's link.
class RawPeer {
 public:
  RawPeer(const std::string& socketPath, uint32_t regionSize = 0x8000, int counter = 9) {
    char name[32];
    std::snprintf(name, sizeof(name), "FSASMLIB:IPC:%X:%d", static_cast<unsigned>(getpid()), counter);
    name_ = name;
    regionFd_ = shm_open(("/" + name_).c_str(), O_CREAT | O_EXCL | O_RDWR, 0600);
    EXPECT_GE(regionFd_, 0);
    EXPECT_EQ(ftruncate(regionFd_, regionSize), 0);
    region_ = static_cast<uint8_t*>(mmap(nullptr, regionSize, PROT_READ | PROT_WRITE, MAP_SHARED, regionFd_, 0));
    regionSize_ = regionSize;
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    EXPECT_EQ(connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  }
  ~RawPeer() {
    close(fd_);
    munmap(region_, regionSize_);
    close(regionFd_);
    shm_unlink(("/" + name_).c_str());
  }
  uint8_t* region() { return region_; }
  void Put(uint32_t at, std::initializer_list<uint32_t> words) {
    for (uint32_t w : words) {
      std::memcpy(region_ + at, &w, 4);
      at += 4;
    }
  }
  const std::string& Name() const { return name_; }
  int fd() const { return fd_; }
  uint32_t Word(uint32_t at) const {
    uint32_t w;
    std::memcpy(&w, region_ + at, 4);
    return w;
  }
  // Sends one message without waiting for its answer; false when it could not be sent.
  bool Post(uint32_t seq, const std::string& name = {}, uint32_t magic = platform::kLinkFrameMagic) {
    platform::LinkRequestFrame frame;
    frame.magic = magic;
    frame.seq = seq;
    const std::string& sent = name.empty() ? name_ : name;
    std::memcpy(frame.name, sent.data(), std::min(sent.size(), sizeof(frame.name)));
    return ::send(fd_, &frame, sizeof(frame), MSG_NOSIGNAL) == sizeof(frame);
  }
  // Sends one message; the answer, or nothing when the connection ended or no answer came within a
  // time far beyond any delay of a busy machine.
  std::optional<int32_t> Send(uint32_t seq, const std::string& name = {}, uint32_t magic = platform::kLinkFrameMagic) {
    if (!Post(seq, name, magic)) return std::nullopt;
    pollfd waiting{fd_, POLLIN, 0};
    if (poll(&waiting, 1, 30000) != 1) return std::nullopt;
    platform::LinkAnswerFrame answer;
    if (recv(fd_, &answer, sizeof(answer), MSG_WAITALL) != sizeof(answer)) return std::nullopt;
    EXPECT_EQ(answer.magic, platform::kLinkFrameMagic);
    EXPECT_EQ(answer.seq, seq);
    return answer.answer;
  }

 private:
  std::string name_;
  int regionFd_ = -1;
  uint8_t* region_ = nullptr;
  uint32_t regionSize_ = 0;
  int fd_ = -1;
};

}  // namespace vantorra::sim::testing
