/*
 * Streams a web address or a local file into a fresh temporary file on the Qt event loop. Start
 * abandons any running read, opens the TargetFile, then either queues a local read or issues a GET
 * whose signals feed Receive and Finished. Every outcome passes through Finish, which discards the
 * file on failure, clears both callbacks and queues the completion on a zero timer. Abandon clears
 * localPending_ and disconnects and aborts the reply, so an abandoned read reports nothing.
 */
#include "platform/file_fetch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include "platform/qt_text.h"

namespace vantorra::platform {

namespace {

constexpr qint64 kChunk = 64 * 1024;

// Where the bytes go: a new file no one else names, removed again unless kept.
class TargetFile {
 public:
  bool Open(const std::string& folder) {
    const QString dir = folder.empty() ? QDir::tempPath() : ToQt(folder);
    // QTemporaryFile fills in the XXXXXX with a unique part and creates the file on open, in the
    // given folder or in the system's temporary one.
    file_ = std::make_unique<QTemporaryFile>(QDir(dir).filePath(".download-XXXXXX"));
    // Auto-removal stays on until Keep, so Discard or destruction deletes a partly written file.
    file_->setAutoRemove(true);
    return file_->open();
  }
  // A short write counts as a failure.
  bool Write(const QByteArray& bytes) { return file_->write(bytes) == bytes.size(); }
  // The file stays, readable by all and runnable by none.
  std::string Keep() {
    file_->flush();
    file_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther);
    file_->setAutoRemove(false);
    // The name is read before close and reset, while the object still holds it.
    const std::string path = FromQt(file_->fileName());
    file_->close();
    file_.reset();
    return path;
  }
  void Discard() { file_.reset(); }
  QString ErrorText() const { return file_ ? file_->errorString() : QString(); }

 private:
  std::unique_ptr<QTemporaryFile> file_;
};

class NetworkFileFetch final : public FileFetch {
 public:
  explicit NetworkFileFetch(int stallMilliseconds) : stallMs_(stallMilliseconds) {
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  }
  ~NetworkFileFetch() override { Abandon(); }

  void Start(const std::string& source, const std::string& folder, std::function<void(const FetchProgress&)> progress,
             std::function<void(const FetchResult&)> complete) override {
    Abandon();
    progress_ = std::move(progress);
    complete_ = std::move(complete);
    received_ = 0;
    total_ = 0;
    // The file is opened before any transfer begins, and even this early failure is delivered
    // through Finish from the event loop.
    if (!target_.Open(folder)) {
      Finish(Failure("Cannot create a file in " + folder + ": " + FromQt(target_.ErrorText())));
      return;
    }
    // Text with no scheme is a path relative to the current folder: "data/a.wav" becomes a file
    // URL there and is read locally.
    const QUrl url = QUrl::fromUserInput(ToQt(source), QDir::currentPath(), QUrl::AssumeLocalFile);
    if (url.isLocalFile()) {
      ReadLocal(url.toLocalFile());
    } else {
      Get(url);
    }
  }

  void Cancel() override {
    Abandon();
    target_.Discard();
    // Clearing the callbacks keeps a later Notify or Finish from reaching the caller's functions.
    complete_ = nullptr;
    progress_ = nullptr;
  }

 private:
  static FetchResult Failure(std::string error, bool stalled = false) {
    FetchResult result;
    result.error = std::move(error);
    result.stalled = stalled;
    return result;
  }

  void Notify(int code, const std::string& text) {
    if (progress_) progress_({received_, total_, code, text});
  }

  // Completion is always delivered from the event loop, never inside Start or Cancel's caller
  // frame of a finished reply.
  void Finish(FetchResult result) {
    if (!result.ok) target_.Discard();
    // The completion is moved out and cleared before it is queued, so a Start made from inside it
    // sets fresh callbacks that this result does not touch.
    auto complete = std::move(complete_);
    complete_ = nullptr;
    progress_ = nullptr;
    if (!complete) return;
    // With manager_ as the timer's context, the queued completion is dropped if the fetch object
    // is destroyed first.
    QTimer::singleShot(0, &manager_, [complete = std::move(complete), result = std::move(result)] { complete(result); });
  }

  // Appends the bytes to the file and reports their progress; false when they cannot be written.
  bool Store(const QByteArray& bytes) {
    if (!target_.Write(bytes)) return false;
    // The first stored chunk reports BeginData and later ones report Data: chunks of 65536 and
    // then 10240 bytes report BeginData at 65536 and Data at 75776.
    const bool first = received_ == 0;
    received_ += bytes.size();
    Notify(first ? fetch_status::BeginData : fetch_status::Data, "");
    return true;
  }

  void Succeed() {
    Notify(fetch_status::EndData, "");
    FetchResult result;
    result.ok = true;
    result.path = target_.Keep();
    Finish(std::move(result));
  }

