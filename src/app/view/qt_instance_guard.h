#pragma once
// One running instance per program folder: a lock file in the user's runtime folder decides which
// instance runs, and a local socket beside it carries a second start's request to come to the
// front. A second start only reads; it creates and changes no file.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "app/instance_guard.h"

namespace vantorra::view {

class QtInstanceGuard final : public QObject, public app::InstanceGuard {
 public:
  // key: what makes two instances the same program (the program folder).
  explicit QtInstanceGuard(const std::string& key, QObject* parent = nullptr);
  bool AnotherInstanceRunning() override;
  void ActivateRunningInstance() override;

  // Runs in the running instance when another start asks it to come to the front.
  std::function<void()> onActivateRequest;

 private:
  QString lockPath_;
  QString serverName_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

}  // namespace vantorra::view
