/*
 * Reads a registry value through the platform registry and decodes its bytes by type into a
 * RegistryValue variant. Text types lose their terminator bytes. DWord is read little-endian. Any
 * other type, and a value not found, give an empty string. RegistryText turns text or numbers back
 * into text.
 */
#include "core/registry_value.h"

#include "core/trap.h"

namespace vantorra {

namespace {

std::string TextOf(const std::vector<uint8_t>& bytes, size_t dropped) {
  // Data shorter than the bytes to drop gives "".
  if (bytes.size() < dropped) return {};
  return std::string(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(dropped));
}

RegistryValue Decode(const platform::RegistryData* data) {
  if (!data) return std::string();
  const auto& bytes = data->bytes;
  switch (data->type) {
    case platform::regtype::Text:
    case platform::regtype::ExpandText:
      // The last byte, taken as the terminating null, is dropped.
      return bytes.empty() ? std::string() : TextOf(bytes, 1);
    case platform::regtype::Binary:
      return std::vector<Byte>(bytes.begin(), bytes.end());
    case platform::regtype::DWord: {
      uint32_t value = 0;
      // Little-endian, up to four bytes; shorter data leaves the upper bytes 0, so bytes 0x01 0x02
      // give 513.
      for (size_t i = 0; i < 4 && i < bytes.size(); ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
      return static_cast<Long>(value);
    }
    case platform::regtype::MultiText:
      // Drops the final two bytes; the separators between strings stay in the text.
      return TextOf(bytes, 2);
    default:
      return std::string();
  }
}

}  // namespace

RegistryValue GetRegistryValue(platform::Hive hive, std::string_view keyPath, std::string_view valueName,
                               std::optional<RegistryValue> defaultValue) {
  return Trap("GetRegistryValue", [&]() -> RegistryValue {
    const auto key = platform::CurrentRegistry().OpenKey(hive, keyPath);
    // Only a missing key yields the default. A missing value inside an existing key decodes to an
    // empty string.
    if (!key) return defaultValue ? *defaultValue : RegistryValue{};
    return Decode(key->Find(valueName));
  });
}

std::string RegistryText(const RegistryValue& value) {
  // Binary values give "".
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<Long>(&value)) return std::to_string(*number);
  return {};
}

}  // namespace vantorra
