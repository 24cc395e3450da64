/*
 * Builds the score-submission queries. Each positive score becomes five digits, which are hidden
 * among random digits in a token that also carries the user key, the kind code and the
 * aircraft-data fingerprint. A signature over the token and the plain fields follows, and then the
 * plain tail. One Random feeds every filler digit and every signature character in turn. A kind
 * gets no query when its score is not positive or the aircraft data is not published.
 */
#include "evaluation/score_links.h"

#include <cmath>

#include "core/c_number.h"
#include "core/file_failure_box.h"
#include "core/format.h"
#include "core/text.h"
#include "core/trap.h"
#include "evaluation/digest.h"

namespace vantorra {
namespace {

int DrawBelow(int count, Random& random) {
  return static_cast<int>(std::floor(random.Next() * count));
}

char RandomDigit(Random& random) { return static_cast<char>('0' + DrawBelow(9, random)); }

std::string VisibilityText(double visibility) { return Format(visibility, "000.00", "."); }

std::string TrimmedKey(std::string_view userKey) { return Replace(userKey, "-", ""); }

std::string TwoDigits(int code) { return Format(code, "00", "."); }

}  // namespace

std::string FormatDigits(double score) {
  return Trap("FormatDigits", [&] {
    // Five digits carry at most 999.99; more would lose the leading ones.
    if (score * 100 >= 100000) return std::string("99999");
    // Only the leading run of digits is kept and then padded to five: 12.5 gives 1250 and then
    // "01250".
    const std::string text = Trim(CNumberG(score * 100, 15));
    size_t run = 0;
    while (run < text.size() && text[run] >= '0' && text[run] <= '9') ++run;
    std::string digits = text.substr(0, run);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return digits;
  });
}

std::string InterlaceGfx(int mode, const std::array<int, 5>& digits, int kindCode, std::string_view userKey,
                         std::string_view fingerprint, Random& random) {
  return Trap("InterlaceGfx", [&] {
    std::string block;
    // For each digit the block gets two random digits, a random count written as a digit, that
    // many random digits, and then the digit mapped through kScoreDigitImage; random digits then
    // pad the block to at least 66.
    if (mode == 1) {
      for (int d : digits) {
        block += RandomDigit(random);
        block += RandomDigit(random);
        const int count = DrawBelow(9, random);
        block += static_cast<char>('0' + count);
        for (int i = 0; i < count; ++i) block += RandomDigit(random);
        block += static_cast<char>('0' + kScoreDigitImage.at(static_cast<size_t>(d)));
      }
      while (block.size() < 66) block += RandomDigit(random);
    }
    // The key loses its dashes and the kind code takes two digits, so kind 3 adds "03".
    return block + TrimmedKey(userKey) + TwoDigits(kindCode) + std::string(fingerprint);
  });
}

std::string ProcessAVR(std::string_view path) {
  return Trap("ProcessAVR", [&] {
    const std::string text =
        Trim(ReadFileOrTell(path, "The flight's score queries were made without the aircraft data's fingerprint.")
                 .value_or(""));
    // A missing, unreadable or blank file gives "" before any hashing.
    if (text.empty()) return std::string();
    return DigestHex(text).substr(16);
  });
}

std::string HexValue(int n) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Values outside 0..15 give "", so the signature grows shorter instead of indexing past the
  // table.
  if (n < 0 || n > 15) return "";
  return std::string(1, kHex[n]);
}

std::string MoveSigned(std::string_view text, Random& random) {
  return Trap("MoveSigned", [&] {
    const std::string digest = DigestHex(text);
    std::string signature;
    // Five groups, each a random hex character and two digest characters at positions from
    // kSignaturePositions, then one last random character: 16 characters in all.
    for (size_t group = 0; group < 5; ++group) {
      signature += HexValue(DrawBelow(15, random));
      signature += digest[static_cast<size_t>(kSignaturePositions[group * 2])];
      signature += digest[static_cast<size_t>(kSignaturePositions[group * 2 + 1])];
    }
    signature += HexValue(DrawBelow(15, random));
    return signature;
  });
}

std::array<std::string, 3> GenerateScoreLinks(const ScoreLinkInputs& in, Random& random) {
  return TrapWithLine("GenerateScoreLinks", [&](int& line) {
    line = 1;
    const std::string visibility = VisibilityText(in.visibility);
    // The tail carries the simulator and aircraft untrimmed, while the signed data trims them, so
    // the signature covers the trimmed forms.
    const std::string tail = "&ver=" + in.simulatorName + "&aircraft=" + in.aircraftTitle + "&visibility=" + visibility;
    const std::string signedData = Trim(in.simulatorName) + Trim(in.aircraftTitle) + visibility;
    const std::array<double, 3> scores = {in.landingScore, in.circuitScore, in.flightScore};
    line = 2;
    // The fingerprint is read once for all three kinds, and not at all when the data is
    // unpublished.
    const std::string fingerprint = in.publishedAircraftData ? ProcessAVR(in.aircraftDataPath) : "";
    std::array<std::string, 3> queries;
    for (size_t kind = 0; kind < 3; ++kind) {
      line = 3;
      // Written as "not greater than zero" so that a NaN score is skipped too, which leaves that
      // kind's query "".
      if (!(scores[kind] > 0) || !in.publishedAircraftData) continue;
      const std::string digits = FormatDigits(scores[kind]);
      std::array<int, 5> d{};
      for (size_t i = 0; i < 5; ++i) d[i] = digits[i] - '0';
      line = 4;
      const std::string token = InterlaceGfx(1, d, kScoreKindCode[kind], in.userKey, fingerprint, random);
      line = 5;
      // The digest input is the token followed by the signed data; the plain tail comes after the
      // signature.
      queries[kind] = token + MoveSigned(token + signedData, random) + tail;
    }
    return queries;
  });
}

}  // namespace vantorra
