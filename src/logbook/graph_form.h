#pragma once
// The career analyzer window, headless: one recorded quantity of the pilot's flights over a
// window of up to 20 consecutive flights, for one aircraft or all. The Qt dialog mirrors these
// controls at their pixel places, paints the strokes of the last drawing and calls the setters
// on user actions. Places and sizes of the labels and lines are the window's pixels.
#include <vector>

#include "form/control.h"
#include "logbook/flight_log.h"
#include "logbook/graph_layout.h"

namespace vantorra::logbook {

class GraphForm : public form::ControlForm {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;
  static constexpr Long kBackColor = 0x00E8F0F0;   // RGB(240,240,232)
  static constexpr Long kStrokeColor = 0x00FF4040;  // RGB(64,64,255)
  static constexpr GraphBox kBox{};

  explicit GraphForm(FlightLog& log);

  form::Label lblTitle{"lblTitle"};
  form::Label lblRight{"lblRight"};
  form::Label lblTop{"lblTop"};
  form::Label lblMiddle{"lblMiddle"};
  form::Label lblBottom{"lblBottom"};
  form::Label lblLeft{"lblLeft"};
  form::Control Line5{"Line5"};
  form::Control GraphAxis{"GraphAxis"};
  form::ScrollBar scrRange{"scrRange"};
  form::ControlArray<form::Control> GradLine{"GradLine"};  // 0 to 19
  form::ControlArray<form::Label> lblGrad{"lblGrad"};      // 1 to 20
  form::ControlArray<form::Label> lblValue{"lblValue"};    // 1 to 20
  form::Label lbla{"lbla"};
  form::ListControl cmdAC{"cmdAC"};
  form::Label Label1{"Label1"};
  form::ListControl cmbParameter{"cmbParameter"};
  form::CheckBox chkShowValues{"chkShowValues"};

  Integer WindowSize = 0;
  int WindowStart = 1;
  bool RangeReady = false;
  bool HasNegative = false;

  // Reads the flight log named by DialogFileName and draws its last flights. False when the log
  // could not be read (a box has said so): the window is not to be shown.
  bool Load();
  void SetupRange();
  void DrawGraph();
  // The window became active or got the focus.
  void Activate() { DrawGraph(); }

  void cmbParameter_Click() { DrawGraph(); }
  void chkShowValues_Click();
  void cmdAC_Click();
  void scrRange_Change();

  // What the last drawing painted: a polyline, or round dots of the pen's width.
  const std::vector<GraphPoint>& Strokes() const { return strokes_; }
  bool Markers() const { return markers_; }
  int GraphPen() const { return penWidth_; }
  // Runs after every drawing that changed the strokes: the view paints them again.
  form::Event OnDrawn;

 private:
  void Apply(const GraphLayout& layout);

  FlightLog& log_;
  std::vector<GraphPoint> strokes_;
  bool markers_ = false;
  int penWidth_ = 2;
};

}  // namespace vantorra::logbook
