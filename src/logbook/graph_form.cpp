/*
 * Drives the career analyzer window: loads the flight log, keeps the window of flights the scroll
 * bar chooses, and applies each ComputeGraph result to the controls. Load runs first. Every later
 * user action ends in DrawGraph, which builds a GraphInput from the controls, computes the layout,
 * applies it and fires OnDrawn for the view. The FlightLog is shared with the other viewers.
 */
#include "logbook/graph_form.h"

#include <cmath>

#include "core/numbers.h"
#include "form/main_globals.h"
#include "logbook/graph_parameters.h"
#include "platform/dialogs.h"

namespace vantorra::logbook {

namespace {

constexpr const char* kTooFewLandings =
    "You need at least 2 landings in your log book for the aircraft(s) in question in order to graph this "
    "information.";

}  // namespace

GraphForm::GraphForm(FlightLog& log) : log_(log) {
  // GradLine is indexed from 0, while lblGrad and lblValue are indexed from 1; there is one of
  // each per graph place.
  for (int i = 0; i < kGraphPlaces; ++i) GradLine.Add(i).Move(kBox.left, 520, 0, 5);
  for (int i = 1; i <= kGraphPlaces; ++i) {
    lblGrad.Add(i).Move(42, 528, 38, 28);
    lblValue.Add(i).Move(12, 156, 0, 13);
  }
  EndBuilding();

  lblRight.SetCaption("Right");
  lblRight.SetVisible(false);
  lblLeft.SetCaption("Left");
  lblLeft.SetVisible(false);
  for (auto* scale : {&lblTop, &lblMiddle, &lblBottom}) scale->SetCaption("0");
  GraphAxis.Move(40, 268, 748, 0);
  GraphAxis.SetVisible(false);
  scrRange.SetRange(1, 1000);
  scrRange.SetValue(1000);
  lbla.SetCaption("Aircraft:");
  Label1.SetCaption("Parameter:");
  cmdAC.SetSorted(true);
  cmbParameter.SetSorted(true);
  chkShowValues.SetCaption("Show Values");
  chkShowValues.SetChecked(true);

  cmbParameter.OnClick.Connect([this] { cmbParameter_Click(); });
  chkShowValues.OnClick.Connect([this] { chkShowValues_Click(); });
  cmdAC.OnClick.Connect([this] { cmdAC_Click(); });
  scrRange.OnChange.Connect([this] { scrRange_Change(); });
}

bool GraphForm::Load() {
  for (const auto& parameter : GraphParameters()) cmbParameter.AddItem(parameter.name);
  // Cleared so that this load fills cmdAC; the empty filter keeps every aircraft's flights.
  log_.AircraftListFilled = false;
  std::string filter;
  if (!LoadFlightLog(log_, DialogFileName, cmdAC, filter, "The career analyzer was not shown.")) return false;
  SetupRange();
  cmbParameter.SetText(kLandingScoreParameter);
  DrawGraph();
  return true;
}

void GraphForm::SetupRange() {
  const int n = log_.FlightCount();
  // With fewer flights than places the window holds them all, the range is 1 to 1 and the bar is
  // disabled. Otherwise the window starts at n - WindowSize + 1, so the newest flights show.
  WindowSize = static_cast<Integer>(n < kGraphPlaces ? n : kGraphPlaces);
  const Long maximum = n - WindowSize + 1;
  scrRange.SetRange(1, maximum);
  scrRange.SetValue(maximum);
  WindowStart = static_cast<int>(maximum);
  // About 40 large steps cover the range: a maximum of 981 gives nearbyint(24.525) = 25, and
  // ranges up to 40 step by 2.
  scrRange.SetLargeChange(maximum > 40 ? static_cast<Long>(std::nearbyint(maximum / 40.0)) : 2);
  scrRange.SetSmallChange(1);
  scrRange.SetEnabled(WindowSize == kGraphPlaces);
  // scrRange_Change draws only once this is set.
  RangeReady = true;
}

void GraphForm::DrawGraph() {
  GraphInput input;
  input.parameter = FindGraphParameter(cmbParameter.Text());
  input.windowStart = WindowStart;
  input.windowSize = WindowSize;
  input.showValues = chkShowValues.Checked();
  input.decimalSeparator = GetDecimalSeparator();  // once per drawing
  input.box = kBox;
  const GraphLayout layout = ComputeGraph(log_, input);
  Apply(layout);
  if (layout.tooFew && input.parameter) {
    // The tag remembers the aircraft choice the box was last shown for, so redraws from scrolling,
    // activation or a new parameter do not repeat it. cmdAC_Click clears the tag so a new choice
    // can show it again.
    if (cmdAC.Tag() != cmdAC.Text()) {
      platform::CurrentDialogs().MessageBox(kTooFewLandings, platform::MsgButtons::Ok,
                                            platform::MsgIcon::Information, "");
    }
    cmdAC.SetTag(cmdAC.Text());
  }
}

void GraphForm::Apply(const GraphLayout& layout) {
  lblTitle.SetCaption(layout.title);
  for (int i = 1; i <= kGraphPlaces; ++i) {
    const GraphLabelPlace& date = layout.dates[i - 1];
    GradLine(i - 1).Move(layout.tickX[i - 1], 520, 0, 5);
    lblGrad(i).SetCaption(date.caption);
    lblGrad(i).Move(date.left, date.top, 38, 28);
    const GraphLabelPlace& value = layout.valueLabels[i - 1];
    lblValue(i).SetCaption(value.caption);
    lblValue(i).Move(value.left, value.top, 0, 13);
    lblValue(i).SetVisible(value.visible);
  }
  if (layout.tooFew || layout.values.empty()) {
    // Nothing drawn: the earlier strokes go, the scale stays as it was.
    strokes_.clear();
    OnDrawn.Fire();
    return;
  }
  // FlightValues now holds the drawn parameter's value for every flight, not just the window's.
  log_.FlightValues = layout.values;
  GraphAxis.Move(layout.axisFrom, 268, layout.axisTo - layout.axisFrom, 0);
  GraphAxis.SetVisible(layout.axisVisible);
  Line5.SetVisible(layout.middleTickVisible);
  lblLeft.SetVisible(layout.leftVisible);
  lblRight.SetVisible(layout.rightVisible);
  lblTop.SetCaption(layout.top);
  lblMiddle.SetCaption(layout.middle);
  lblBottom.SetCaption(layout.bottom);
  // A marker drawing leaves HasNegative as the last line drawing set it.
  if (!layout.markers) HasNegative = layout.hasNegative;
  strokes_ = layout.strokes;
  markers_ = layout.markers;
  penWidth_ = layout.penWidth;
  OnDrawn.Fire();
}

void GraphForm::chkShowValues_Click() {
  for (int i = 1; i <= kGraphPlaces; ++i) lblValue(i).SetVisible(chkShowValues.Checked());
  DrawGraph();
}

void GraphForm::cmdAC_Click() {
  cmdAC.SetTag("");
  // Clicks are ignored until a load has filled the list.
  if (!log_.AircraftListFilled) return;
  std::string filter = cmdAC.Text();
  // On failure a box has named the file, and the earlier flights and window stay shown.
  if (!LoadFlightLog(log_, DialogFileName, cmdAC, filter, kChoiceNotShown)) return;
  for (int i = 1; i <= kGraphPlaces; ++i) lblValue(i).SetVisible(false);
  SetupRange();
  DrawGraph();
}

void GraphForm::scrRange_Change() {
  WindowStart = static_cast<int>(scrRange.Value());
  if (RangeReady) DrawGraph();
}

}  // namespace vantorra::logbook
