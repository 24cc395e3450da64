#include "platform/link_transport.h"

#include "platform/link_posix_transport.h"

namespace vantorra::platform {
namespace {
LinkTransport* installed = nullptr;
}

LinkTransport& CurrentLinkTransport() {
  static PosixLinkTransport system;
  return installed ? *installed : system;
}

void InstallLinkTransport(LinkTransport* transport) { installed = transport; }

}  // namespace vantorra::platform
