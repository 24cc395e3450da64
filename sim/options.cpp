/*
 * Turns the command-line words into ServerOptions, starting from the defaults in options.h and
 * applying the switches in order. A switch given twice keeps its last value, and whichever of
 * --no-answer or --answer-zero comes last sets the answer mode. A switch that takes a value
 * consumes the next word; whole numbers get a ceiling per switch and decimals a range. The first
 * bad or unknown switch fills `error` and returns nothing, so no partial options come back.
 */
#include "options.h"

#include <charconv>
#include <cstdlib>

#include "standin_aircraft.h"

namespace vantorra::sim {
namespace {

// A whole number, decimal or 0x-hex, within [0, max].
bool ParseNumber(const std::string& text, uint64_t max, uint64_t& value) {
  // Only a prefix followed by more characters switches to hex. "0x" alone stays decimal, parses as
  // 0 with "x" left over, and fails the end check.
  int base = 10;
  std::string_view digits = text;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  // from_chars takes no sign and no leading space, so "-1" and " 5" fail, and a value too large
  // reports an error rather than wrapping. Example: "0x32200000" parses in base 16 over "32200000"
  // to 0x32200000.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // The value must fill the whole text and stay within `max`, which keeps the narrowing casts in
  // ParseOptions lossless; --tag 0x10000 fails here instead of becoming 0.
  return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && value <= max;
}

}  // namespace

// The defaults quoted here are literal text and must be kept matching ServerOptions by hand.
std::string UsageText() {
  return "usage: vantorra-sim [switches]\n"
         "  --sim-code N          simulator code at 0x3308: 6 FS2002, 7 FS2004, 8 FSX (default 8)\n"
         "  --fsuipc-version W    version word at 0x3304, e.g. 0x32200000 (default 0x49740000)\n"
         "  --tag W               tag word at 0x330A (default 0xFADE)\n"
         "  --older-peer          listen as FS98MAIN instead of UIPCMAIN\n"
         "  --no-answer           never answer a batch\n"
         "  --answer-zero         answer every batch with 0\n"
         "  --slow-answer MS      wait MS milliseconds before each answer\n"
         "  --rewrite-headers     rewrite the request headers in the region after each batch\n"
         "  --sim-dir DIR         folder of the socket (default: VANTORRA_SIM_DIR, then\n"
         "                        XDG_RUNTIME_DIR/vantorra-sim, then /tmp/vantorra-sim-<uid>)\n"
         "  --script FILE         fly the scripted flight in FILE\n"
         "  --lockstep            move the world's clock 0.5 s with each batch handled\n"
         "  --write-log FILE      log each applied write: batch, offset, size, bytes in hex\n"
         "  --magnetic-variation DEG  magnetic variation at 0x02A0, east positive (default 2)\n"
         "  --resume-after-pause S    a pause the program sets ends after S seconds; negative:\n"
         "                        it holds until the program ends it (default 5)\n"
         "  --sim-folder DIR      fill DIR as the simulator's folder (scenery list, modules,\n"
         "                        aircraft.cfg files); files already there are kept, but an\n"
         "                        empty one where a file of the stand-in's belongs is filled\n"
         "                        again; the ground is the nearest listed airport's within\n"
         "                        10 nm, else sea level\n"
         "  --aircraft NAME       fly c152, c172 or b737_800 (title, folder, weights)\n"
         "  --autoland-seed N     the pilot who flies a placed approach makes small repeatable\n"
         "                        imperfections, the same for the same N (default: none)\n"
         "  --flight-plan PATH    report PATH as the loaded flight plan at 0x0130 (default: none)\n"
         "  --web-port PORT       serve the map service on 127.0.0.1:PORT (0: a free port), its\n"
         "                        maps kept in maps/ of the simulator folder (else of --sim-dir)\n";
}

std::optional<ServerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  ServerOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // `value` advances the loop index past the word it takes, so the loop's own ++i moves on to
    // the next switch; a switch at the very end has no value and fails.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto number = [&](uint64_t max, uint64_t& out) {
      std::string text;
      if (!value(text)) return false;
      if (!ParseNumber(text, max, out)) {
        error = "bad value for " + arg + ": " + text;
        return false;
      }
      return true;
    };
    auto decimal = [&](double min, double max, double& out) {
      std::string text;
      if (!value(text)) return false;
      char* end = nullptr;
      const double parsed = std::strtod(text.c_str(), &end);
      // The end check rejects trailing text, and the negated range test also rejects NaN, since
      // every comparison with NaN is false; an infinity falls outside the finite bounds.
      if (text.empty() || *end != '\0' || !(parsed >= min && parsed <= max)) {
        error = "bad value for " + arg + ": " + text;
        return false;
      }
      out = parsed;
      return true;
    };
    uint64_t n = 0;
    if (arg == "--sim-code") {
      if (!number(0xFFFF, n)) return std::nullopt;
      options.simulatorCode = static_cast<uint16_t>(n);
    } else if (arg == "--fsuipc-version") {
      if (!number(0xFFFFFFFF, n)) return std::nullopt;
      options.fsuipcVersion = static_cast<uint32_t>(n);
    } else if (arg == "--tag") {
      if (!number(0xFFFF, n)) return std::nullopt;
      options.simulatorTag = static_cast<uint16_t>(n);
    } else if (arg == "--older-peer") {
      options.olderPeer = true;
    } else if (arg == "--no-answer") {
      options.answer = AnswerMode::None;
    } else if (arg == "--answer-zero") {
      options.answer = AnswerMode::Zero;
    } else if (arg == "--slow-answer") {
      // The ceiling keeps the delay within ten minutes and within int.
      if (!number(600000, n)) return std::nullopt;
      options.answerDelayMs = static_cast<int>(n);
    } else if (arg == "--rewrite-headers") {
      options.rewriteHeaders = true;
    } else if (arg == "--sim-dir") {
      if (!value(options.simDir)) return std::nullopt;
    } else if (arg == "--script") {
      if (!value(options.scriptFile)) return std::nullopt;
    } else if (arg == "--lockstep") {
      options.lockstep = true;
    } else if (arg == "--write-log") {
      if (!value(options.writeLog)) return std::nullopt;
    } else if (arg == "--magnetic-variation") {
      // decimal fills a plain double, so the value passes through a local before it sets the
      // optional; without the switch the optional stays unset.
      double degrees = 0;
      if (!decimal(-180, 180, degrees)) return std::nullopt;
      options.magneticVariation = degrees;
    } else if (arg == "--resume-after-pause") {
      if (!decimal(-1e9, 1e9, options.resumeAfterPause)) return std::nullopt;
    } else if (arg == "--sim-folder") {
      if (!value(options.simFolder)) return std::nullopt;
    } else if (arg == "--aircraft") {
      if (!value(options.aircraft)) return std::nullopt;
      // The name must be one FindStandInAircraft accepts; it is stored as typed.
      if (!FindStandInAircraft(options.aircraft)) {
        error = "unknown aircraft: " + options.aircraft + " (c152, c172 or b737_800)";
        return std::nullopt;
      }
    } else if (arg == "--autoland-seed") {
      if (!number(0xFFFFFFFF, n)) return std::nullopt;
      options.autolandSeed = static_cast<uint32_t>(n);
    } else if (arg == "--flight-plan") {
      if (!value(options.flightPlan)) return std::nullopt;
    } else if (arg == "--web-port") {
      // 0 passes here and asks for a free port, so it still sets webPort and turns the map service
      // on.
      if (!number(0xFFFF, n)) return std::nullopt;
      options.webPort = static_cast<uint16_t>(n);
    } else {
      // Anything unrecognised, including a stray value word, ends parsing.
      error = "unknown switch: " + arg;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace vantorra::sim
