#pragma once
// The desktop's clipboard, for text only. Texts are Windows-1252.
#include <string>

namespace vantorra::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void Clear() = 0;
  virtual void SetText(const std::string& text) = 0;
};

// QGuiApplication::clipboard(); without a window system it holds nothing.
class QtClipboard final : public Clipboard {
 public:
  void Clear() override;
  void SetText(const std::string& text) override;
};

Clipboard& CurrentClipboard();
void InstallClipboard(Clipboard* clipboard);  // nullptr restores the desktop's

}  // namespace vantorra::platform
