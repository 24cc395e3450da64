#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/busy_pointer.h"
#include "platform/installed.h"
#include "platform/shell.h"
#include "platform/qt_text.h"

namespace vantorra::platform {
namespace {

bool IsWebAddress(const QString& target) {
  return target.startsWith("http://", Qt::CaseInsensitive) || target.startsWith("https://", Qt::CaseInsensitive) ||
         target.startsWith("mailto:", Qt::CaseInsensitive);
}

// An opener takes seconds to bring up the browser, or to give up. The wait pointer shows until it
// ends, until another window (the browser's) takes the focus from the program's, or at most this
// long: an opener may stay until the browser it started is closed.
constexpr int kLongestBusyMs = 15000;

// Runs the desktop's opener on the address and watches it: an opener that ends with a failure
// (no program would open it: a browser that refuses to start as root without its sandbox, say)
// runs refused, the wait pointer ended first. What the opener, and the browser it starts, print
// is discarded rather than mixed into the terminal the program runs in; the exit alone tells a
// failure. The opener is left running when the program ends. An opener that cannot start leaves
// the wait pointer to the caller.
bool RunOpener(const QString& opener, const QUrl& url, const std::shared_ptr<BusyPointer>& busy,
               std::function<void()> refused) {
  auto* process = new QProcess;
  process->setProgram(opener);
  process->setArguments({QString::fromLatin1(url.toEncoded())});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start();
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  // Its end comes through the event loop, so nothing is missed by watching it only now.
  QObject::connect(process, &QProcess::finished, process,
                   [process, busy, refused = std::move(refused)](int code, QProcess::ExitStatus status) {
                     process->deleteLater();
                     busy->End();
                     if ((status != QProcess::NormalExit || code != 0) && refused) refused();
                   });
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(application, &QGuiApplication::applicationStateChanged, process,
                     [busy](Qt::ApplicationState state) {
                       if (state != Qt::ApplicationActive) busy->End();
                     });
  }
  QTimer::singleShot(kLongestBusyMs, process, [busy] { busy->End(); });
  return true;
}

class DesktopShell final : public Shell {
 public:
  int32_t Open(const std::string& target, std::function<void()> refused) override {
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
    // Shown from here until the address is open or the opener has given up; a failure told at
    // once (the caller's box) comes after it, as the call returns.
    const auto busy = std::make_shared<BusyPointer>();
    // The freedesktop opener tells by its exit whether it opened the address; without it the
    // desktop's other openers are tried, which say only whether they started.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (!opener.isEmpty()) return RunOpener(opener, url, busy, std::move(refused)) ? kShellOpened : kShellNoAssociation;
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
