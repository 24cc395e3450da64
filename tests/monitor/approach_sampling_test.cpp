// The approach's deviation sums below 500 ft, ILS and visual, with their arming and clearing;
// the glideslope calls and the landing call with the runway heading spelt out.
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "check_cases.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;
using Sampling = CheckTable;
using flight::kSamplingArmed;
using flight::kSamplingNotArmed;

// Landing mode at `feet`, with a live glideslope and the given needles.
void OnIlsAt(CheckTable& t, long long feet, int localizer, int glideslope) {
  t.Landing();
  CheckTable::At(t.now, feet);
  t.now.Nav1GlideslopeFlag = True;
  t.now.Nav1LocalizerNeedle = static_cast<Integer>(localizer);
  t.now.Nav1GlideslopeNeedle = static_cast<Integer>(glideslope);
}

TEST_F(Sampling, IlsSumsStartAtTheFirstSampleAfterTheArming) {
  struct Case {
    const char* name;
    Long samplesBefore;  // the glideslope count before the poll (the sums hold 1000 each)
    long long feet;
    bool flag;
    Long glideslopeSum, glideslopeSamples, localizerSum, localizerSamples;
  };
  // With the needles at -10 and -20, the sums add 10 and 20. When armed, the 1000s are cleared
  // first, leaving 20 and 10 with one sample each.
  const Case cases[] = {
      {"armed, 499 ft: cleared, then the first sample", kSamplingArmed, 499, true, 20, 1, 10, 1},
      {"running, 499 ft: added", 3, 499, true, 1020, 4, 1010, 4},
      {"running, 50 ft: localiser only", 3, 50, true, 1000, 3, 1010, 4},
      {"running, glideslope flag off: nothing", 3, 499, false, 1000, 3, 1000, 3},
      {"running, 500 ft: nothing", 3, 500, true, 1000, 3, 1000, 3},
      {"not armed: nothing", kSamplingNotArmed, 300, true, 1000, 0, 1000, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto& ils = Flight().sampling.ILS;
    ils.GlideslopeSamples = c.samplesBefore;
    // The localiser count is armed along with the glideslope's; otherwise it is already running at
    // 3.
    ils.LocalizerSamples = c.samplesBefore == kSamplingArmed ? kSamplingArmed : 3;
    ils.GlideslopeDeviationSum = ils.LocalizerDeviationSum = 1000;
    OnIlsAt(*this, c.feet, -10, -20);
    now.Nav1GlideslopeFlag = ToBoolean(c.flag);
    // Copies the flag to the previous poll, so both polls agree on it.
    prev.Nav1GlideslopeFlag = now.Nav1GlideslopeFlag;
    PollContext p = Context();
    ApproachSampling(p);
    EXPECT_EQ(ils.GlideslopeDeviationSum, c.glideslopeSum);
    EXPECT_EQ(ils.GlideslopeSamples, c.glideslopeSamples);
    EXPECT_EQ(ils.LocalizerDeviationSum, c.localizerSum);
    EXPECT_EQ(ils.LocalizerSamples, c.localizerSamples);
  }
}

TEST_F(Sampling, IlsSumsOnlyFromTheLandingRunwaysOwnIls) {
  struct Case {
    const char* name;
    bool runwaySet;
    const char* runwayIls;
    double nav1;
    Long localizerSamples;
  };
  // "110.90" matches NAV1 at 110.9, so the localiser adds its fourth sample. Another runway's ILS,
  // or a runway without one, leaves the count at 3. With no runway known, every ILS counts.
  const Case cases[] = {
      {"NAV1 on the landing runway's ILS", true, "110.90", 110.9, 4},
      {"NAV1 on another runway's ILS", true, "111.75", 110.9, 3},
      {"a landing runway without ILS", true, "", 110.9, 3},
      {"no landing runway known", false, "", 110.9, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto& ils = Flight().sampling.ILS;
    ils.GlideslopeSamples = ils.LocalizerSamples = 3;
    flightPlan.LandingRunway.IsSet = ToBoolean(c.runwaySet);
    flightPlan.LandingRunway.ILS = c.runwayIls;
    OnIlsAt(*this, 300, 127, 0);
    prev.Nav1GlideslopeFlag = True;
    now.Nav1Frequency = CCur(c.nav1);
    PollContext p = Context();
    ApproachSampling(p);
    EXPECT_EQ(ils.LocalizerSamples, c.localizerSamples);
  }
}

// A runway pointing north (010 magnetic with a variation of 350) from (0, 0) to (0.05, 0), a
// field at 1000 ft, a 3-degree path, and the aircraft 2 nm south of the threshold.
void VisualFinal(CheckTable& t) {
  // Arms both visual sums and marks the runway known, so the first poll clears and then samples.
  t.Landing();
  auto& runway = t.flightPlan.LandingRunway;
  runway.IsSet = True;
  runway.DestinationAltitude = 1000;
  runway.EndPointLatitude = 0.05;
  Flight().sampling.LandingRunwayKnown = True;
  Flight().monitor.GlidePathFactor = 288;
  Flight().sampling.Visual.GlideslopeSamples = kSamplingArmed;
  Flight().sampling.Visual.LocalizerSamples = kSamplingArmed;
  CheckTable::At(t.now, 400);
  t.now.Latitude = -2.0 / 60;
  t.now.MagneticVariation = 350;
  t.seams.evaluation.distance = CCur(2);
  t.seams.evaluation.bearing = CCur(10);
}

TEST_F(Sampling, VisualSumsUseTheSamplingLineAndTheFoldedCourses) {
  struct Case {
    const char* name;
    void (*set)(CheckTable&);
    Long glideslopeSum, glideslopeSamples, localizerSum, localizerSamples;
  };
  // 1386 ft is exactly the expected 386 ft over the field, so its glideslope sum is 0. The last
  // row keeps the sums and counts exactly as VisualFinal and SetUp leave them.
  const Case cases[] = {
      // Expected height (288 - 95) x 2 = 386 ft against 500 ft flown.
      {"south of the threshold, 500 ft over the field", [](CheckTable& t) { t.now.IndicatedAltitude = 1500; }, 114, 1, 0, 1},
      {"north of the far end: courses 010 and 190 differ by 0",
       [](CheckTable& t) {
         t.now.IndicatedAltitude = 1386;
         t.now.Latitude = 0.1;
       },
       0, 1, 0, 1},
      {"east of the threshold: 90 degrees off",
       [](CheckTable& t) {
         t.now.IndicatedAltitude = 1386;
         t.now.Latitude = 0;
         t.now.Longitude = 0.01;
       },
       0, 1, 90, 1},
      {"no bearing (-99999): the course count still grows",
       [](CheckTable& t) {
         t.now.IndicatedAltitude = 1386;
         t.now.Latitude = 0;
         t.now.Longitude = 0.01;
         t.seams.evaluation.bearing = CCur(-99999);
       },
       0, 1, 0, 1},
      {"40 ft: courses only", [](CheckTable& t) { At(t.now, 40); }, 0, 0, 0, 1},
      {"landing runway not known: nothing",
       [](CheckTable&) { Flight().sampling.LandingRunwayKnown = False; }, -55555, kSamplingArmed, -55555,
       kSamplingArmed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    VisualFinal(*this);
    c.set(*this);
    PollContext p = Context();
    ApproachSampling(p);
    const auto& visual = Flight().sampling.Visual;
    EXPECT_EQ(visual.GlideslopeDeviationSum, c.glideslopeSum);
    EXPECT_EQ(visual.GlideslopeSamples, c.glideslopeSamples);
    EXPECT_EQ(visual.LocalizerDeviationSum, c.localizerSum);
    EXPECT_EQ(visual.LocalizerSamples, c.localizerSamples);
  }
}

// A runway end: its threshold, its true course and the magnetic variation there (0..360).
struct RunwayEnd {
  const char* name;
  double latitude, longitude, trueCourse;
  Long variation;
};

// North and east of a point, in feet, as latitude and longitude (flat over a few miles).
std::pair<double, double> Moved(double latitude, double longitude, double northFt, double eastFt) {
  // 6076.11549 ft per nm x 60 nm per degree of latitude. A degree of longitude is shorter by
  // cos(latitude).
  constexpr double kFeetPerDegree = 6076.11549 * 60;
  return {latitude + northFt / kFeetPerDegree,
          longitude + eastFt / (kFeetPerDegree * std::cos(latitude * 3.14159265358979 / 180))};
}

// The average course difference, in hundredths of a degree, of a final flown `acrossFt` right of
// the centre line (left when negative), one poll every 110 ft (65 kt), from 1.5 nm out to 1000 ft
// past the threshold.
Long AlignmentOfAFinal(CheckTable& t, const RunwayEnd& r, double acrossFt) {
  // Builds an 8000-ft runway along the true course from the threshold. The polls run every 110 ft
  // from 9100 ft before the threshold (about 1.5 nm) to 1000 ft past it, offset `acrossFt` to the
  // right. For a course of 0, right is east.
  VisualFinal(t);
  const double course = r.trueCourse * 3.14159265358979 / 180;
  const double alongNorth = std::cos(course), alongEast = std::sin(course);
  auto& runway = t.flightPlan.LandingRunway;
  runway.latitude = r.latitude;
  runway.longitude = r.longitude;
  std::tie(runway.EndPointLatitude, runway.EndPointLongitude) =
      Moved(r.latitude, r.longitude, 8000 * alongNorth, 8000 * alongEast);
  t.now.MagneticVariation = r.variation;
  for (double along = -9100; along <= 1000; along += 110) {
    std::tie(t.now.Latitude, t.now.Longitude) = Moved(r.latitude, r.longitude, along * alongNorth - acrossFt * alongEast,
                                                      along * alongEast + acrossFt * alongNorth);
    PollContext p = t.Context();
    ApproachSampling(p);
  }
  const auto& visual = Flight().sampling.Visual;
  // The mean course difference in hundredths of a degree. Integer division truncates it.
  return visual.LocalizerDeviationSum * 100 / visual.LocalizerSamples;
}

// Runways whose magnetic courses lie either side of north or south rate as any other: a course
// and the reciprocal bearing past the threshold count alike, and 2 and 359 are 3 degrees apart.
TEST_F(Sampling, TheSameFinalRatesAlikeOnEveryRunwayCourse) {
  const RunwayEnd reference = {"KGRB 24", 44.493020, -88.112410, 239.8, 357};
  const RunwayEnd runways[] = {
      {"KGRB 18 (183 magnetic)", 44.493801, -88.133698, 179.8, 357},
      {"EHAM 36C (002 magnetic)", 52.301747, 4.737488, 3.0, 1},
      {"a runway of 358 magnetic", 44.0, -89.0, 1.0, 3},
      {"a runway of 178 magnetic", 44.0, -89.0, 181.0, 3},
  };
  // Each runway's final, flown the same distance right and then left, must come within 15
  // hundredths of a degree of the reference runway's.
  for (double acrossFt : {27.0, -27.0}) {
    // Resets before each final, so no sums carry over from the one before.
    TearDown();
    SetUp();
    const Long expected = AlignmentOfAFinal(*this, reference, acrossFt);
    // About a degree and a half: the polls near the threshold see the 27 ft widest.
    EXPECT_LT(expected, 200);
    for (const RunwayEnd& r : runways) {
      SCOPED_TRACE(std::string(r.name) + (acrossFt > 0 ? ", right of the line" : ", left of the line"));
      TearDown();
      SetUp();
      EXPECT_NEAR(AlignmentOfAFinal(*this, r, acrossFt), expected, 15);
    }
  }
}

TEST_F(Sampling, GlideslopeAndLandingCalls) {
  // A heading of 285 true with a variation of 10 is spoken as 275.
  const std::vector<std::string> ils275 = {"PlayAlways\tLanding.wav", "PlayAlways\tBasedOnNav1OBSRunwayHeadingIs.wav",
                                           "PlayStringPhoneticallyAlways\t275",
                                           "PlayPerhaps\tGlideslopeAlive.wav\t34\t30\t20"};
  // Holds the ILS runway heading, the variation and the glideslope flag in both snapshots. The
  // remaining rows trace the heading as true minus variation, wrapped and read as three digits: 5
  // - 10 gives 355, 10 - 10 gives 360 rather than 000, and 5 - 350 gives 015. Without an ILS, an
  // OBS of 7 is read as 007.
  auto ilsTo = [](CheckTable& t, Long course, Long variation) {
    t.Landing();
    t.Both([&](SimSnapshot& s) {
      s.NavRadioFlags = 64;
      s.IlsRunwayHeading = course;
      s.MagneticVariation = variation;
      s.Nav1GlideslopeFlag = True;
    });
  };
  Run({
          {"ILS 285 true, variation 10 east", [&](CheckTable& t) { ilsTo(t, 285, 10); }, ils275},
          {"ILS 5 true, variation 10 east: 355", [&](CheckTable& t) { ilsTo(t, 5, 10); },
           {ils275[0], ils275[1], "PlayStringPhoneticallyAlways\t355", ils275[3]}},
          {"ILS 10 true, variation 10: north spelt 360", [&](CheckTable& t) { ilsTo(t, 10, 10); },
           {ils275[0], ils275[1], "PlayStringPhoneticallyAlways\t360", ils275[3]}},
          {"ILS 5 true, variation 350 (10 west): 015", [&](CheckTable& t) { ilsTo(t, 5, 350); },
           {ils275[0], ils275[1], "PlayStringPhoneticallyAlways\t015", ils275[3]}},
          {"no ILS, no runway: the OBS, glideslope not alive",
           [](CheckTable& t) {
             t.Landing();
             t.now.Nav1Obs = 7;
           },
           {ils275[0], ils275[1], "PlayStringPhoneticallyAlways\t007",
            "PlayPerhaps\tGlideslopeNotAlive.wav\t35\t30\t20"}},
          {"capture at 1200 ft",
           [](CheckTable& t) {
             // At 1200 ft the capture call comes before the landing calls. At 140 ft, or outside
             // Landing mode, nothing plays.
             t.Landing();
             At(t.now, 1200);
             t.now.Nav1GlideslopeFlag = True;
             t.now.Nav1Obs = 275;
           },
           {"PlayPerhaps\tGlideslopeCapture.wav\t34\t30\t16", ils275[0], ils275[1], ils275[2], ils275[3]}},
          {"capture at 140 ft: nothing",
           [](CheckTable& t) {
             t.Landing();
             At(t.now, 140);
             t.now.Nav1GlideslopeFlag = True;
           },
           {}},
          {"not in Landing mode: nothing", [&](CheckTable& t) { ilsTo(t, 285, 10); t.Cruise(); }, {}},
      },
      ApproachSampling);
}

}  // namespace
}  // namespace vantorra
