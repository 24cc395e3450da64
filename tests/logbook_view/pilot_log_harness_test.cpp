// The harness's pilot-log window run as a reviewer runs it: a generated log, a print to PDF and
// the dump of what the window shows.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "logbook/pilot_log_page.h"
#include "support/flight_log_lines.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

TEST(PilotLogHarness, DumpsTheLastPageAndPrintsOnePdfPage) {
  testsupport::TempFolder folder("vantorra-pilotlog-harness");
  std::vector<testsupport::FlightLogLine> lines;
  for (int i = 1; i <= 120; ++i) lines.push_back(testsupport::LoggedFlight(i, i % 4 ? "Cessna 172" : "Beech Baron"));
  const std::string dat = folder.Write("Joe.dat", testsupport::FlightLogFile(lines));
  const std::string pdf = folder.Path("print.pdf");

  QProcess harness;
  harness.start(VANTORRA_HARNESS_BINARY, {"--window", "pilotlog", "--dat", QString::fromStdString(dat), "--pilot",
                                          "Joe Bloggs", "--print-pdf", QString::fromStdString(pdf), "--dump"});
  ASSERT_TRUE(harness.waitForFinished(180000));  // a busy machine starts a program slowly
  ASSERT_EQ(harness.exitCode(), 0) << harness.readAllStandardError().toStdString();
  const QJsonObject dump = QJsonDocument::fromJson(harness.readAllStandardOutput()).object();

  // The same page built in this process from the same file.
  logbook::FlightLog log;
  form::ListControl aircraft("cmdAC");
  std::string filter;
  logbook::LoadFlightLog(log, dat, aircraft, filter, "");
  EXPECT_EQ(dump["lblPage"].toString(), "Page 3 of 3");
  EXPECT_EQ(dump["lblTitle"].toString(), "Pilot Log: Joe Bloggs");
  EXPECT_EQ(dump["txtData"].toString().toStdString(), logbook::PilotLogPageText(log, 3, 3));
  EXPECT_EQ(dump["cmdAC.Items"].toArray(), (QJsonArray{"- ALL -", "Beech Baron", "Cessna 172"}));
  EXPECT_EQ(dump["cmdAC.Text"].toString(), "- ALL -");
  EXPECT_TRUE(dump["cmdPrevVol.Visible"].toBool() && dump["cmdPrevVol.Enabled"].toBool());
  EXPECT_FALSE(dump["cmdNextVol.Enabled"].toBool());
  EXPECT_TRUE(dump["cmdPrint.Visible"].toBool());
  EXPECT_EQ(dump["messages"].toArray(), QJsonArray{"Print Pilot Log to default printer now?"});

  const std::string bytes = folder.Read("print.pdf");
  EXPECT_EQ(bytes.substr(0, 4), "%PDF");
  int pages = 0;
  for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
    if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  EXPECT_EQ(pages, 1);
}

}  // namespace
}  // namespace vantorra
