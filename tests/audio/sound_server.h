#pragma once
// A PulseAudio server of the test's own: a Unix socket in a temporary folder, one null sink
// named "vantorra" whose monitor source records what is played. PULSE_SERVER points Qt at it.
#include <string>

namespace vantorra::testsupport {

class SoundServer {
 public:
  ~SoundServer();
  // Starts the server and waits until it answers; false (and Running() false) without it.
  bool Start();
  static bool Running();
  static std::string Folder();

 private:
  int pid_ = -1;
};

}  // namespace vantorra::testsupport
