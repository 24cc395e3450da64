#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "platform/installed.h"
#include "platform/shell.h"
#include "platform/qt_text.h"

namespace vantorra::platform {
namespace {

bool IsWebAddress(const QString& target) {
  return target.startsWith("http://", Qt::CaseInsensitive) || target.startsWith("https://", Qt::CaseInsensitive) ||
         target.startsWith("mailto:", Qt::CaseInsensitive);
}

class DesktopShell final : public Shell {
 public:
  int32_t Open(const std::string& target) override {
    const QString text = ToQt(target);
    QUrl url;
    if (IsWebAddress(text)) {
      url = QUrl(text, QUrl::TolerantMode);
    } else {
      QString path = text;
      path.replace('\\', '/');
      if (!QFileInfo::exists(path)) return kShellFileNotFound;
      url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    }
    if (!url.isValid()) return kShellFileNotFound;
    return QDesktopServices::openUrl(url) ? kShellOpened : kShellNoAssociation;
  }

  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder) override {
    QStringList args;
    for (const auto& a : arguments) args << ToQt(a);
    return QProcess::startDetached(ToQt(program), args, ToQt(workingFolder));
  }
};

Installed<Shell, DesktopShell> shell;

}  // namespace

Shell& CurrentShell() { return shell.Current(); }
void InstallShell(Shell* installed) { shell.Install(installed); }

}  // namespace vantorra::platform
