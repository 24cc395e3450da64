#pragma once
// Score-submission queries for the maker's online score table, one per score kind. A query holds
// the score hidden among random digits, the user's key, the kind, a fingerprint of the aircraft
// data file and a signature made from an MD5 digest, then the simulator, aircraft and visibility
// in plain text. Queries are only kept (in the score labels' Tags); nothing sends them.
#include <array>
#include <string>
#include <string_view>

#include "core/random.h"

namespace vantorra {

// The fixed secrets the receiving service shares: the score digits' substitution and the
// digest positions the signature carries, two per group.
inline constexpr std::array<int, 10> kScoreDigitImage = {3, 7, 0, 5, 9, 1, 8, 2, 6, 4};
inline constexpr std::array<int, 10> kSignaturePositions = {3, 29, 11, 17, 0, 24, 8, 31, 14, 20};

// Landing, circuit and flight, in the order they are built; index of the score labels.
enum class ScoreKind : int { Landing = 0, Circuit = 1, Flight = 2 };
inline constexpr std::array<int, 3> kScoreKindCode = {1, 3, 2};

// Five digits of the score in hundredths ("08534" for 85.34); 99999 for a score of 1000 or more.
std::string FormatDigits(double score);

// The score token: 66 digits carrying d1..d5 (mode 1; any other mode: no digits), the user key
// without "-", the two-digit kind code and the aircraft fingerprint.
std::string InterlaceGfx(int mode, const std::array<int, 5>& digits, int kindCode, std::string_view userKey,
                         std::string_view fingerprint, Random& random);

// The last 16 digest digits of the file's bytes trimmed of blanks; "" for a missing or blank file,
// and for one that cannot be read, named in a box.
std::string ProcessAVR(std::string_view path);

// 16 hexadecimal characters: random filler around ten digits of the text's digest.
std::string MoveSigned(std::string_view text, Random& random);

// "0".."9", "a".."f" for 0..15; "" above.
std::string HexValue(int n);

struct ScoreLinkInputs {
  double landingScore = 0;
  double flightScore = 0;
  double circuitScore = 0;
  std::string simulatorName;
  std::string aircraftTitle;
  double visibility = 0;
  bool publishedAircraftData = false;  // optAviandraData
  std::string userKey;
  std::string aircraftDataPath;        // the caption of lblCurrentFSAircraft
};

// The query of each kind, by ScoreKind; "" where the kind has none (its label is hidden).
std::array<std::string, 3> GenerateScoreLinks(const ScoreLinkInputs& in, Random& random);

// The simulator message shown when any query was built.
inline constexpr const char* kScoreLinksMessage =
    "Click Score Links at Log Book Page in Aviandra to submit your score(s) to the web!";

}  // namespace vantorra
