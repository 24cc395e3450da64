/*
 * Tests RemoveMarkup and ApplyMarkup on report text marked with upper-case bracket tags. The plain
 * form drops the tags, and the HTML form turns lists, headers, scores and statistics into markup.
 * MarkupValues supplies the version, simulator, visibility, wind and picture. Each test starts and
 * ends with ResetProgramState, and one test changes the global DecimalSeparator.
 */
#include "evaluation/report_markup.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "support/program_state.h"

namespace vantorra {
namespace {

MarkupValues FsxValues(std::string picture = "") {
  // In order: version, simulator, visibility 10, wind 5, picture.
  return {"Vantorra PRO 2015 (Jun 26 2015)", "FSX", 10, 5, std::move(picture)};
}

class ReportMarkup : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetProgramState(); }
  void TearDown() override { testsupport::ResetProgramState(); }
};

TEST_F(ReportMarkup, WorkedListExampleByteForByte) {
  const std::string list = "Landing included the following problems:[LIST]\r\n* Wings were level.\r\n[/LIST]\r\n";
  // Plain text drops [LIST] and [/LIST]. In HTML each asterisk becomes <li>, each CRLF gains <br>,
  // and the list tags become <ul> and </ul>.
  EXPECT_EQ(RemoveMarkup(list), "Landing included the following problems:\r\n* Wings were level.\r\n\r\n");
  EXPECT_EQ(ApplyMarkup(list, FsxValues()),
            "Landing included the following problems:<ul><li> Wings were level.<br>\r\n</ul><br>\r\n");
}

TEST_F(ReportMarkup, WorkedStatisticsLineByteForByte) {
  const std::string stats = "[STATS][VERSION][SIM_VERSION][VISIBILITY][WINDSPEED][/STATS]\r\n";
  // The visibility is written with two decimals, "10.00"; the picture becomes the table's first
  // cell.
  EXPECT_EQ(ApplyMarkup(stats, FsxValues("Images/me.jpg")),
            "<table border=0><tr><td align=center width=90><img src='Images/me.jpg'></td><td>"
            "Vantorra PRO 2015 (Jun 26 2015)<br>Using: FSX<br>Visibility: 10.00 Miles &nbsp;&nbsp;&nbsp;&nbsp;"
            "Wind: 5 Knots<br></td></tr></table><br>\r\n");
  // The whole statistics block vanishes from plain text, leaving only the CRLF after it.
  EXPECT_EQ(RemoveMarkup(stats), "\r\n");
}

struct MarkupCase {
  const char* name;
  std::string text;
  std::string picture;
  std::string plain;
  std::string html;
};

TEST_F(ReportMarkup, Renderings) {
  const MarkupCase cases[] = {
      {"empty", "", "", "", ""},
      {"no tags", "* a\r\nb", "", "* a\r\nb", "<li> a<br>\r\nb"},
      {"lower-case tags are text", "[header]x[/header]", "", "[header]x[/header]", "[header]x[/header]"},
      {"[LIST] at the end stays", "Problems:[LIST]", "", "Problems:", "Problems:[LIST]"},
      {"[LIST] before a blank stays", "P:[LIST] \r\n", "", "P: \r\n", "P:[LIST] <br>\r\n"},
      {"blank picture: no table", "[STATS]x[/STATS]", "   ", "x", "x"},
      {"heading and score", "[HEADER]h[/HEADER][SCORE]s[/SCORE]", "", "hs",
       "<font size='5'><b>h</b></font><b>s</b>"},
      {"asterisk in a name", "[HEADER]A*B[/HEADER]", "", "A*B", "<font size='5'><b>A<li>B</b></font>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RemoveMarkup(c.text), c.plain) << c.name;
    EXPECT_EQ(ApplyMarkup(c.text, FsxValues(c.picture)), c.html) << c.name;
  }
}

TEST_F(ReportMarkup, OutsideTextIsEscapedInHtmlAndRestoredInPlainText) {
  // MarkupText guards outside text, so ApplyMarkup shows it escaped while RemoveMarkup gives back
  // the original characters.
  const std::string header = "[HEADER]" + MarkupText("A&B <x> \"q\" 'y'") + "[/HEADER]";
  EXPECT_EQ(ApplyMarkup(header, FsxValues()),
            "<font size='5'><b>A&amp;B &lt;x&gt; &quot;q&quot; &#39;y&#39;</b></font>");
  EXPECT_EQ(RemoveMarkup(header), "A&B <x> \"q\" 'y'");
  // An entity typed by the pilot comes back as typed, not as its character.
  EXPECT_EQ(RemoveMarkup(MarkupText("&lt;")), "&lt;");
}

TEST_F(ReportMarkup, PicturePathIsEscapedInsideItsAttribute) {
  // The path is escaped inside its quoted attribute, and an empty block leaves the second cell
  // empty.
  EXPECT_EQ(ApplyMarkup("[STATS][/STATS]", FsxValues("a'><script>")),
            "<table border=0><tr><td align=center width=90><img src='a&#39;&gt;&lt;script&gt;'></td><td>"
            "</td></tr></table>");
}

TEST_F(ReportMarkup, VisibilityUsesTheUsersSeparatorAndTheValuesOfTheMoment) {
  DecimalSeparator = ",";
  MarkupValues values = FsxValues();
  values.visibility = 2.5;
  // 2.5 becomes "2,50"; the second call shows that the value is read anew on each call.
  EXPECT_EQ(ApplyMarkup("[VISIBILITY]", values), "Visibility: 2,50 Miles &nbsp;&nbsp;&nbsp;&nbsp;");
  values.visibility = 7;
  EXPECT_EQ(ApplyMarkup("[VISIBILITY]", values), "Visibility: 7,00 Miles &nbsp;&nbsp;&nbsp;&nbsp;");
}

}  // namespace
}  // namespace vantorra
