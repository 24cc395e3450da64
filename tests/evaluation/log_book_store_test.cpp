/*
 * Tests the log book store. ExtendHtmlLogBook and ExtendFlightLog are checked as pure text
 * transforms. StoreLogBooks is checked as it writes both books in turn, and again when a book
 * cannot be read or written. The failure tests set file and folder modes, drop to an ordinary user
 * through OrdinaryUser, and record boxes and terminations through FaultCapture. They then compare
 * the box texts, check that each refused book keeps its content and mode, and check that the entry
 * lands in exactly the expected not-logged file, whose name NotLoggedFile builds from a folder and
 * a book path.
 */
#include "evaluation/log_book_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "support/fault_capture.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

// The whole document that an empty or blank book becomes, with the entry standing in place of
// ENTRY; every line ends in CRLF.
const std::string kNewBook =
    "<html><head>\r\n  <title>Aviandra Pilot's Log Book</title>\r\n  <style>body { font-family: Arial; }</style>\r\n"
    "</head>\r\n<body>\r\nENTRY\r\n</body></html>";
// Goes between the existing content and each new entry; a not-logged HTML file stores kSep
// followed by the entry, so its contents can be pasted straight in before the closing tags.
const std::string kSep = "<br><br><hr><br>\r\n\r\n";

struct BookCase {
  const char* name;
  std::string book;
  std::string expected;
};

