#pragma once
// Reading one value of the registry (read only).
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/types.h"
#include "platform/registry.h"

namespace vantorra {

// Nothing, a text, bytes, or a 32-bit integer.
using RegistryValue = std::variant<std::monostate, std::string, std::vector<Byte>, Long>;

inline constexpr platform::Hive HKEY_LOCAL_MACHINE = platform::Hive::LocalMachine;

// The named value of a key, by its type: texts (expandable ones unexpanded) without their
// terminating zero; bytes; a 32-bit integer; a multi-text as its texts separated by zero characters.
// A missing key gives the default (or nothing); a missing value, or one of another type, gives "".
// An empty binary value gives no bytes and a multi-text shorter than its two closing zeros gives "".
RegistryValue GetRegistryValue(platform::Hive hive, std::string_view keyPath, std::string_view valueName,
                               std::optional<RegistryValue> defaultValue = std::nullopt);

// The value as text: a text as it is, an integer in decimal, nothing or bytes "".
std::string RegistryText(const RegistryValue& value);

}  // namespace vantorra
