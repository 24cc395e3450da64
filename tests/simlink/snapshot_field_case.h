#pragma once
// One row of a field table test: bytes at a simulator offset and the value one field decodes.
#include <gtest/gtest.h>

#include <vector>

#include "simlink/snapshot_images.h"

namespace vantorra::testsupport {

struct FieldCase {
  const char* name;
  Long offset;
  std::vector<Byte> bytes;  // least significant first
  NumericField field;
  double expected;
};

// Decodes each case on its own images and compares the field (Currency to four decimals).
inline void ExpectFieldCases(const std::vector<FieldCase>& cases, const PollImages& base = {}) {
  for (const FieldCase& c : cases) {
    PollImages images = base;
    images.Bytes(c.offset, c.bytes);
    EXPECT_DOUBLE_EQ(ValueOf(images.Decode(), c.field), c.expected) << c.name;
  }
}

}  // namespace vantorra::testsupport
