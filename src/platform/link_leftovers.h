#pragma once
// Shared regions of the link outlive a process that was killed or crashed before it closed its
// link. At start the program removes those of this user whose maker is gone.
namespace vantorra::platform {

// Removes every link region that belongs to this user and whose maker (the process id in its
// name) no longer runs. Returns how many were removed.
int RemoveLeftoverLinkRegions();

}  // namespace vantorra::platform
