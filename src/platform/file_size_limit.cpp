/*
 * Ignoring SIGXFSZ makes oversized writes fail with EFBIG instead.
 */
#include "platform/file_size_limit.h"

#include <csignal>

namespace vantorra::platform {

void FailWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace vantorra::platform
