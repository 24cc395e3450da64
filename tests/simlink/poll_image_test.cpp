// The text readers and the binary-digit route from image bytes to numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "simlink/poll_image.h"
#include "support/fault_capture.h"
#include "support/program_state.h"

namespace vantorra {
namespace {

// Resets the program's global state before and after each test, since the tests write straight
// into the shared FsuipcBlock and TcasBlock images and a value left behind would leak into the
// next test.
class ImageText : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetProgramState(); }
  void TearDown() override { testsupport::ResetProgramState(); }
};

TEST_F(ImageText, TextEndsAtTheFirstZeroByte) {
  // The ten letters are followed by a zero, so the read stops before "junk"; starting at that zero
  // gives empty text.
  std::memcpy(&FsuipcBlock[0x3CE0], "Cessna 172\0junk", 15);
  EXPECT_EQ(GetByteBuffer(0x3CE0), "Cessna 172");
  EXPECT_EQ(GetByteBuffer(0x3CE0 + 10), "");
}

TEST_F(ImageText, TextStopsAfter255Bytes) {
  // 400 bytes of 'x' with no zero among them, so only the 255-byte cap ends the read.
  std::fill(FsuipcBlock.begin() + 100, FsuipcBlock.begin() + 500, Byte{'x'});
  EXPECT_EQ(GetByteBuffer(100), std::string(255, 'x'));
}

TEST_F(ImageText, BytesAboveAsciiAreKeptAsTheyAre) {
  const Byte text[] = {0xC4, 0xE9, 0x80, 0};  // Windows-1252 letters and the euro sign
  std::memcpy(&TcasBlock[40], text, sizeof text);
  EXPECT_EQ(GetByteBufferTCAS(40), "\xC4\xE9\x80");
}

// Each fill stops one short of the end, so the image's last entry stays zero and ends the scan.
// That entry is a valid start and gives empty text, and 0x80 characters from 0x3F80 reach it.
TEST_F(ImageText, AScanEndsAtTheImagesNeverFilledLastEntry) {
  std::fill(FsuipcBlock.begin() + 0x3F80, FsuipcBlock.end() - 1, Byte{'a'});
  EXPECT_EQ(GetByteBuffer(0x3F80), std::string(0x80, 'a'));
  EXPECT_EQ(GetByteBuffer(kFsuipcBlockSize), "");
  std::fill(TcasBlock.begin() + 0x1FF0, TcasBlock.end() - 1, Byte{'b'});
  EXPECT_EQ(GetByteBufferTCAS(0x1FF0), std::string(0x10, 'b'));
}

// Each start lies one past the image or below zero. The read must end the program through one
// dialog that carries error 9 and the reader's own name.
TEST_F(ImageText, AStartBeyondTheImageIsReportedUnderTheReadersName) {
  struct Case {
    std::string (*read)(Long);
    Long index;
    const char* location;
  };
  for (const Case& c : {Case{GetByteBuffer, kFsuipcBlockSize + 1, "GetByteBuffer"},
                        Case{GetByteBuffer, -1, "GetByteBuffer"},
                        Case{GetByteBufferTCAS, kTcasBlockSize + 1, "GetByteBufferTCAS"}}) {
    testsupport::FaultCapture capture;
    EXPECT_THROW(c.read(c.index), ProgramEnded);
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_NE(capture.dialogs.shown[0].text.find("Error: 9 - Subscript out of range\r\nLocation: " + std::string(c.location)),
              std::string::npos)
        << capture.dialogs.shown[0].text;
  }
}

// The length is a minimum width, not a cap. For example, 256 needs nine digits and gets all nine
// even with length 8, while 0 with length 0 gives "".
TEST(BinaryDigits, LongToBinaryString) {
  struct Case {
    Long value;
    Integer length;
    const char* text;
  };
  for (const Case& c : {Case{5, 8, "00000101"}, Case{0, 8, "00000000"}, Case{255, 8, "11111111"},
                        Case{256, 8, "100000000"}, Case{1, 1, "1"}, Case{0, 0, ""}}) {
    EXPECT_EQ(LongToBinaryString(c.value, c.length), c.text) << c.value;
  }
}

TEST(BinaryDigits, BinaryStringToByte) {
  EXPECT_EQ(BinaryStringToByte("101"), 5);
  EXPECT_EQ(BinaryStringToByte("11111111"), 255);
  // Only the last eight of the ten digits count, "00000001", so the leading "11" is dropped.
  EXPECT_EQ(BinaryStringToByte("1100000001"), 1);  // the last eight
  EXPECT_EQ(BinaryStringToByte(""), 0);
  EXPECT_THROW(BinaryStringToByte("22222222"), RuntimeFault);  // a sum above 255
}

// Builds the bit text most significant byte first by walking the little-endian bytes from the last
// index down. For example, {0x00, 0x00, 0x80, 0x3F} gives "00111111" then "10000000" then sixteen
// zeros.
std::string BitsOf(const Byte* bytes, int count) {
  std::string bits;
  for (int i = count - 1; i >= 0; --i) bits += LongToBinaryString(bytes[i], 8);
  return bits;
}

