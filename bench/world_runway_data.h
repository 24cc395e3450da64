#pragma once
// The runway data at the scale of the whole world that the runway benchmarks read. The shared
// runway file beside the source tree comes first: the figures quoted for the runway data are
// measured on it. Where it is not there (a clone on its own), they read a file made here instead,
// the same on every run: the runway data the program's generator makes of the stand-in's scenery
// list, copied again and again whole degrees of latitude and longitude apart, each copy's airports
// under codes of their own, until it holds about as many runway ends as the shared file. The label
// says which of the two a figure is of.
#include <string>

namespace vantorra::bench {

struct WorldRunwayData {
  std::string path;   // empty when neither file could be had
  std::string label;  // which data it is, or why there is none
};

// Found or made at the first call and kept for the run; a made file's folder goes at exit.
const WorldRunwayData& WorldRunways();

}  // namespace vantorra::bench
