/*
 * Lets one instance run per key: the lock file and the socket are both named from a hash of the
 * key. The first AnotherInstanceRunning call that gets the lock keeps it and starts listening. A
 * later start that fails to lock calls ActivateRunningInstance, which connects and writes. Each
 * connection the running instance receives calls onActivateRequest.
 */
#include "app/view/qt_instance_guard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

namespace vantorra::view {

QtInstanceGuard::QtInstanceGuard(const std::string& key, QObject* parent) : QObject(parent) {
  // The first 16 hex digits of the key's SHA-1 name both files, so any key gives a short name of
  // fixed length.
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha1).toHex().left(16));
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  lockPath_ = folder + "/vantorra-" + hash + ".lock";
  serverName_ = folder + "/vantorra-" + hash + ".socket";
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    // Each pending connection counts as one request; nothing is read from it before it is deleted.
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
      peer->deleteLater();
      if (onActivateRequest) onActivateRequest();
    }
  });
}

bool QtInstanceGuard::AnotherInstanceRunning() {
  // Once the lock is held, repeated calls keep reporting that no other instance runs.
  if (lock_) return false;
  auto lock = std::make_unique<QLockFile>(lockPath_);
  lock->setStaleLockTime(0);  // a lock whose owner is gone is stale at once
  // A zero timeout means the call does not wait for the lock.
  if (!lock->tryLock(0)) return true;
  lock_ = std::move(lock);
  // Removes a socket file that an owner which ended without cleaning up may have left, so that
  // listen can take the name.
  QLocalServer::removeServer(serverName_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  server_.listen(serverName_);
  return false;
}

void QtInstanceGuard::ActivateRunningInstance() {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  // Allows up to a second each for connecting and for writing; when nothing listens, nothing is
  // sent.
  if (socket.waitForConnected(1000)) {
    socket.write("activate");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
  }
}

}  // namespace vantorra::view
