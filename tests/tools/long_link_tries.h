#pragma once
// How long each try of the link waits for the simulator's answer in vantorra-long-link-tries.

namespace vantorra::testsupport {

// Ten minutes: beyond any bound a test puts on a wait the program is to break off.
inline constexpr int kLongLinkTryMs = 600000;

}  // namespace vantorra::testsupport
