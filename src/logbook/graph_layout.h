#pragma once
// One drawing of the career analyzer, worked out without a window: the value of the chosen
// parameter for every kept flight, the scale and its labels, where the ticks, dates and values
// of the flights shown go, and the strokes to paint. Positions are the window's pixels.
#include <array>
#include <string>
#include <vector>

#include "logbook/flight_log.h"
#include "logbook/graph_parameters.h"

namespace vantorra::logbook {

inline constexpr int kGraphPlaces = 20;

// The plotting box as designed: left, top, width, height.
struct GraphBox {
  int left = 44, top = 32, width = 741, height = 473;
};

struct GraphInput {
  const GraphParameter* parameter = nullptr;
  int windowStart = 1;  // first flight shown, from 1
  int windowSize = 0;   // flights shown
  bool showValues = true;
  std::string decimalSeparator = ".";  // the user's, for texts shown and the fields the reader wrote back
  GraphBox box;
};

struct GraphLabelPlace {
  std::string caption;
  bool visible = false;
  int left = 0, top = 0;
};

struct GraphPoint {
  int x = 0, y = 0;
};

struct GraphLayout {
  std::vector<double> values;  // flights 1 to n (values[0] is flight 1)
  bool tooFew = false;         // fewer than two flights: nothing is drawn
  std::string title;
  std::string top, middle, bottom;  // the scale labels
  bool leftVisible = false, rightVisible = false;
  bool axisVisible = false;
  int axisFrom = 40, axisTo = 788;  // x of the zero line's ends
  bool middleTickVisible = true;
  bool hasNegative = false;
  // Place i (1 to 20) is index i - 1.
  std::array<int, kGraphPlaces> tickX{};
  std::array<GraphLabelPlace, kGraphPlaces> dates;
  std::array<GraphLabelPlace, kGraphPlaces> valueLabels;
  // Line graphs: one polyline through the points. Markers: one round dot at each point.
  bool markers = false;
  int penWidth = 2;
  std::vector<GraphPoint> strokes;
};

// The date label of a flight from its "ddmmyyHHMM" date field: "dd Mon" CR "HH:MM".
std::string GraphDateLabel(std::string_view date);

// The value of the parameter for one flight (with the field's own separator).
double GraphValue(const FlightLogRecord& flight, const GraphParameter& parameter, std::string_view userSeparator);

// The whole drawing for the flights of the log.
GraphLayout ComputeGraph(const FlightLog& log, const GraphInput& input);

}  // namespace vantorra::logbook
