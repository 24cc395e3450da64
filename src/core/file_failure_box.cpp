#include "core/file_failure_box.h"

#include <exception>

#include "core/files.h"
#include "core/trap.h"
#include "platform/dialogs.h"

namespace vantorra {

void TellFileFailure(const std::string& failure, std::string_view notDone) {
  platform::CurrentDialogs().MessageBox(failure + "\r\n\r\n" + std::string(notDone), platform::MsgButtons::Ok,
                                        platform::MsgIcon::Exclamation, "");
}

std::optional<std::string> ReadFileOrTell(std::string_view path, std::string_view notDone) {
  try {
    return ReadFileUntrapped(path);
  } catch (const std::exception&) {
    TellFileFailure(FaultOf(std::current_exception()).description, notDone);
    return std::nullopt;
  }
}

}  // namespace vantorra
