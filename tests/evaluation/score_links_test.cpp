/*
 * Tests the score-link helpers. FormatDigits turns a score into five digits, InterlaceGfx hides
 * them in a 66-digit block among random filler, and MoveSigned scatters digest characters through
 * a 16-character signature. ProcessAVR fingerprints an aircraft data file, and GenerateScoreLinks
 * builds one query per score. Seeded gives Random a fixed sequence for each seed, and DecodeDigits
 * reads a block back.
 */
#include "evaluation/score_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "core/globals.h"
#include "evaluation/digest.h"
#include "support/fault_capture.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

// A seeded stand-in for the program's random source.

// A seeded stand-in for the program's random source.
class Seeded final : public Random {
 public:
  explicit Seeded(unsigned seed) : engine_(seed) {}
  // A uniform draw in [0, 1) from the seeded engine.
  double Next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }

 private:
  std::mt19937 engine_;
};

// What the receiving service does: walks the five passes and inverts the substitution.
std::string DecodeDigits(const std::string& block) {
  std::string digits;
  size_t at = 0;
  // Each of the five passes skips two characters, reads a count digit, skips that many filler
  // characters, then reads one substituted digit; that digit's index in kScoreDigitImage is the
  // score digit.
  for (int pass = 0; pass < 5; ++pass) {
    at += 2;
    const int count = block[at] - '0';
    at += 1 + static_cast<size_t>(count);
    const int image = block[at++] - '0';
    const auto found = std::find(kScoreDigitImage.begin(), kScoreDigitImage.end(), image);
    digits += static_cast<char>('0' + (found - kScoreDigitImage.begin()));
  }
  return digits;
}

struct DigitsCase {
  double score;
  const char* digits;
};

TEST(ScoreLinks, FormatDigits) {
  // The score goes to hundredths as five digits: 85.34 gives "08534", 64.1 gives "06410" and 0.004
  // gives "00000". Anything from 999.99 up gives "99999".
  const DigitsCase cases[] = {{85.34, "08534"}, {7.5, "00750"}, {0.004, "00000"}, {64.1, "06410"},
                              {100, "10000"},   {999.99, "99999"}, {1234.56, "99999"}, {1e9, "99999"}};
  // A comma separator leaves the digits unchanged; it is set back to a point afterwards.
  DecimalSeparator = ",";
  for (const auto& c : cases) EXPECT_EQ(FormatDigits(c.score), c.digits) << c.score;
  DecimalSeparator = ".";
}

TEST(ScoreLinks, SubstitutionIsOneToOneAndPositionsDistinct) {
  auto image = kScoreDigitImage;
  std::sort(image.begin(), image.end());
  // After sorting, the substitution must hold each digit 0–9 once.
  for (int d = 0; d < 10; ++d) EXPECT_EQ(image[static_cast<size_t>(d)], d);
  auto positions = kSignaturePositions;
  std::sort(positions.begin(), positions.end());
  EXPECT_EQ(std::adjacent_find(positions.begin(), positions.end()), positions.end());
  EXPECT_LT(positions.back(), 32);
}

TEST(ScoreLinks, SeededTokenDecodesBackAndHasNoFillerNine) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    Seeded seeded(seed);
    const std::array<int, 5> digits = {0, 8, 5, 3, 4};
    // After the 66-digit block the token holds the key with its dashes dropped, then "02", then
    // the fingerprint.
    const std::string token = InterlaceGfx(1, digits, 2, "AB-CD-1", "0123456789abcdef", seeded);
    const std::string block = token.substr(0, 66);
    ASSERT_EQ(block.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(DecodeDigits(block), "08534") << "seed " << seed;
    // 9 is the image of the score digit 4 only.
    EXPECT_EQ(std::count(block.begin(), block.end(), '9'), 1) << "seed " << seed;
    EXPECT_EQ(token.substr(66), "ABCD1020123456789abcdef");
  }
  Seeded seeded(1);
  // With a first argument of 0 there is no digit block, only "01".
  EXPECT_EQ(InterlaceGfx(0, {1, 2, 3, 4, 5}, 1, "", "", seeded), "01");
}

