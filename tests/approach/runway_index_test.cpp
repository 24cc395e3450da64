/*
 * Tests the grid index that files runways by rounded latitude and longitude. Build feeds a whole
 * file's text through BuildRunwayIndex and checks that the load position ends as "Finished" before
 * it returns the counts and the index. The tests then read cells back through Cell, Count and
 * RunwayTotal, and record progress reports that ProgressBarFor turns into bars.
 */
#include "approach/runway_index.h"

#include <gtest/gtest.h>

#include <cmath>

#include "approach/runway_loader.h"
#include "runway_fixture.h"

namespace vantorra::approach {
namespace {

using testsupport::RunwayAt;
using testsupport::RunwayLine;

TEST(CellKeys, RoundHalvesToEvenAndFileLongitude180AtMinus180) {
  struct Case {
    double latitude, longitude;
    Integer lat, lon;
  };
  // Rounding is half to even, so 44.5 gives 44 and 45.5 gives 46, and -0.5 gives 0 in both keys. A
  // longitude that rounds to 180, as 179.6 and 179.5 do, is filed under -180, while 179.4 stays at
  // 179.
  const Case cases[] = {{44.5, 0, 44, 0},       {45.5, 0, 46, 0},        {-0.5, -0.5, 0, 0},
                        {0, 179.6, 0, -180},    {0, 179.5, 0, 180 - 360}, {0, 179.4, 0, 179},
                        {0, -179.7, 0, -180},   {0, -180.4, 0, -180},    {89.9, 10.49, 90, 10}};
  for (const Case& c : cases) {
    const auto keys = CellKeys(c.latitude, c.longitude);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->lat, c.lat) << c.latitude;
    EXPECT_EQ(keys->lon, c.lon) << c.longitude;
  }
  // A NaN latitude, or a longitude far outside the globe, gives no keys at all.
  EXPECT_FALSE(CellKeys(NAN, 0));
  EXPECT_FALSE(CellKeys(0, 40000));
}

class RecordingProgress : public LoadProgress {
 public:
  void SetLoadingCaption(const std::string& caption) override { captions.push_back(caption); }
  void UpdateProgress(double fraction) override { fractions.push_back(fraction); }
  std::vector<std::string> captions;
  std::vector<double> fractions;
};

RunwayLoad Build(const std::string& text, LoadProgress* progress = nullptr) {
  RunwayLoad load;
  LoadPosition at;
  BuildRunwayIndex(text, load, progress, at);
  EXPECT_EQ(at.Status(), "Finished");
  return load;
}

TEST(BuildRunwayIndex, KeepsACellInFileOrder) {
  std::string text;
  // All twelve positions round to the cell (44, -89), and the one-digit designators come back
  // padded as "01" to "09".
  for (int i = 0; i < 12; ++i) text += RunwayAt(std::to_string(i + 1), 44.1 + i * 0.01, -89.1) + "\r\n";
  const RunwayLoad load = Build(text);
  EXPECT_EQ(load.accepted, 12);
  const RunwayCell* cell = load.index->Cell(44, -89);
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ((*cell)[static_cast<size_t>(i)].Name, i < 9 ? "0" + std::to_string(i + 1) : std::to_string(i + 1));
}

TEST(BuildRunwayIndex, FilesRunwaysUnderTheirCellsAcrossReturnsToAnEarlierCell) {
  const std::string text = RunwayAt("01", 0.2, 0.3) + "\r\n" + RunwayAt("02", 45.5, 10) + "\r\n" +
                           RunwayAt("03", 0.1, -0.4) + "\r\n" + RunwayAt("04", 44.5, 10) + "\r\n";
  const RunwayLoad load = Build(text);
  EXPECT_EQ(load.index->Count(), 3u);  // latitude keys 0, 44, 46
  ASSERT_NE(load.index->Cell(0, 0), nullptr);
  // Lines one and three both round to (0, 0), so that cell gets two runways even though another
  // cell was filled between them.
  EXPECT_EQ(load.index->Cell(0, 0)->size(), 2u);  // the first line's cell (0, 0) is made and used
  EXPECT_EQ(load.index->Cell(46, 10)->front().Name, "02");
  EXPECT_EQ(load.index->Cell(44, 10)->front().Name, "04");
  EXPECT_EQ(load.index->RunwayTotal(), 4);
}

TEST(BuildRunwayIndex, SkipsShortLinesSilentlyAndCountsBadNumbers) {
  std::string twenty = RunwayLine();
  twenty.erase(twenty.rfind('|'));
  const std::string text = RunwayLine() + "\r\n" + twenty + "\r\n" + RunwayLine({{6, "ft"}}) + "\r\n" +
                           RunwayLine({{1, "0900"}}) + "\r\n" + RunwayLine({{0, "27R"}}) + "\r\n";
  const RunwayLoad load = Build(text);
  EXPECT_EQ(load.accepted, 2);
  EXPECT_EQ(load.rejected.count, 1);
  EXPECT_EQ(load.rejected.firstLine, 3);  // numbered from 1
  EXPECT_EQ(load.index->Cell(44, -89)->back().Name, "27R");
}

TEST(BuildRunwayIndex, ReadsLineFeedOnlyAndEmptyFiles) {
  EXPECT_EQ(Build(RunwayLine() + "\n" + RunwayLine({{0, "27"}}) + "\n").accepted, 2);
  const RunwayLoad empty = Build("");
  EXPECT_EQ(empty.accepted, 0);
  EXPECT_EQ(empty.index->Count(), 0u);
}

TEST(BuildRunwayIndex, ReportsProgressEvery1024Lines) {
  std::string text;
  for (int i = 0; i < 2049; ++i) text += RunwayLine() + "\r\n";  // 2050 lines with the empty last one
  RecordingProgress progress;
  Build(text, &progress);
  EXPECT_EQ(progress.fractions, (std::vector<double>{0.0, 1024.0 / 2049, 2048.0 / 2049}));
}

TEST(ProgressBar, WidthAndCaption) {
  const auto bar = ProgressBarFor(0.379);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->widthTwips, 1137);
  // 0.379 gives "37%", so the percentage is cut down rather than rounded.
  EXPECT_EQ(bar->caption, "37%");
  EXPECT_EQ(ProgressBarFor(1.0)->caption, "100%");
  EXPECT_EQ(ProgressBarFor(0.0)->caption, "0%");
  // A file of one line reports 0 of 0.
  EXPECT_FALSE(ProgressBarFor(std::nan("")));
  RecordingProgress progress;
  // With a single line the one report is 0 over 0, a NaN, and no bar is made for it.
  Build(RunwayLine(), &progress);
  ASSERT_EQ(progress.fractions.size(), 1u);
  EXPECT_FALSE(ProgressBarFor(progress.fractions[0]));
}

}  // namespace
}  // namespace vantorra::approach
