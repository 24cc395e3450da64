// The career analyzer's drawing worked out without a window: scale, places, labels and values.
#include "logbook/graph_layout.h"

#include <gtest/gtest.h>

#include "logbook/graph_parameters.h"

namespace vantorra::logbook {
namespace {

// A record whose every field is "0" but the date and the fields given.
FlightLogRecord Record(const std::vector<std::pair<int, std::string>>& fields, const std::string& date = "0503141230") {
  FlightLogRecord record;
  for (int c = 0; c < kFlightLogColumns; ++c) {
    // Column 0 starts as the date, but a pair naming column 0 still replaces it, because the scan
    // over fields runs after the default is chosen.
    std::string text = c == 0 ? date : "0";
    // When a column is named twice, the later pair wins, since every match overwrites text.
    for (const auto& [column, value] : fields)
      if (column == c) text = value;
    record.Append(text);
  }
  return record;
}

// One record per value, each holding its value in the given column; FlightValues is filled with
// one zero per record, so the log holds as many flight values as records.
FlightLog LogOf(int column, const std::vector<std::string>& values) {
  FlightLog log;
  for (const auto& value : values) log.FlightLogRecords.push_back(Record({{column, value}}));
  log.FlightValues.assign(values.size(), 0);
  return log;
}

// The window keeps the newest flights: with n = 3 it is 3 places starting at flight 1, and when n
// exceeds kGraphPlaces it starts at n - kGraphPlaces + 1 so that it still ends on flight n.
GraphInput Input(const char* parameter, int n) {
  GraphInput input;
  input.parameter = FindGraphParameter(parameter);
  input.windowSize = n < kGraphPlaces ? n : kGraphPlaces;
  input.windowStart = n - input.windowSize + 1;
  return input;
}

GraphLayout Draw(const char* parameter, int column, const std::vector<std::string>& values) {
  return ComputeGraph(LogOf(column, values), Input(parameter, static_cast<int>(values.size())));
}

TEST(GraphParameters, SeventyThreeNamedOnceEachWithTheirDirectionLabels) {
  const auto& parameters = GraphParameters();
  // Each name must find its own entry: with a duplicate name, the lookup would return the first
  // entry's address for the second, and the check would fail.
  ASSERT_EQ(parameters.size(), 73u);
  std::vector<std::string> withLabels;
  for (const auto& parameter : parameters) {
    EXPECT_EQ(FindGraphParameter(parameter.name), &parameter) << parameter.name;
    if (parameter.directionLabels) withLabels.push_back(parameter.name);
  }
  // Exactly these four parameters carry direction labels, listed in table order.
  EXPECT_EQ(withLabels, (std::vector<std::string>{"Landing bank angle (degrees)",
                                                  "Landing NAV1 localizer needle deflection (degrees)",
                                                  "Landing rudder pedals (%)", "Landing turn coordinator ball (%)"}));
  EXPECT_EQ(FindGraphParameter("Landing Score")->column, 93);
  EXPECT_EQ(FindGraphParameter("Poor aileron use - taxi in wind")->secondColumn, 73);
}

// top, middle and bottom are the expected scale captions, and axis is expected both for the zero
// line and for hasNegative, so the line shows exactly when some value is below zero.
struct ScaleCase {
  const char* parameter;
  int column;
  std::vector<std::string> values;
  const char *top, *middle, *bottom;
  bool axis;
};

class GraphScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(GraphScale, LabelsAndZeroLine) {
  const ScaleCase& c = GetParam();
  const GraphLayout layout = Draw(c.parameter, c.column, c.values);
  EXPECT_EQ(layout.top, c.top);
  EXPECT_EQ(layout.middle, c.middle);
  EXPECT_EQ(layout.bottom, c.bottom);
  EXPECT_EQ(layout.axisVisible, c.axis);
  EXPECT_EQ(layout.hasNegative, c.axis);
}

// With no values below zero the scale runs from the largest value to 0, with half of it in the
// middle (87.4 gives 43.7). Any negative value makes the scale symmetric about 0, sized by the
// largest absolute value: {300, 500, -100} gives 500 and -500, and {-10, -2} gives 10 and -10.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphScale,
    ::testing::Values(ScaleCase{"Landing Score", 93, {"0", "0", "0"}, "1", "0.5", "0", false},
                      ScaleCase{"Landing bank angle (degrees)", 3, {"2", "5", "3"}, "5", "0", "-5", true},
                      ScaleCase{"Landing Score", 93, {"300", "500", "-100"}, "500", "0", "-500", true},
                      ScaleCase{"Landing Score", 93, {"-10", "-2"}, "10", "0", "-10", true},
                      // The largest value is kept in single precision: 87.45 is a little below.
                      ScaleCase{"Landing Score", 93, {"87.45", "10"}, "87.4", "43.7", "0", false},
                      ScaleCase{"Landing Score", 93, {"2.25", "1"}, "2.2", "1.1", "0", false},
                      ScaleCase{"Landing Score", 93, {"12.46", "-1"}, "12.5", "0", "-12.5", true},
                      ScaleCase{"Landing Score", 93, {"50", "100", "-999999"}, "999999", "0", "-999999", true}));

// Two flights put the line's first and last points on the box's ends, 44 and 784; markers sit
// further in, at 54 and 775, and use a pen of 18 against the line's 2.
TEST(GraphPlaces, TwoFlightsSpanTheBox) {
  const GraphLayout line = Draw("Landing Score", 93, {"0", "80"});
  ASSERT_EQ(line.strokes.size(), 2u);
  EXPECT_EQ(line.strokes[0].x, 44);
  EXPECT_EQ(line.strokes[1].x, 784);
  EXPECT_EQ(line.strokes[0].y, 504);  // zero, level with the bottom tick
  EXPECT_EQ(line.strokes[1].y, 33);   // the maximum, one below the top
  EXPECT_EQ(line.penWidth, 2);
  EXPECT_EQ(line.tickX[0], 44);
  EXPECT_EQ(line.tickX[1], 784);
  EXPECT_EQ(line.dates[0].left, 25);

  const GraphLayout markers = Draw("Stalled", 28, {"1", "3"});
  ASSERT_EQ(markers.strokes.size(), 2u);
  EXPECT_EQ(markers.strokes[0].x, 54);
  EXPECT_EQ(markers.strokes[1].x, 775);
  EXPECT_EQ(markers.strokes[0].y, 460);
  EXPECT_EQ(markers.penWidth, 18);
  EXPECT_EQ(markers.dates[1].left, 775 - 14);
}

// Twenty-five values are still drawn with the same end places, because only the window's flights
// are laid out.
TEST(GraphPlaces, TwentyFlightsRunFromFortyFourToSevenEightyFour) {
  const GraphLayout layout = Draw("Landing Score", 93, std::vector<std::string>(25, "5"));
  EXPECT_EQ(layout.tickX.front(), 44);
  EXPECT_EQ(layout.tickX.back(), 784);
  const GraphLayout markers = Draw("Stalled", 28, std::vector<std::string>(20, "1"));
  EXPECT_EQ(markers.tickX.front(), 54);
  EXPECT_EQ(markers.tickX.back(), 775);
}

// Between -10 and 10 the zero value lands at y 267, mid-box, and the zero line runs across from 40
// to 785.
TEST(GraphPlaces, ZeroWithNegativeValuesSitsOneAboveTheZeroLine) {
  const GraphLayout layout = Draw("Landing Score", 93, {"0", "-10", "10"});
  EXPECT_EQ(layout.strokes[0].y, 267);
  EXPECT_EQ(layout.axisFrom, 40);
  EXPECT_EQ(layout.axisTo, 785);
}

// A marker graph draws only values above zero, so 0 and -1 get no stroke; it shows no scale, no
// zero line, no middle tick and no value labels.
TEST(GraphPlaces, MarkersOnlyAboveZeroAndNoScaleOrValues) {
  const GraphLayout layout = Draw("Stalled", 28, {"0", "1", "3", "-1"});
  ASSERT_EQ(layout.strokes.size(), 2u);
  EXPECT_EQ(layout.top, "");
  EXPECT_EQ(layout.middle, "");
  EXPECT_EQ(layout.bottom, "");
  EXPECT_FALSE(layout.axisVisible);
  EXPECT_FALSE(layout.middleTickVisible);
  for (const auto& label : layout.valueLabels) EXPECT_FALSE(label.visible);
}

TEST(GraphPlaces, ValueLabels) {
  // Flights 1..5: a peak low in the box, a peak at its top, and a last point.
  const GraphLayout layout = Draw("Landing Score", 93, {"0", "50", "10", "100", "20"});
  const auto& labels = layout.valueLabels;
  // The label's index, &label - labels.data(), must be below 5: only the five flights' places
  // carry visible labels.
  for (const auto& label : labels) EXPECT_EQ(label.visible, &label - labels.data() < 5);
  EXPECT_EQ(labels[0].caption, "0");
  EXPECT_EQ(labels[0].top, 490);  // y 503 is too low for a label: kept inside the box
  // The labels are placed from one above each stroke's y.
  const int x2 = layout.tickX[1], y2 = layout.strokes[1].y - 1;
  EXPECT_EQ(labels[1].left, x2 - 5);  // a peak: above its point
  EXPECT_EQ(labels[1].top, y2 - 12);
  const int x4 = layout.tickX[3], y4 = layout.strokes[3].y - 1;
  EXPECT_LE(y4, 60);
  EXPECT_EQ(labels[3].left, x4 + 12);  // a peak near the top: beside its point
  EXPECT_EQ(labels[3].top, y4);
  const int x5 = layout.tickX[4], y5 = layout.strokes[4].y - 1;
  EXPECT_EQ(labels[4].left, x5 - 25);  // the last place
  EXPECT_EQ(labels[4].top, y5);
  // Flight 3 is a low between two higher values, and its label sits 6 to the right of its place.
  EXPECT_EQ(labels[2].left, layout.tickX[2] + 6);
}

// With showValues off, every label is hidden, even when there are enough flights to draw.
TEST(GraphPlaces, HiddenValuesWhenShowValuesIsOff) {
  GraphInput input = Input("Landing Score", 3);
  input.showValues = false;
  const GraphLayout layout = ComputeGraph(LogOf(93, {"1", "2", "3"}), input);
  for (const auto& label : layout.valueLabels) EXPECT_FALSE(label.visible);
}

TEST(GraphValues, SourcesOfTheValues) {
  FlightLog log;
  log.FlightLogRecords.push_back(Record({{70, "1"}, {71, "2"}, {93, "12abc"}, {3, "-12.5"}}));
  log.FlightLogRecords.push_back(Record({{70, "0"}, {71, "0"}, {93, ""}, {3, "4"}}));
  log.FlightValues.assign(2, 0);
  const auto values = [&](const char* name) { return ComputeGraph(log, Input(name, 2)).values; };
  // This parameter adds two columns of the record: 1 in column 70 and 2 in column 71 give 3.
  EXPECT_EQ(values("Poor elevator use - taxi in wind"), (std::vector<double>{3, 0}));
  // The score reads the leading number of "12abc" as 12, and an empty field as 0.
  EXPECT_EQ(values("Landing Score"), (std::vector<double>{12, 0}));
  EXPECT_EQ(values("Landing bank angle (degrees)"), (std::vector<double>{-12.5, 4}));
}

// The scores are read with a point whatever the separator, so 87.45 keeps its value; only the
// captions use the comma.
TEST(GraphValues, ScoresReadWithAPointUnderACommaSeparator) {
  GraphInput input = Input("Landing Score", 2);
  input.decimalSeparator = ",";
  const GraphLayout layout = ComputeGraph(LogOf(93, {"87.45", "10"}), input);
  EXPECT_EQ(layout.values[0], 87.45);
  EXPECT_EQ(layout.top, "87,4");
  EXPECT_EQ(layout.valueLabels[0].caption, "87,45");
}

// With 0 or 1 flights the layout is marked tooFew and carries neither strokes nor values.
TEST(GraphValues, FewerThanTwoFlightsDrawNothing) {
  for (int n : {0, 1}) {
    const GraphLayout layout = Draw("Landing Score", 93, std::vector<std::string>(static_cast<size_t>(n), "5"));
    EXPECT_TRUE(layout.tooFew);
    EXPECT_TRUE(layout.strokes.empty());
    EXPECT_TRUE(layout.values.empty());
  }
}

TEST(GraphValues, DateLabel) {
  // The date text holds day, month, year, hour and minute in pairs of digits: "0503141230" gives
  // day 05, month 03 as Mar, and 12:30 after a carriage return, with the year left out. A text cut
  // short leaves the missing parts empty.
  EXPECT_EQ(GraphDateLabel("0503141230"), "05 Mar\r12:30");
  EXPECT_EQ(GraphDateLabel("05"), "05 \r:");
}

}  // namespace
}  // namespace vantorra::logbook
