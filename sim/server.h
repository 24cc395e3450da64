#pragma once
// The stand-in's end of the link: listens on the simulator's socket, applies each batch of
// requests found in the program's shared region to the offset space, and answers.
// Runs on a thread of its own, so tests can host it in-process.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "offset_space.h"
#include "options.h"
#include "world.h"

namespace vantorra::sim {

class SimServer {
 public:
  explicit SimServer(ServerOptions options);
  ~SimServer();
  SimServer(const SimServer&) = delete;
  SimServer& operator=(const SimServer&) = delete;

  // The model behind the offsets; not owned. Set before Start().
  void SetWorld(World* world);

  // Prepares the folder and binds the socket (and opens the write log when one is asked for),
  // then serves on a thread of its own. Returns false (with a reason in `error`) when the
  // socket or the log cannot be set up.
  bool Start(std::string& error);
  // Stops serving and removes the socket file. Safe to call twice.
  void Stop();
  bool Running() const { return running_.load(); }

  // Path of the socket the server listens on (set by Start).
  const std::string& SocketPath() const { return socketPath_; }

  // Runs `fn` on the offset space while no batch is being applied.
  void WithSpace(const std::function<void(OffsetSpace&)>& fn);
  template <class T>
  T Get(uint32_t offset) {
    T value{};
    WithSpace([&](OffsetSpace& s) { value = s.Get<T>(offset); });
    return value;
  }
  template <class T>
  void Set(uint32_t offset, T value) {
    WithSpace([&](OffsetSpace& s) { s.Set<T>(offset, value); });
  }

  // Counters: frames received, batches applied, batches refused as bad, answers sent.
  uint64_t FramesReceived() const { return received_.load(); }
  uint64_t BatchesApplied() const { return applied_.load(); }
  // Batches answered 0 because the world's link was down.
  uint64_t BatchesDropped() const { return dropped_.load(); }
  // Applied and dropped: the batches that move a lockstep clock.
  uint64_t BatchesHandled() const { return applied_.load() + dropped_.load(); }
  uint64_t BatchesRefused() const { return refused_.load(); }
  uint64_t AnswersSent() const { return answered_.load(); }

  // Answer behaviour may be changed while serving.
  void SetAnswerMode(AnswerMode mode) { answerMode_.store(mode); }
  void SetRewriteHeaders(bool on) { rewriteHeaders_.store(on); }

 private:
  struct Connection;
  void Serve();
  // False when the process has no descriptor left for the connection: accepting pauses then.
  bool Accept();
  // Sends what the client's socket takes of the answers not sent yet; false when it is gone.
  bool Flush(Connection& connection);
  // False when the connection is to be closed.
  bool Receive(Connection& connection);
  bool HandleFrame(Connection& connection, const uint8_t* frame);
  int32_t ApplyBatch(Connection& connection, const std::string& regionName);
  bool OpenRegion(Connection& connection, const std::string& regionName);
  void RestoreHandshakeWords();
  void LogWrite(uint64_t batch, uint32_t offset, const uint8_t* bytes, uint32_t size);
  // Waits ms, or less when the server is being stopped.
  void Pause(int ms);
  void CloseConnection(Connection& connection);

  ServerOptions options_;
  World* world_ = nullptr;
  std::string socketPath_;
  int listenFd_ = -1;
  int wakeFds_[2] = {-1, -1};
  std::thread thread_;
  std::map<int, std::unique_ptr<Connection>> connections_;
  std::mutex spaceMutex_;
  std::unique_ptr<OffsetSpace> space_ = std::make_unique<OffsetSpace>();
  std::vector<uint8_t> batch_;  // private copy of the region's batch while it is checked
  std::atomic<bool> running_{false};
  std::atomic<AnswerMode> answerMode_{AnswerMode::Normal};
  std::atomic<bool> rewriteHeaders_{false};
  std::atomic<uint64_t> received_{0};
  std::atomic<uint64_t> applied_{0};
  std::atomic<uint64_t> dropped_{0};
  std::FILE* writeLog_ = nullptr;
  std::atomic<uint64_t> refused_{0};
  std::atomic<uint64_t> answered_{0};
};

}  // namespace vantorra::sim
