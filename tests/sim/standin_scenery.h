#pragma once
// The stand-in's own files and its scenery list, as the tests of the stand-in read them.
#include <gtest/gtest.h>

#include <string>

#include "scenery.h"

namespace vantorra::sim::testing {

inline const std::string kStandInFiles = VANTORRA_SOURCE_DIR "/sim";

inline const Scenery& StandInScenery() {
  static const Scenery scenery = [] {
    std::string error;
    auto loaded = Scenery::LoadFromSimFolder(kStandInFiles + "/folder", error);
    EXPECT_TRUE(loaded) << error;
    return loaded.value_or(Scenery{});
  }();
  return scenery;
}

}  // namespace vantorra::sim::testing
