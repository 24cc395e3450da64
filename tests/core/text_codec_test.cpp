/*
 * Checks conversion between UTF-8 and the single-byte Windows-1252 code page in both directions.
 */
#include <gtest/gtest.h>

#include "platform/text_codec.h"

using namespace vantorra;

TEST(TextCodec, RoundTripsEveryDefinedByte) {
  std::string all;
  // Byte 0 is left out; every other byte must survive the round trip.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all)), all);
  EXPECT_EQ(Win1252ToUtf8("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(Win1252ToUtf8("\xE9"), "\xC3\xA9");
  EXPECT_EQ(Utf8ToWin1252("\xE2\x82\xAC\xC3\xA9"), "\x80\xE9");
  // Input that cannot be mapped or decoded becomes a single question mark.
  EXPECT_EQ(Utf8ToWin1252("\xE4\xB8\xAD"), "?");  // no such character in the code page
  EXPECT_EQ(Utf8ToWin1252("\xC3"), "?");          // cut sequence
}
