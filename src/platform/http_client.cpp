/*
 * Sends HTTP requests through one QNetworkAccessManager, made on first use, and turns each
 * finished reply into an HttpAnswer. Send counts the request in State::pending and connects
 * finished to a lambda that lowers the count, builds the answer, schedules the reply's deletion
 * and calls done. A reply with a status attribute becomes an answered HttpAnswer carrying its
 * body, and one without is mapped by Failure to an error number. The destructor disconnects and
 * aborts the running replies, so no done runs after it.
 */
#include "platform/http_client.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include "platform/installed.h"
#include "platform/qt_text.h"

namespace vantorra::platform {

struct QtHttpClient::State {
  int timeoutMs;
  // Made at the first request, owned by the application object when there is one, so that it
  // goes before the application does.
  QPointer<QNetworkAccessManager> manager;
  int pending = 0;

  QNetworkAccessManager& Manager() {
    // If the application deletes the manager first, the QPointer turns null and the next request
    // makes a new manager.
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
  }
};

namespace {

// What a reply without a status line counts as.
HttpAnswer Failure(QNetworkReply::NetworkError error, const QString& text) {
  HttpAnswer answer;
  switch (error) {
    // This case returns at once, so the time-out description gets no Qt error text appended.
    case QNetworkReply::OperationCanceledError:  // the transfer time-out aborts the reply
    case QNetworkReply::TimeoutError:
      answer.errorNumber = http_error::TimedOut;
      answer.errorDescription = "The operation timed out";
      return answer;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
      answer.errorNumber = http_error::CannotConnect;
      answer.errorDescription = "A connection with the server could not be established";
      break;
    default:
      answer.errorNumber = http_error::ConnectionLost;
      answer.errorDescription = "The connection with the server was terminated abnormally";
      break;
  }
  // For the other failures, Qt's own error text, when there is any, follows the fixed description
  // in parentheses.
  if (!text.isEmpty()) answer.errorDescription += " (" + FromQt(text) + ")";
  return answer;
}

HttpAnswer AnswerOf(QNetworkReply& reply) {
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // With no status attribute, no status line arrived and the reply counts as a failure whatever it
  // holds; with one, any status, 3xx and 5xx included, is an answer.
  if (!status.isValid()) return Failure(reply.error(), reply.errorString());
  HttpAnswer answer;
  answer.answered = true;
  answer.status = status.toInt();
  // The body's bytes go into the string unchanged, with no decoding.
  answer.text = reply.readAll().toStdString();
  return answer;
}

}  // namespace

QtHttpClient::QtHttpClient(int timeoutMilliseconds) : state_(new State{timeoutMilliseconds, nullptr}) {}

QtHttpClient::~QtHttpClient() {
  // Replies still running end without a call back.
  if (state_->manager) {
    // Disconnecting first keeps each abort's finished signal from running a done callback.
    for (QNetworkReply* reply : state_->manager->findChildren<QNetworkReply*>()) {
      reply->disconnect();
      reply->abort();
    }
    // Deleting the manager through the QPointer also removes it from the application object's
    // children.
    delete state_->manager.data();
  }
  delete state_;
}

void QtHttpClient::Send(const HttpRequest& request, std::function<void(const HttpAnswer&)> done) {
  QNetworkRequest qtRequest(QUrl(ToQt(request.url), QUrl::StrictMode));
  // The manual redirect policy hands a 3xx answer back without following it.
  qtRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // A transfer that stays idle this long is aborted as OperationCanceledError, which Failure
  // reports as TimedOut.
  qtRequest.setTransferTimeout(state_->timeoutMs);
  for (const auto& [name, value] : request.headers)
    qtRequest.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  const QByteArray body = QByteArray::fromStdString(request.body);
  QNetworkReply* reply =
      state_->Manager().sendCustomRequest(qtRequest, QByteArray::fromStdString(request.method), body);
  ++state_->pending;
  // The lambda keeps the raw State pointer, which stays valid because the destructor disconnects
  // every reply before deleting State.
  State* state = state_;
  QObject::connect(reply, &QNetworkReply::finished, reply, [state, reply, done = std::move(done)] {
    // The count is lowered before done runs, so Pending() called inside done no longer counts this
    // request.
    --state->pending;
    const HttpAnswer answer = AnswerOf(*reply);
    reply->deleteLater();
    done(answer);
  });
}

bool QtHttpClient::Pending() const { return state_->pending > 0; }

namespace {
Installed<HttpClient, QtHttpClient> installed;
}

HttpClient& CurrentHttpClient() { return installed.Current(); }
void InstallHttpClient(HttpClient* client) { installed.Install(client); }

}  // namespace vantorra::platform