  void ReadLocal(const QString& path) {
    localPending_ = true;
    // The read is deferred to the event loop so that progress and completion never run inside
    // Start, and localPending_ lets Abandon or a later Start stop a read still queued.
    QTimer::singleShot(0, &manager_, [this, path] {
      if (!localPending_) return;
      localPending_ = false;
      QFile in(path);
      if (!in.open(QIODevice::ReadOnly)) {
        Finish(Failure(FromQt(in.errorString())));
        return;
      }
      // The total is the file's size at open, and the check after the loop compares the bytes
      // stored against it.
      total_ = in.size();
      Notify(fetch_status::Connecting, FromQt(path));
      while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
          Finish(Failure(FromQt(in.errorString())));
          return;
        }
        if (!Store(chunk)) {
          Finish(Failure(FromQt(target_.ErrorText())));
          return;
        }
      }
      // A difference in either direction between the bytes stored and the size at open fails the
      // read.
      if (received_ != total_) {
        Finish(Failure("The file changed while it was read"));
        return;
      }
      Succeed();
    });
  }

  void Get(const QUrl& url) {
    QNetworkRequest request(url);
    // AlwaysNetwork bypasses Qt's cache, so the bytes come from the server.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Qt aborts a transfer that moves no bytes for this long; Finished reports it as stalled.
    request.setTransferTimeout(stallMs_);
    // The local copy is what the lambdas capture, and each connection has the reply as its
    // context, so they end with it.
    reply_ = manager_.get(request);
    Notify(fetch_status::Connecting, FromQt(url.toString()));
    QNetworkReply* reply = reply_;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [this](const QUrl& to) {
      Notify(fetch_status::Redirecting, FromQt(to.toString()));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] { Receive(reply); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64, qint64 total) {
      // Only a positive total is kept, since Qt reports -1 while the length is unknown, which
      // would otherwise overwrite a known length.
      if (total > 0) total_ = total;
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { Finished(reply); });
  }

  void Receive(QNetworkReply* reply) {
    // A reply that is no longer the running one is ignored.
    if (reply != reply_) return;
    const QByteArray bytes = reply->readAll();
    if (bytes.isEmpty()) return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // When the Content-Length header is present, it replaces the total each time bytes arrive.
    if (length.isValid()) total_ = length.toLongLong();
    if (!Store(bytes)) {
      const std::string error = FromQt(target_.ErrorText());
      // The reply is disconnected and aborted before Finish, so nothing more from it reaches this
      // object.
      Abandon();
      Finish(Failure(error));
    }
  }

  void Finished(QNetworkReply* reply) {
    if (reply != reply_) return;
    // Takes any bytes still buffered before the reply is judged, so the length check below counts
    // them.
    Receive(reply);
    // From here the reply no longer counts as running, so a later Abandon leaves it to
    // deleteLater.
    reply_ = nullptr;
    reply->deleteLater();
    // Only the transfer time-out cancels a reply that still reports here: Abandon disconnects first.
    if (reply->error() == QNetworkReply::OperationCanceledError) {
      Finish(StallFailure());
      return;
    }
    if (reply->error() != QNetworkReply::NoError) {
      Finish(Failure(FromQt(reply->errorString())));
      return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Any status outside 200 to 299 fails: a 404 gives "The server answered 404", and a missing
    // status attribute reads as 0 and fails as well.
    if (status < 200 || status > 299) {
      Finish(Failure("The server answered " + std::to_string(status)));
      return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A body shorter or longer than the announced length fails: 5000 bytes received against 8000
    // announced gives "The transfer ended after 5000 of 8000 bytes".
    if (length.isValid() && length.toLongLong() != received_) {
      Finish(Failure("The transfer ended after " + std::to_string(received_) + " of " +
                     std::to_string(length.toLongLong()) + " bytes"));
      return;
    }
    Succeed();
  }

  FetchResult StallFailure() const {
    // Whole seconds read as seconds and anything else as milliseconds: 30000 gives "30 seconds",
    // while 1500 gives "1500 milliseconds".
    const std::string time = stallMs_ % 1000 == 0 ? std::to_string(stallMs_ / 1000) + " seconds"
                                                  : std::to_string(stallMs_) + " milliseconds";
    return Failure("No data received for " + time, true);
  }

  // Stops the running read without a completion of its own.
  void Abandon() {
    // A queued local read finds the flag cleared and returns without reading.
    localPending_ = false;
    if (QNetworkReply* reply = reply_) {
      reply_ = nullptr;
      // Disconnecting before abort keeps the aborted reply's finished signal from reaching
      // Finished and delivering a completion.
      reply->disconnect();
      reply->abort();
      reply->deleteLater();
    }
  }

  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> reply_;
  int stallMs_;
  bool localPending_ = false;
  TargetFile target_;
  // The bytes stored so far and the expected length (0 while unknown), both reset by Start.
  int64_t received_ = 0;
  int64_t total_ = 0;
  std::function<void(const FetchProgress&)> progress_;
  std::function<void(const FetchResult&)> complete_;
};

}  // namespace

std::unique_ptr<FileFetch> MakeNetworkFileFetch(int stallMilliseconds) {
  return std::make_unique<NetworkFileFetch>(stallMilliseconds);
}

}  // namespace vantorra::platform
