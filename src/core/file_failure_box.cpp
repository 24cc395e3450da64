#include "core/file_failure_box.h"

#include <exception>

#include "core/files.h"
#include "core/trap.h"
#include "platform/dialogs.h"

namespace vantorra {
namespace {

// The failures told while a OneBoxPerFailure lives; nullptr otherwise.
std::set<std::string>* told = nullptr;

// The failure that was just caught, told in the box.
void TellCaughtFailure(std::string_view notDone) {
  TellFileFailure(FaultOf(std::current_exception()).description, notDone);
}

// What the file holds now; nothing when it cannot be read.
std::optional<std::string> HeldNow(std::string_view path) {
  try {
    return ReadFileUntrapped(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void TellFileFailure(const std::string& failure, std::string_view notDone) {
  if (told && !told->insert(failure).second) return;
  platform::CurrentDialogs().MessageBox(failure + "\r\n\r\n" + std::string(notDone), platform::MsgButtons::Ok,
                                        platform::MsgIcon::Exclamation, "");
}

std::optional<std::string> ReadFileOrTell(std::string_view path, std::string_view notDone) {
  try {
    return ReadFileUntrapped(path);
  } catch (const std::exception&) {
    TellCaughtFailure(notDone);
    return std::nullopt;
  }
}

bool WriteFileOrTell(std::string_view path, std::string_view text, std::string_view notDone) {
  // A missing file reads as "", which an empty text still has to create.
  if (FileExists(path) && HeldNow(path) == text) return true;
  try {
    WriteFileUntrapped(path, text);
    return true;
  } catch (const std::exception&) {
    TellCaughtFailure(notDone);
    return false;
  }
}

OneBoxPerFailure::OneBoxPerFailure() {
  if (told) return;
  told = &told_;
  owner_ = true;
}

OneBoxPerFailure::~OneBoxPerFailure() {
  if (owner_) told = nullptr;
}

}  // namespace vantorra