TEST(BinaryDigits, FourBytesMakeTheSingleStoredInThem) {
  // 0x3F800000 is the IEEE 754 single 1.0, stored least significant byte first.
  const Byte one[] = {0x00, 0x00, 0x80, 0x3F};
  EXPECT_EQ(BinaryStringToSingle(BitsOf(one, 4)), 1.0f);
  EXPECT_EQ(ReadSingle(one), 1.0f);
}

TEST(BinaryDigits, TheDirectReadsGiveTheBinaryRoutesValues) {
  const float singles[] = {0.0f, -0.0f, 1.5f, -273.15f, 51.4775f, std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()};
  for (float value : singles) {
    Byte bytes[4];
    std::memcpy(bytes, &value, 4);
    const float viaText = BinaryStringToSingle(BitsOf(bytes, 4));
    // Compares bit patterns rather than values, so -0.0 must keep its sign bit and infinity and
    // the smallest denormal must come back exactly.
    EXPECT_EQ(std::memcmp(&viaText, bytes, 4), 0) << value;
    EXPECT_EQ(std::memcmp(&viaText, &value, 4), 0) << value;
  }
  const double doubles[] = {0.0, 60.96, -1e300, std::numeric_limits<double>::denorm_min()};
  for (double value : doubles) {
    Byte bytes[8];
    std::memcpy(bytes, &value, 8);
    EXPECT_EQ(BinaryStringToDouble(BitsOf(bytes, 8)), value);
    EXPECT_EQ(ReadDouble(bytes), value);
  }
}

TEST(BinaryDigits, FailuresGiveZeroOrLeaveTheirByteZero) {
  // One invalid digit in a single's 32 digits makes the whole result 0.
  EXPECT_EQ(BinaryStringToSingle("2" + std::string(31, '1')), 0.0f);
  // The failing most significant byte of 1.0 stays 0; the others are still made.
  const std::string bits = "22222222" + LongToBinaryString(0xF0, 8) + std::string(48, '0');
  double expected;
  const uint64_t pattern = 0x00F0000000000000ull;
  std::memcpy(&expected, &pattern, 8);
  EXPECT_EQ(BinaryStringToDouble(bits), expected);
}

TEST(BinaryDigits, SingleToCurrency) {
  EXPECT_EQ(SingleToCurrency(1.5f), CCur(1.5));
  EXPECT_EQ(SingleToCurrency(-0.25f), CCur(-0.25));
  // 1.23456 rounds at the fourth decimal to 1.2346.
  EXPECT_EQ(SingleToCurrency(1.23456f), CCur(1.2346));
  // Exact halves at the fourth decimal go to the even neighbour.
  EXPECT_EQ(SingleToCurrency(0.03125f), CCur(0.0312));
  EXPECT_EQ(SingleToCurrency(0.09375f), CCur(0.0938));
  EXPECT_EQ(SingleToCurrency(-0.03125f), CCur(-0.0312));
  EXPECT_EQ(SingleToCurrency(-0.09375f), CCur(-0.0938));
  // Values beyond what the conversion accepts, including NaN and infinity, give an empty Currency
  // instead of a fault, while 9e14 still converts.
  EXPECT_EQ(SingleToCurrency(1e15f), Currency{});
  EXPECT_EQ(SingleToCurrency(-1e15f), Currency{});
  EXPECT_EQ(SingleToCurrency(std::numeric_limits<float>::quiet_NaN()), Currency{});
  EXPECT_EQ(SingleToCurrency(std::numeric_limits<float>::infinity()), Currency{});
  EXPECT_EQ(SingleToCurrency(9e14f), CCur(static_cast<double>(9e14f)));
}

TEST(BinaryDigits, SingleToCurrencyAgreesWithTheFixedPointConversion) {
  // Singles across every exponent that fits, with halves and near-halves at the fourth decimal.
  std::mt19937 random(3);
  // Random bit patterns from a fixed seed, so every run checks the same 200000 singles. Non-finite
  // values and magnitudes from 9.2e14 up are skipped.
  for (int i = 0; i < 200000; ++i) {
    uint32_t bits = static_cast<uint32_t>(random());
    float value;
    std::memcpy(&value, &bits, 4);
    if (!std::isfinite(value) || std::fabs(static_cast<double>(value)) >= 9.2e14) continue;
    ASSERT_EQ(SingleToCurrency(value), CCur(value)) << value;
  }
  // k/32 covers every multiple of 1/32 from -62.5 to 62.5. Each one is exact in a single, and many
  // end in a half at the fifth decimal.
  for (int k = -2000; k <= 2000; ++k) {
    const float half = static_cast<float>(k) / 32;
    ASSERT_EQ(SingleToCurrency(half), CCur(half)) << half;
  }
}

}  // namespace
}  // namespace vantorra
