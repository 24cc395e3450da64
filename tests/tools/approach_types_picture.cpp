// approach-types-picture: makes the picture of the "Approach Types" window (data/approach_types.png)
//
//   approach-types-picture OUT.png        writes the picture
//   approach-types-picture --check PNG    exit 0 when PNG is the picture this makes, 1 when not
//
// Four panels, one per kind of start, each on the same runway: where the program places the
// aircraft (approach::ComputePlacement, with the approach page's defaults: 3 nm out, intercept
// from the left at 45 degrees, left-hand circuit, "AUTO" offsets) and the legs the stand-in's
// pilot flies from there (sim::PlanApproach), the final drawn to the threshold. The picture is
// refused (exit 2) when a path does not end on the centre line, flown in the landing direction.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "approach/placement.h"
#include "approach_plan.h"
#include "core/random.h"
#include "geodesy.h"
#include "scenery.h"

namespace {

using vantorra::approach::ComputePlacement;
using vantorra::approach::Placement;
using vantorra::approach::PlacementSettings;
using vantorra::approach::RunwayEntry;
namespace sim = vantorra::sim;

constexpr int kWidth = 640, kHeight = 300;  // the window shows the picture at its own size
constexpr double kRunwayFt = 6000;
const QColor kBackground(244, 248, 252), kInk(29, 79, 143), kRunway(85, 85, 85), kRule(214, 223, 235);

// A point of a path in nautical miles from the threshold: along the landing direction, and to
// the left of it (where a left-hand circuit flies).
struct Miles {
  double along = 0, left = 0;
};

struct Kind {
  const char* title;
  const char* note;
  PlacementSettings settings;
};

std::vector<Kind> Kinds() {
  PlacementSettings base;
  base.finalMiles = "3";
  base.knots = "100";
  base.interceptMiles = "AUTO";
  base.interceptAngle = "45";
  base.fromLeft = true;
  base.circuitMiles = "AUTO";
  PlacementSettings intercept = base, downwind = base, onBase = base;
  intercept.intercept = true;
  downwind.downwind = true;
  onBase.base = true;
  return {{"Straight in", "On the centre line, 3 nm out", base},
          {"Intercept", "From the left at 45\u00B0, onto the centre line 3 nm out", intercept},
          {"Downwind", "Abeam the far end, 2 nm out; base turn, final", downwind},
          {"Base", "Abeam the threshold, 2 nm out; base turn, final", onBase}};
}

// The runway, to the program as a line of its runway data and to the stand-in as its scenery.
const sim::Scenery& Scenery() {
  static const sim::Scenery scenery =
      sim::Scenery::FromText("AIRPORT|XPIC|Picture Field|Nowhere|0|0|\nRUNWAY|09|27|0|0|90|6000|150|ASPHALT|||0|0\n");
  return scenery;
}

RunwayEntry ProgramRunway(const sim::RunwayEnd& end) {
  RunwayEntry e;
  e.Name = end.name;
  e.RunwayHeading = static_cast<vantorra::Integer>(end.courseDeg);
  e.latitude = end.end.latitudeDeg;
  e.longitude = end.end.longitudeDeg;
  e.EndPointLatitude = end.farEnd.latitudeDeg;
  e.EndPointLongitude = end.farEnd.longitudeDeg;
  e.Length = static_cast<vantorra::Long>(kRunwayFt);
  e.GlideslopeAngle = 3;
  return e;
}

class NoRandom final : public vantorra::Random {
 public:
  double Next() override { return 0; }
};

// The start and the turning points of one kind, ending at the threshold; nothing when the stand-in
// would fly no approach from that start.
std::optional<std::vector<Miles>> Path(const PlacementSettings& settings) {
  const sim::RunwayEnd& runway = Scenery().RunwayEnds().front();
  NoRandom random;
  const Placement placed = ComputePlacement(ProgramRunway(runway), settings, 0, random);
  sim::AircraftState aircraft;
  aircraft.onGround = false;
  aircraft.latitudeDeg = placed.latitude;
  aircraft.longitudeDeg = placed.longitude;
  aircraft.altitudeFt = placed.altitudeFt;
  aircraft.trueHeadingDeg = placed.heading;
  aircraft.indicatedAirspeedKt = placed.knots;
  const std::optional<sim::ApproachPlan> plan = sim::PlanApproach(aircraft, Scenery(), sim::AircraftFigures{});
  if (!plan) return std::nullopt;
  const sim::GeoPoint threshold = runway.LandingThreshold();
  const auto miles = [&](const sim::GeoPoint& p) {
    const sim::LineOffset o = sim::OffsetFromLine(threshold, runway.courseDeg, p);
    return Miles{o.alongNm, -o.acrossNm};
  };
  std::vector<Miles> path{miles({placed.latitude, placed.longitude})};
  for (size_t leg = 0; leg + 1 < plan->legs.size(); ++leg) path.push_back(miles(plan->legs[leg].end));
  path.push_back({0, 0});  // the final, which the pilot flies on to the aiming point beyond
  return path;
}

// The final comes down the centre line towards the threshold.
bool EndsInTheLandingDirection(const std::vector<Miles>& path) {
  if (path.size() < 2) return false;
  const Miles& before = path[path.size() - 2];
  return before.along < -0.1 && std::abs(before.left) < 0.01;
}

// One panel: its runway, the path with its start and the direction of flight on each leg.
class Panel {
 public:
  Panel(QPainter& painter, QRect place) : painter_(painter), place_(place) {}

