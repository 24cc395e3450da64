/*
 * Reads the stored key, or an empty string when none is stored.
 */
#include "evaluation/user_key.h"

#include "platform/user_settings.h"

namespace vantorra {

std::string UserKey() { return platform::CurrentUserSettings().Read("Options", "UserKey").value_or(""); }

}  // namespace vantorra
