// The addresses the program opens on its web service, with the service pointed at the stand-in's
// as scripts/run.sh points it: each is answered by a page of the stand-in, none by "Not Found".
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>
#include <string>

#include "app/tips_page.h"
#include "app_fixture.h"
#include "platform/http_client.h"
#include "support/environment_value.h"
#include "web_service.h"

using namespace vantorra;

namespace {

class StandInPages : public testsupport::AppTest {
 protected:
  StandInPages() {
    ConnectHandlersOnly();
    app::ConnectTipHandlers();
  }

  // The answer to a GET of the address, through the program's own HTTP client.
  static platform::HttpAnswer Get(const std::string& address) {
    platform::QtHttpClient client;
    platform::HttpAnswer answer;
    bool done = false;
    client.Send({"GET", address, {}, {}}, [&](const platform::HttpAnswer& got) {
      answer = got;
      done = true;
    });
    // The client's own time-out ends a wait for an answer that never comes; the deadline only
    // keeps a client that never reports from hanging the run.
    const QDeadlineTimer deadline(120000);
    while (!done && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return answer;
  }
};

TEST_F(StandInPages, AnswerEveryAddressTheProgramOpensOnItsWebService) {
  sim::WebService web;
  std::string error;
  ASSERT_TRUE(web.Start(0, folder.Path("maps"), error)) << error;
  const std::string service = "http://127.0.0.1:" + std::to_string(web.Port()) + "/";
  testsupport::EnvironmentValue address("VANTORRA_WEB_URL", service);
  const struct {
    const char* opener;
    std::function<void()> click;
    const char* title;  // of the stand-in's page
  } cases[] = {
      {"Discuss, on the Info page", [&] { f().cmdCheckLists(7).Click(); }, "<title>Forum</title>"},
      {"the web site link, on the Credits page", [&] { f().HyperLink.Click(); }, "<title>Web site</title>"},
      {"View all Flight Maps", [&] { f().cmdViewFlightRoute(1).Click(); }, "<title>Your maps</title>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opener);
    capture.shell.opened.clear();
    c.click();
    ASSERT_EQ(capture.shell.opened.size(), 1u);
    const std::string& opened = capture.shell.opened[0];
    ASSERT_EQ(opened.substr(0, service.size()), service);
    const platform::HttpAnswer answer = Get(opened);
    ASSERT_TRUE(answer.answered) << opened << ": " << answer.errorDescription;
    EXPECT_EQ(answer.status, 200) << opened << "\n" << answer.text;
    EXPECT_NE(answer.text.find(c.title), std::string::npos) << opened << "\n" << answer.text;
  }
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

}  // namespace
