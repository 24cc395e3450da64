#include "evaluation/log_book_store.h"

#include <gtest/gtest.h>

#include "support/fault_capture.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

const std::string kNewBook =
    "<html><head>\r\n  <title>Aviandra Pilot's Log Book</title>\r\n  <style>body { font-family: Arial; }</style>\r\n"
    "</head>\r\n<body>\r\nENTRY\r\n</body></html>";
const std::string kSep = "<br><br><hr><br>\r\n\r\n";

struct BookCase {
  const char* name;
  std::string book;
  std::string expected;
};

TEST(LogBookStore, HtmlBookForms) {
  const BookCase cases[] = {
      {"new", "", kNewBook},
      {"blank", "   ", kNewBook},
      {"one closing tag: the exact bytes of the extended form", "<body>A</body></html>",
       "<body>A" + kSep + "ENTRY</body></html>"},
      {"two: only before the last", "<body>A</body></html>B</body></html>",
       "<body>A</body></html>B" + kSep + "ENTRY</body></html>"},
      {"capitals", "<BODY>A</BODY></HTML>\r\n", "<BODY>A" + kSep + "ENTRY</BODY></HTML>\r\n"},
      {"no closing tag", "<body>A", "<body>A" + kSep + "ENTRY</body></html>"},
      {"Windows-1252 byte kept", "Caf\xE9</body></html>", "Caf\xE9" + kSep + "ENTRY</body></html>"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtendHtmlLogBook(c.book, "ENTRY"), c.expected) << c.name;
}

TEST(LogBookStore, FlightLogForms) {
  const BookCase cases[] = {
      {"new: header once", "", "H\r\nL\r\n"},
      {"blank", "  ", "H\r\nL\r\n"},
      {"one line", "H\r\nA\r\n", "H\r\nA\r\nL\r\n"},
      {"last line without its end", "H\r\nA", "H\r\nA\r\nL\r\n"},
      {"LF ends kept", "H\nA\n", "H\nA\nL\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtendFlightLog(c.book, "H", "L"), c.expected) << c.name;
}

TEST(LogBookStore, StoresBothBooksTwice) {
  testsupport::TempFolder folder;
  const LogBookFiles files{folder.Path("Pilot.htm"), folder.Path("Pilot.dat")};
  StoreLogBooks(files, "ONE", "0101261200\tL1", "H");
  StoreLogBooks(files, "TWO", "0101261201\tL2", "H");
  EXPECT_EQ(folder.Read("Pilot.dat"), "H\r\n0101261200\tL1\r\n0101261201\tL2\r\n");
  const std::string book = folder.Read("Pilot.htm");
  EXPECT_NE(book.find("ONE\r\n" + kSep + "TWO</body></html>"), std::string::npos) << book;
}

TEST(LogBookStore, UnwritableBookIsReportedAndLeftWhole) {
  testsupport::TempFolder folder;
  // A folder where the HTML book should be, and a file where the flight log's folder should be:
  // neither can be replaced, whoever runs the test.
  folder.MakeFolder("Pilot.htm");
  folder.Write("Pilot.htm/keep", "x");
  folder.Write("plain", "old");
  testsupport::FaultCapture capture;
  StoreLogBooks({folder.Path("Pilot.htm"), folder.Path("plain/Pilot.dat")}, "E", "L", "H");
  ASSERT_EQ(capture.dialogs.shown.size(), 2u) << "both books reported, the session goes on";
  EXPECT_NE(capture.dialogs.shown[0].text.find("Location: EndFlight"), std::string::npos);
  EXPECT_EQ(capture.terminator.ended, 0);
  EXPECT_EQ(folder.Read("Pilot.htm/keep"), "x");
  EXPECT_EQ(folder.Read("plain"), "old");
}

}  // namespace
}  // namespace vantorra
