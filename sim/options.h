#pragma once
// The stand-in's settings, from its command line or set directly by tests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/link_wire.h"

namespace vantorra::sim {

enum class AnswerMode {
  Normal,  // process the batch and answer 1
  None,    // never answer
  Zero,    // answer 0 without processing
};

struct ServerOptions {
  uint16_t simulatorCode = 8;             // 6 = FS2002, 7 = FS2004, 8 = FSX
  uint32_t fsuipcVersion = 0x49740000;    // written at 0x3304; shown as "4.974"
  uint16_t simulatorTag = platform::kLinkSimulatorTag;  // written at 0x330A
  bool olderPeer = false;              // listen as FS98MAIN instead of UIPCMAIN
  AnswerMode answer = AnswerMode::Normal;
  int answerDelayMs = 0;               // a slow peer: wait this long before answering
  bool rewriteHeaders = false;         // scribble over the region's record headers after processing
  std::string simDir;                  // empty: VANTORRA_SIM_DIR, XDG_RUNTIME_DIR/vantorra-sim, /tmp/vantorra-sim-<uid>
  // Scripted flight for the world model (--script FILE).
  std::string scriptFile;
  // The world's clock moves 0.5 s with each batch handled instead of with the wall clock.
  bool lockstep = false;
  // Every applied write is logged to this file: batch number, offset, bytes in hex.
  std::string writeLog;
  // The magnetic variation at the aircraft, degrees east positive (unset: the default aircraft's).
  std::optional<double> magneticVariation;
  // Seconds after which a pause set by the program ends as if a pilot had ended it; negative:
  // the pause holds until the program ends it.
  double resumeAfterPause = 5;
  // The simulator folder filled with the stand-in's files (--sim-folder); empty: none.
  std::string simFolder;
  // The aircraft flown (--aircraft c152|c172|b737_800); empty: the built-in trainer.
  std::string aircraft;
  // The pilot's small repeatable imperfections (--autoland-seed N); unset: a clean pilot.
  std::optional<uint32_t> autolandSeed;
  // The flight plan the simulator reports at 0x0130 (--flight-plan PATH); empty: none.
  std::string flightPlan;
  // The map service's port on 127.0.0.1 (--web-port; 0: a free one); unset: no map service.
  std::optional<uint16_t> webPort;
};

// Parses the command line; on a bad switch returns nothing and fills `error`.
std::optional<ServerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

std::string UsageText();

}  // namespace vantorra::sim
