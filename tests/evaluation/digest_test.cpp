/*
 * Checks DigestHex, which returns the MD5 digest of a string's bytes as 32 lowercase hex digits.
 */
#include "evaluation/digest.h"

#include <gtest/gtest.h>

namespace vantorra {
namespace {

struct DigestCase {
  std::string text;
  const char* digest;
};

// RFC 1321's test suite, then the padding edges of one and two blocks.
TEST(DigestHex, StandardVectorsAndPaddingEdges) {
  // MD5 pads with one 0x80 byte and an 8-byte length into 64-byte blocks. That makes 55 bytes the
  // longest message fitting one block; 56 spills into a second, 63 to 65 straddle the block edge,
  // and 120 needs three blocks.
  const DigestCase cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
      {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
      {std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
  };
  for (const auto& c : cases) EXPECT_EQ(DigestHex(c.text), c.digest) << c.text.size() << " bytes";
}

TEST(DigestHex, HashesEachCharacterAsItsByte) {
  // "é" as the one byte 0xE9, not as its two UTF-8 bytes.
  EXPECT_EQ(DigestHex("\xE9"), "3406877694691ddd1dfb0aca54681407");
  // The one-byte and two-byte forms must hash differently, so the text is hashed without any UTF-8
  // conversion.
  EXPECT_NE(DigestHex("\xE9"), DigestHex("\xC3\xA9"));
}

}  // namespace
}  // namespace vantorra