  void Draw(const Kind& kind, const std::vector<Miles>& path) {
    painter_.setPen(kInk);
    QFont title("DejaVu Sans");
    title.setPixelSize(13);
    title.setBold(true);
    painter_.setFont(title);
    painter_.drawText(place_.topLeft() + QPoint(12, 20), QString::fromUtf8(kind.title));
    QFont note("DejaVu Sans");
    note.setPixelSize(11);
    painter_.setFont(note);
    painter_.drawText(place_.bottomLeft() + QPoint(12, -10), QString::fromUtf8(kind.note));

    painter_.fillRect(QRectF(At({0, 0}) - QPointF(0, 3.5), At({kRunwayFt / sim::kFeetPerNm, 0}) + QPointF(0, 3.5)),
                      kRunway);
    painter_.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter_.drawLine(At({0, 0}) + QPointF(4, 0), At({kRunwayFt / sim::kFeetPerNm, 0}) - QPointF(4, 0));

    painter_.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath line(At(path.front()));
    for (size_t i = 1; i < path.size(); ++i) line.lineTo(At(path[i]));
    painter_.drawPath(line);
    for (size_t i = 1; i < path.size(); ++i) Arrow(At(path[i - 1]), At(path[i]));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(kInk);
    painter_.drawEllipse(At(path.front()), 4.5, 4.5);
    painter_.setBrush(Qt::NoBrush);
  }

 private:
  static constexpr double kPixelsPerNm = 44;

  // The threshold stands right of the panel's middle, the centre line low in it.
  QPointF At(const Miles& m) const {
    return {place_.left() + 228 + m.along * kPixelsPerNm, place_.top() + 114 - m.left * kPixelsPerNm};
  }

  // A head halfway along a leg, pointing the way it is flown.
  void Arrow(QPointF from, QPointF to) {
    const QPointF middle = (from + to) / 2;
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const auto back = [&](double side) {
      return middle - QPointF(std::cos(angle + side), std::sin(angle + side)) * 8;
    };
    QPainterPath head(back(0.45));
    head.lineTo(middle + QPointF(std::cos(angle), std::sin(angle)) * 2);
    head.lineTo(back(-0.45));
    painter_.drawPath(head);
  }

  QPainter& painter_;
  QRect place_;
};

std::optional<QImage> Picture() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const std::vector<Kind> kinds = Kinds();
  for (size_t i = 0; i < kinds.size(); ++i) {
    const std::optional<std::vector<Miles>> path = Path(kinds[i].settings);
    if (!path || !EndsInTheLandingDirection(*path)) {
      std::fprintf(stderr, "%s: the stand-in flies no approach to the threshold from this start\n", kinds[i].title);
      return std::nullopt;
    }
    const QRect place(static_cast<int>(i % 2) * kWidth / 2, static_cast<int>(i / 2) * kHeight / 2, kWidth / 2, kHeight / 2);
    Panel(painter, place).Draw(kinds[i], *path);
  }
  painter.setPen(QPen(kRule, 1));
  painter.drawLine(QPointF(kWidth / 2 + 0.5, 8), QPointF(kWidth / 2 + 0.5, kHeight - 8));
  painter.drawLine(QPointF(8, kHeight / 2 + 0.5), QPointF(kWidth - 8, kHeight / 2 + 0.5));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // the same picture under any desktop
  QGuiApplication application(argc, argv);
  const QStringList args = application.arguments();
  const bool check = args.size() == 3 && args[1] == "--check";
  if (args.size() != 2 && !check) {
    std::fprintf(stderr, "usage: approach-types-picture OUT.png | --check PICTURE.png\n");
    return 2;
  }
  const std::optional<QImage> picture = Picture();
  if (!picture) return 2;
  if (!check) return picture->save(args[1], "PNG") ? 0 : 2;
  const QImage shipped = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
  if (shipped == *picture) return 0;
  std::fprintf(stderr, "%s is not the picture of the approaches as placed and flown now: "
               "scripts/make-approach-types.sh makes it anew\n", qPrintable(args[2]));
  return 1;
}
