#include "simlink/status_poll_count.h"

namespace vantorra {

Long PollCount = 0;

}  // namespace vantorra