TEST(LogBookStore, HtmlBookForms) {
  // The entry goes in just before the last closing body tag, matched without regard to case, and
  // anything after that tag is kept. With "<body>A</body></html>B</body></html>" only the second
  // pair is split. A book with no closing tag gets "</body></html>" appended after the entry, and
  // bytes above 0x7F pass through unchanged.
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
  // The header "H" is written only when the book is empty or blank. A last line without an ending
  // gets CRLF first; existing LF endings stay as they are, while the new line always ends in CRLF.
  const BookCase cases[] = {
      {"new: header once", "", "H\r\nL\r\n"},
      {"blank", "  ", "H\r\nL\r\n"},
      {"one line", "H\r\nA\r\n", "H\r\nA\r\nL\r\n"},
      {"last line without its end", "H\r\nA", "H\r\nA\r\nL\r\n"},
      {"LF ends kept", "H\nA\n", "H\nA\nL\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtendFlightLog(c.book, "H", "L"), c.expected) << c.name;
}

// Two calls on the same files: the flight log gains one line per call under a single header, and
// the second HTML entry follows the first with one kSep between them.
TEST(LogBookStore, StoresBothBooksTwice) {
  testsupport::TempFolder folder;
  const LogBookFiles files{folder.Path("Pilot.htm"), folder.Path("Pilot.dat")};
  StoreLogBooks(files, "ONE", "0101261200\tL1", "H");
  StoreLogBooks(files, "TWO", "0101261201\tL2", "H");
  EXPECT_EQ(folder.Read("Pilot.dat"), "H\r\n0101261200\tL1\r\n0101261201\tL2\r\n");
  const std::string book = folder.Read("Pilot.htm");
  // A search rather than an equality test, because the rest of the document is the kNewBook frame
  // around the two entries.
  EXPECT_NE(book.find("ONE\r\n" + kSep + "TWO</body></html>"), std::string::npos) << book;
}

// The flight's end with books it cannot read or write, run as an ordinary user. Each book that
// does not take the flight stays as it was, content and mode; what it would have gained goes into
// its not-logged file, beside it or else in the program folder; one box for that book names it,
// the reason, and the file that keeps the entry or the want of one. In the texts "<S>" stands for
// the scenario folder and "<P>" for the program folder.
namespace fs = std::filesystem;

constexpr fs::perms kReadWrite = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms kFolder = fs::perms::owner_all;
// Lets the user list and enter the folder but not create files in it, so a not-logged file cannot
// be made there.
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;
const std::string kOldBook = "<body>OLD</body></html>";
const std::string kOldLog = "H\r\nOLD\r\n";
const std::string kLine = "0101261200\tL1";
// Box texts in which <K> is replaced by the path of the file that kept the entry.
const std::string kHtmlKept = "This flight was not added to the log book. Its entry is kept in\r\n\r\n<K>\r\n\r\n"
                              "to be added by hand before the log book's closing </body></html>.";
const std::string kLogKept = "This flight was not added to the flight log. Its entry is kept in\r\n\r\n<K>\r\n\r\n"
                             "to be added by hand at the end of the flight log.";

// One scenario: the modes are set before StoreLogBooks runs, and the boxes are expected in the
// order listed.
struct UnwritableCase {
  const char* what;
  fs::perms html, log, scenarios, program;  // the books' modes and their folders'
  std::vector<std::string> boxes;
  // Where each book's flight went: "book", its not-logged file in "S/" or "P/", or "" for nowhere.
  std::string htmlWent, logWent;
};

// Replaces every occurrence of mark. The search resumes after the inserted text, so a replacement
// that itself contains mark is not replaced again: Replaced("<S>a<S>", "<S>", "/t/S/") gives
// "/t/S/a/t/S/".
std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
  return text;
}

std::string Kept(const std::string& text, const std::string& file) { return Replaced(text, "<K>", file); }

// A failed read gives "Cannot read" and a failed write gives "Cannot write". When the scenario
// folder is read-only, the not-logged file moves to the program folder. When that also fails, the
// box lists both attempts and ends with "This flight is in no file."; in that last case the flight
// log has no mode bits, so its box begins with "Cannot read".
const UnwritableCase kUnwritableCases[] = {
    {"log book unreadable", fs::perms::owner_write, kReadWrite, kFolder, kFolder,
     {"Cannot read <S>Pilot.htm: Permission denied\r\n\r\n" + Kept(kHtmlKept, "<S>Pilot (not logged).htm")}, "S/", "book"},
    {"log book read-only", fs::perms::owner_read, kReadWrite, kFolder, kFolder,
     {"Cannot write <S>Pilot.htm: Permission denied\r\n\r\n" + Kept(kHtmlKept, "<S>Pilot (not logged).htm")}, "S/", "book"},
    {"flight log unreadable", kReadWrite, fs::perms::none, kFolder, kFolder,
     {"Cannot read <S>Pilot.dat: Permission denied\r\n\r\n" + Kept(kLogKept, "<S>Pilot (not logged).dat")}, "book", "S/"},
    {"flight log read-only", kReadWrite, fs::perms::owner_read, kFolder, kFolder,
     {"Cannot write <S>Pilot.dat: Permission denied\r\n\r\n" + Kept(kLogKept, "<S>Pilot (not logged).dat")}, "book", "S/"},
    {"both read-only in a folder that cannot be written: kept in the program folder", fs::perms::owner_read,
     fs::perms::owner_read, kReadOnlyFolder, kFolder,
     {"Cannot write <S>Pilot.htm: Permission denied\r\n\r\n" + Kept(kHtmlKept, "<P>Pilot (not logged).htm"),
      "Cannot write <S>Pilot.dat: Permission denied\r\n\r\n" + Kept(kLogKept, "<P>Pilot (not logged).dat")},
     "P/", "P/"},
    {"nothing can be written: the flight is in no file", fs::perms::owner_read, fs::perms::none, kReadOnlyFolder,
     kReadOnlyFolder,
     {"Cannot write <S>Pilot.htm: Permission denied\r\n\r\nThis flight was not added to the log book, and its entry "
      "could not be kept in another file either:\r\n\r\nCannot write <S>Pilot (not logged).htm: Permission denied\r\n"
      "Cannot write <P>Pilot (not logged).htm: Permission denied\r\n\r\nThis flight is in no file.",
      "Cannot read <S>Pilot.dat: Permission denied\r\n\r\nThis flight was not added to the flight log, and its entry "
      "could not be kept in another file either:\r\n\r\nCannot write <S>Pilot (not logged).dat: Permission denied\r\n"
      "Cannot write <P>Pilot (not logged).dat: Permission denied\r\n\r\nThis flight is in no file."},
     "", ""},
};

TEST(LogBookStore, ABookThatCannotTakeTheFlightStaysWholeAndItsEntryIsKeptAndNamed) {
  for (const UnwritableCase& c : kUnwritableCases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, so no file from one case shows up in another case's listing.
    testsupport::TempFolder folder;
    const std::string html = folder.Write("S/Pilot.htm", kOldBook);
    const std::string log = folder.Write("S/Pilot.dat", kOldLog);
    folder.MakeFolder("P");
    fs::permissions(html, c.html);
    fs::permissions(log, c.log);
    // Folder modes are set after the files are written, because a read-only folder would stop them
    // from being created.
    fs::permissions(folder.Path("S"), c.scenarios);
    fs::permissions(folder.Path("P"), c.program);
    testsupport::FaultCapture capture;
    {
      // The ordinary user lives only inside this block; StoreLogBooks is the only call made under
      // it.
      testsupport::OrdinaryUser user(folder.Root());
      // A superuser is not held back by modes, so none of the failures could happen. GTEST_SKIP
      // returns from the whole test, not only from this case.
      if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
      // The third member is the program folder, given with a trailing slash as the expected texts
      // assume.
      StoreLogBooks({html, log, folder.Folder() + "P/"}, "ENTRY", kLine, "H");
    }
    std::vector<std::string> boxes;
    // Every box must carry the exclamation icon; only the texts are compared, in order.
    for (const auto& box : capture.dialogs.shown) {
      EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
      boxes.push_back(box.text);
    }
    std::vector<std::string> expected;
    for (const std::string& box : c.boxes)
      expected.push_back(Replaced(Replaced(box, "<S>", folder.Folder() + "S/"), "<P>", folder.Folder() + "P/"));
    EXPECT_EQ(boxes, expected);
    // No failure here may end the program.
    EXPECT_EQ(capture.terminator.ended, 0);

    // Masking with perms::all compares only the permission bits, which shows that the refused
    // book's mode was not changed.
    EXPECT_EQ(fs::status(html).permissions() & fs::perms::all, c.html);
    EXPECT_EQ(fs::status(log).permissions() & fs::perms::all, c.log);
    // Modes are opened up again so that every book and folder can be read and listed below.
    for (const char* sub : {"S", "P"}) fs::permissions(folder.Path(sub), kFolder);
    fs::permissions(html, kReadWrite);
    fs::permissions(log, kReadWrite);
    // A book that took the flight equals the pure extension of its old text; one that did not is
    // byte-for-byte as before.
    EXPECT_EQ(folder.Read("S/Pilot.htm"), c.htmlWent == "book" ? ExtendHtmlLogBook(kOldBook, "ENTRY") : kOldBook);
    EXPECT_EQ(folder.Read("S/Pilot.dat"), c.logWent == "book" ? ExtendFlightLog(kOldLog, "H", kLine) : kOldLog);
    std::vector<std::string> files;
    for (const char* sub : {"S", "P"})
      for (const auto& entry : fs::directory_iterator(folder.Path(sub)))
        files.push_back(std::string(sub) + "/" + entry.path().filename().string());
    std::sort(files.begin(), files.end());
    std::vector<std::string> expectedFiles = {"S/Pilot.dat", "S/Pilot.htm"};
    // "S/" and "P/" end in '/', while "book" and "" do not, so only the cases that wrote a
    // not-logged file add one here.
    if (c.htmlWent.ends_with('/')) {
      expectedFiles.push_back(c.htmlWent + "Pilot (not logged).htm");
      // Holds exactly kSep and the entry, without any document frame.
      EXPECT_EQ(folder.Read(expectedFiles.back()), kSep + "ENTRY") << "what the log book would have gained";
    }
    if (c.logWent.ends_with('/')) {
      expectedFiles.push_back(c.logWent + "Pilot (not logged).dat");
      EXPECT_EQ(folder.Read(expectedFiles.back()), kLine + "\r\n") << "what the flight log would have gained";
    }
    std::sort(expectedFiles.begin(), expectedFiles.end());
    // Both listings are sorted before the comparison, so any extra or temporary file fails it.
    EXPECT_EQ(files, expectedFiles) << "no other file, no temporary one";
  }
}

// A not-logged file gathers the flights in the order they ended: pasted whole into its book, it
// makes the book as if they had been logged.
TEST(LogBookStore, TheNotLoggedFileGathersTheFlightsInTurn) {
  testsupport::TempFolder folder;
  const std::string html = folder.Write("Pilot.htm", kOldBook);
  const std::string log = folder.Write("Pilot.dat", kOldLog);
  // Only the HTML book is read-only, in a writable folder, so its entries go to the not-logged
  // file beside it while the flight log takes both flights.
  fs::permissions(html, fs::perms::owner_read);
  testsupport::FaultCapture capture;
  {
    testsupport::OrdinaryUser user(folder.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    StoreLogBooks({html, log}, "ONE", "0101261200\tL1", "H");
    StoreLogBooks({html, log}, "TWO", "0101261201\tL2", "H");
  }
  EXPECT_EQ(capture.dialogs.shown.size(), 2u) << "one box for each flight's end";
  const std::string kept = folder.Read("Pilot (not logged).htm");
  // The second flight is appended to the existing not-logged file rather than replacing it.
  EXPECT_EQ(kept, kSep + "ONE" + kSep + "TWO");
  // Pasting the whole kept text before the closing tags gives the same result as two successive
  // extensions.
  EXPECT_EQ(ExtendHtmlLogBook(ExtendHtmlLogBook(kOldBook, "ONE"), "TWO"), "<body>OLD" + kept + "</body></html>");
  EXPECT_EQ(folder.Read("Pilot.dat"), kOldLog + "0101261200\tL1\r\n0101261201\tL2\r\n");
}

// Whoever runs the test: a folder stands where the log book and its not-logged file should be.
// The flight log takes the flight, so the box does not say that the flight is in no file.
TEST(LogBookStore, ALogBookNoFileCanTakeIsSaidToBeSoWhileTheFlightLogTakesTheFlight) {
  testsupport::TempFolder folder;
  // Folders stand where files are expected, so writing fails with "Is a directory" even for a
  // superuser, and no OrdinaryUser is needed.
  folder.Write("Pilot.htm/keep", "x");
  folder.Write("Pilot (not logged).htm/keep", "y");
  testsupport::FaultCapture capture;
  // No program folder is given, so only the not-logged file beside the book is tried, and the box
  // names just that one attempt.
  StoreLogBooks({folder.Path("Pilot.htm"), folder.Path("Pilot.dat")}, "E", "L", "H");
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text,
            "Cannot write " + folder.Path("Pilot.htm") + ": Is a directory\r\n\r\nThis flight was not added to the "
            "log book, and its entry could not be kept in another file either:\r\n\r\nCannot write " +
                folder.Path("Pilot (not logged).htm") + ": Is a directory");
  EXPECT_EQ(capture.terminator.ended, 0);
  // Neither folder's contents are touched.
  EXPECT_EQ(folder.Read("Pilot.htm/keep"), "x");
  EXPECT_EQ(folder.Read("Pilot (not logged).htm/keep"), "y");
  EXPECT_EQ(folder.Read("Pilot.dat"), "H\r\nL\r\n");
}

TEST(LogBookStore, NotLoggedFileNames) {
  // " (not logged)" goes before the last extension only ("Joe.v2.dat") or at the end when there is
  // no extension; the file is placed in the given folder, which carries its own trailing slash.
  EXPECT_EQ(NotLoggedFile("/p/", "/s/Default Pilot.htm"), "/p/Default Pilot (not logged).htm");
  EXPECT_EQ(NotLoggedFile("/s/", "/s/Joe.v2.dat"), "/s/Joe.v2 (not logged).dat");
  EXPECT_EQ(NotLoggedFile("/s/", "/s/Joe"), "/s/Joe (not logged)");
}

}  // namespace
}  // namespace vantorra
