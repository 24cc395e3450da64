/*
 * Computes, without touching any control, what the career analyzer shows: one parameter's value
 * for every flight, the window's date captions and tick places, and either a scaled polyline with
 * value labels or a row of dots. ComputeGraph fills layout.values first, and only then hands the
 * layout to DrawMarkers or DrawLine, which both read those values by flight number.
 */
#include "logbook/graph_layout.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "logbook/decimal_text.h"
#include "logbook/flight_log_columns.h"

namespace vantorra::logbook {

namespace {

// A pixel position: halves go to the even neighbour; far-off values stay far off the window.
int Pixel(double position) {
  constexpr double kFarOff = 1e9;
  // Clamping before the cast keeps huge positions from overflowing int. Under the default rounding
  // mode 2.5 becomes 2 and 3.5 becomes 4.
  return static_cast<int>(std::nearbyint(std::clamp(position, -kFarOff, kFarOff)));
}

std::string_view Piece(std::string_view text, size_t from, size_t count) {
  if (from >= text.size()) return {};
  return text.substr(from, count);
}

void ResetPlaces(GraphLayout& layout, const GraphBox& box) {
  layout.tickX.fill(box.left);
  for (auto& date : layout.dates) date = {"", true, 42, 528};
  for (auto& value : layout.valueLabels) value = {"", false, 12, 156};
}

void DrawMarkers(GraphLayout& layout, const GraphInput& in) {
  const GraphBox& box = in.box;
  layout.axisVisible = false;
  layout.top = layout.middle = layout.bottom = "";
  layout.markers = true;
  layout.penWidth = 18;
  // Places spread evenly over slightly less than the box width; markers squeeze this by a further
  // 0.975 and shift 10 pixels right.
  const double step = box.width / static_cast<double>(in.windowSize - 1) * 0.998;
  const int y = box.top + box.height - 45;
  for (int i = 1; i <= in.windowSize; ++i) {
    const int flight = in.windowStart + i - 1;
    const int x = Pixel(step * (i - 1) * 0.975 + box.left + 10);
    layout.tickX[i - 1] = x;
    layout.dates[i - 1].left = x - 14;
    // Only flights whose value is above zero get a dot, all on one row 45 pixels above the box
    // floor.
    if (layout.values[flight - 1] > 0) layout.strokes.push_back({x, y});
  }
}

// Where the value label of place i goes, for the point (x, y) of flight f.
void PlaceValueLabel(GraphLabelPlace& label, const GraphLayout& layout, const GraphInput& in, int i, int flight,
                     int x, int y) {
  const GraphBox& box = in.box;
  const bool last = i == in.windowSize;
  label.left = last ? x - 25 : x + 6;
  const double v = layout.values[flight - 1];
  // A point within 15 pixels of the floor has its label held at that height. The first and last
  // labels sit level with their points. A middle point with a larger value than both neighbours
  // puts its label above itself, or to its right when it lies within 60 pixels of the window top.
  if (y > box.top + box.height - 15) {
    label.top = box.top + box.height - 15;
  } else if (i == 1 || last) {
    label.top = y;
  } else if (layout.values[flight - 2] < v && layout.values[flight] < v) {
    if (y > 60) {
      label.left = x - 5;
      label.top = y - 12;
    } else {
      label.left = x + 12;
      label.top = y;
    }
  } else {
    label.top = y;
  }
}

void DrawLine(GraphLayout& layout, const GraphInput& in, bool isSigned) {
  const GraphBox& box = in.box;
  const std::string& separator = in.decimalSeparator;
  // The largest value is kept in single precision, the smallest in double.
  float largest = static_cast<float>(layout.values.front());
  double smallest = layout.values.front();
  for (const double v : layout.values) {
    if (v > largest) largest = static_cast<float>(v);
    if (v < smallest) smallest = v;
  }
  // For a signed parameter the scale is symmetric: values 2, 5 and -1 give a smallest of -5, so
  // zero sits mid-box and the scale reads 5, 0 and -5.
  if (isSigned && -smallest < largest) smallest = -static_cast<double>(largest);
  // A negative value larger in size than the largest sets the scale: 2, 5 and -8 give 8 at the top
  // and -8 at the bottom.
  if (-smallest > largest) largest = static_cast<float>(-smallest);
  const double max = largest;

  const double rounded = RoundHalfEven(max, 1);
  layout.top = max == 0 ? "1" : DecimalText(rounded, separator);
  layout.hasNegative = smallest < 0;
  double usable;
  if (layout.hasNegative) {
    layout.middle = "0";
    layout.bottom = DecimalText(-rounded, separator);
    usable = box.height / 2.0 - 2;
  } else {
    layout.middle = max == 0 ? DecimalText(0.5, separator) : DecimalText(rounded / 2, separator);
    layout.bottom = "0";
    usable = box.height - 2;
  }
  layout.axisVisible = layout.hasNegative;

  layout.penWidth = 2;
  const double step = box.width / static_cast<double>(in.windowSize - 1) * 0.998;
  for (int i = 1; i <= in.windowSize; ++i) {
    const int flight = in.windowStart + i - 1;
    const double v = layout.values[flight - 1];
    const int x = Pixel(box.left + step * (i - 1));
    // A value equal to max lands at box.top and 0 at box.top + usable; with negatives, -max lands
    // at box.top + 2·usable. When every value is zero the line lies at box.top + usable.
    const int y = max != 0 ? Pixel(box.top + usable - usable * v / max) : Pixel(box.top + usable);
    layout.tickX[i - 1] = x;
    layout.dates[i - 1].left = x - 19;
    if (in.showValues) {
      GraphLabelPlace& label = layout.valueLabels[i - 1];
      label.visible = true;
      label.caption = DecimalText(v, separator);
      PlaceValueLabel(label, layout, in, i, flight, x, y);
    }
    layout.strokes.push_back({x, y + 1});
  }
}

}  // namespace

std::string GraphDateLabel(std::string_view date) {
  // The "ddmmyyHHMM" date gives "dd Mon", then a CR that breaks the caption, then "HH:MM"; the
  // year is dropped.
  std::string label(Piece(date, 0, 2));
  label += ' ';
  label += MonthAbbreviation(Piece(date, 2, 2));
  label += '\r';
  label += Piece(date, 6, 2);
  label += ':';
  label += Piece(date, 8, 2);
  return label;
}

double GraphValue(const FlightLogRecord& flight, const GraphParameter& parameter, std::string_view userSeparator) {
  const auto read = [&](int column) {
    // Each column is read with the separator its field was written with, as HoldsUsersSeparator
    // tells.
    return StrToDouble(flight.Field(column), HoldsUsersSeparator(column) ? userSeparator : std::string_view("."));
  };
  double value = read(parameter.column);
  if (parameter.secondColumn >= 0) value += read(parameter.secondColumn);
  return value;
}

GraphLayout ComputeGraph(const FlightLog& log, const GraphInput& in) {
  GraphLayout layout;
  layout.title = in.parameter ? in.parameter->name : "";
  ResetPlaces(layout, in.box);
  const int n = log.FlightCount();
  if (n < 2 || !in.parameter) {
    layout.tooFew = true;
    return layout;
  }
  layout.values.reserve(static_cast<size_t>(n));
  // Values cover every flight, not just the window, so Apply can store one per flight in
  // FlightValues.
  for (int f = 1; f <= n; ++f) layout.values.push_back(GraphValue(log.Flight(f), *in.parameter, in.decimalSeparator));

  const bool markers = in.parameter->kind == GraphKind::Markers;
  layout.axisFrom = in.box.left - 4;
  layout.axisTo = in.box.left + in.box.width;
  layout.middleTickVisible = !markers;
  layout.leftVisible = layout.rightVisible = in.parameter->directionLabels;
  // Only the window's places get dates; the rest keep the empty captions set by ResetPlaces.
  for (int i = 1; i <= in.windowSize; ++i)
    layout.dates[i - 1].caption = GraphDateLabel(log.Flight(in.windowStart + i - 1).Field(column::Date));

  if (markers) {
    DrawMarkers(layout, in);
  } else {
    DrawLine(layout, in, in.parameter->kind == GraphKind::SignedLine);
  }
  return layout;
}

}  // namespace vantorra::logbook
