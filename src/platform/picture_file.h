#pragma once
// The size of a picture file (bitmap, GIF, JPEG, PNG and the other formats Qt reads).
#include <filesystem>
#include <optional>

namespace vantorra::platform {

struct PictureSize {
  int width;
  int height;
};

// The picture's size in pixels; nothing when the file cannot be read as a picture.
std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file);

}  // namespace vantorra::platform
