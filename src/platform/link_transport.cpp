/*
 * Holds the process-wide transport: a PosixLinkTransport unless InstallLinkTransport set another.
 */
#include "platform/link_transport.h"

#include "platform/installed.h"
#include "platform/link_posix_transport.h"

namespace vantorra::platform {
namespace {
Installed<LinkTransport, PosixLinkTransport> transport;
}

LinkTransport& CurrentLinkTransport() { return transport.Current(); }
void InstallLinkTransport(LinkTransport* installed) { transport.Install(installed); }

}  // namespace vantorra::platform