TEST(ScoreLinks, SignatureCarriesTheDigestAtItsPositionsAndNoFillerF) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    Seeded seeded(seed);
    const std::string signature = MoveSigned("token and data", seeded);
    const std::string digest = DigestHex("token and data");
    ASSERT_EQ(signature.size(), 16u);
    for (size_t group = 0; group < 5; ++group) {
      // Characters 1 and 2 of each three-character group carry the digest characters at the
      // matching pair of kSignaturePositions.
      EXPECT_EQ(signature[group * 3 + 1], digest[static_cast<size_t>(kSignaturePositions[group * 2])]);
      EXPECT_EQ(signature[group * 3 + 2], digest[static_cast<size_t>(kSignaturePositions[group * 2 + 1])]);
    }
    // Positions 0, 3, 6, 9, 12 and 15 hold filler, and the filler is never 'f'.
    for (size_t filler : {0, 3, 6, 9, 12, 15}) EXPECT_NE(signature[filler], 'f') << "seed " << seed;
  }
  EXPECT_EQ(HexValue(10), "a");
  // One lower-case hex digit for 0–15, and empty for 16.
  EXPECT_EQ(HexValue(16), "");
}

TEST(ScoreLinks, AircraftFingerprint) {
  testsupport::TempFolder folder;
  // Surrounding blanks are trimmed before the digest, and the fingerprint is the digest from
  // character 16 on; a blank or missing file gives "".
  EXPECT_EQ(ProcessAVR(folder.Write("padded.avr", "  data\r\n  ")), DigestHex("data\r\n").substr(16));
  EXPECT_EQ(ProcessAVR(folder.Write("blank.avr", "    ")), "");
  EXPECT_EQ(ProcessAVR(folder.Path("missing.avr")), "");
}

// A data file that cannot be read gives no fingerprint, as a missing one, and is named in a box.
TEST(ScoreLinks, AnAircraftDataFileThatCannotBeReadIsNamedAndGivesNoFingerprint) {
  testsupport::TempFolder folder;
  testsupport::FaultCapture capture;
  const std::string path = folder.Write("locked.avr", "data");
  std::filesystem::permissions(path, std::filesystem::perms::none);
  testsupport::OrdinaryUser user(folder.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
  EXPECT_EQ(ProcessAVR(path), "");
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  // The box names the file, the system's reason and what the missing fingerprint means for the
  // queries.
  EXPECT_EQ(capture.dialogs.shown[0].text,
            "Cannot read " + path +
                ": Permission denied\r\n\r\nThe flight's score queries were made without the aircraft data's fingerprint.");
}

TEST(ScoreLinks, QueriesByKind) {
  testsupport::TempFolder folder;
  ScoreLinkInputs in;
  in.landingScore = 85.34;
  in.circuitScore = 0;
  in.flightScore = 1234.56;
  in.simulatorName = "FSX";
  in.aircraftTitle = " Cessna & Co ";
  in.visibility = 0.5;
  in.publishedAircraftData = true;
  in.userKey = "K-1";
  in.aircraftDataPath = folder.Write("c172.avr", "x");
  // Even with a comma separator, the visibility below is written with a point.
  DecimalSeparator = ",";
  Seeded seeded(7);
  const auto queries = GenerateScoreLinks(in, seeded);
  DecimalSeparator = ".";
  const std::string fingerprint = DigestHex("x").substr(16);
  ASSERT_FALSE(queries[0].empty());
  // The queries are indexed landing, circuit, flight; a score of 0 gets no query.
  EXPECT_TRUE(queries[1].empty()) << "a score of 0 has no query";
  // After the block come the key "K1", "01" for the first score and the 16-character fingerprint.
  EXPECT_EQ(queries[0].substr(66, 2 + 2 + 16), "K101" + fingerprint);
  EXPECT_EQ(DecodeDigits(queries[0]), "08534");
  EXPECT_EQ(queries[2].substr(66, 4), "K102");
  EXPECT_EQ(DecodeDigits(queries[2]), "99999");
  // The simulator and the aircraft title go in as given, spaces and "&" included; the visibility
  // is written as "000.50".
  const std::string tail = "&ver=FSX&aircraft= Cessna & Co &visibility=000.50";
  const std::string& q = queries[0];
  ASSERT_GE(q.size(), tail.size());
  EXPECT_EQ(q.substr(q.size() - tail.size()), tail);
  // Block 66, key and kind 4, fingerprint 16 and the tail, with 16 further characters besides.
  EXPECT_EQ(q.size(), 66 + 4 + 16 + 16 + tail.size());

  in.publishedAircraftData = false;
  // Without published aircraft data all three queries are empty.
  EXPECT_EQ(GenerateScoreLinks(in, seeded), (std::array<std::string, 3>{}));
}

}  // namespace
}  // namespace vantorra
