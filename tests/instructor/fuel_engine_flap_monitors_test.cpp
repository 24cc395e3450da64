// The fuel call-outs, the engines' balance and loss, the mixture at start and the words after a
// flap-speed finding.

#include "instructor/instructor_cases.h"

namespace vantorra::testsupport {
namespace {

// Exercises the multi-engine monitors and the flap advice. The fixture starts from a twin with
// both engines running and the battery on in both snapshots. AnnounceFuel737 speaks the total when
// it falls past a threshold, and CheckEngineBalance warns when N1 strays from the mean.
// AnnounceEngineLossAirborne words the loss by engine count and aircraft, and CheckMixtureForStart
// asks for full rich at the key turn. The flap tests call AdviseFlapSpeed directly with a notch,
// so they clear the log and build the poll context themselves.
constexpr auto AnnounceEngineLossAirborne = ByInstructor<&instructor::Instructor::AnnounceEngineLossAirborne>;
constexpr auto AnnounceFuel737 = ByInstructor<&instructor::Instructor::AnnounceFuel737>;
constexpr auto CheckEngineBalance = ByInstructor<&instructor::Instructor::CheckEngineBalance>;
constexpr auto CheckMixtureForStart = ByInstructor<&instructor::Instructor::CheckMixtureForStart>;

class Monitors : public CheckTable {
 public:
  void SetUp() override {
    CheckTable::SetUp();
    Both([](SimSnapshot& s) {
      s.BatteryMaster = 1;
      s.EngineCount = 2;
      s.EngineRunning1 = s.EngineRunning2 = True;
    });
  }
};

void Fuel(CheckTable& t, double from, double to) {
  t.prev.FuelTotalPercent = from;
  t.now.FuelTotalPercent = to;
}

TEST_F(Monitors, Boeing737FuelFallingBelowAThreshold) {
  // 51.2 to 50.9 crosses a threshold, and 50.9 is said as 50. 50.9 to 50.2 stays within 50 and is
  // silent, and 27 to 3 speaks once however far it falls, naming 3.
  const std::vector<std::string> says50 = {Always("b737\\FuelOurTotalIsPercent.WAV"), Number(50), Always("b737\\Percent.WAV")};
  Run({
          {"51.2 to 50.9 says 50", [](CheckTable& t) { Fuel(t, 51.2, 50.9); }, says50},
          {"50.9 to 50.2: both 50", [](CheckTable& t) { Fuel(t, 50.9, 50.2); }, {}},
          {"27 to 3: once, saying 3",
           [](CheckTable& t) { Fuel(t, 27, 3); },
           {Always("b737\\FuelOurTotalIsPercent.WAV"), Number(3), Always("b737\\Percent.WAV")}},
          {"battery off",
           [](CheckTable& t) {
             Fuel(t, 51.2, 50.9);
             t.now.BatteryMaster = 0;
           },
           {}},
      },
      AnnounceFuel737);
}

void N1(CheckTable& t, double one, double two) {
  t.now.EngineN1_1 = one;
  t.now.EngineN1_2 = two;
}

TEST_F(Monitors, EngineBalanceBeyondThreePoints) {
  // 80 and 86 have a mean of 83, each 3 away, which is silent. 80 and 87 have a mean of 83.5, each
  // 3.5 away, which warns. A stopped second engine, taxiing mode or a count of 5 each suppress the
  // warning.
  Run({
          {"80 and 86: each 3 from the mean", [](CheckTable& t) { N1(t, 80, 86); }, {}},
          {"80 and 87", [](CheckTable& t) { N1(t, 80, 87); }, {Perhaps("WeHaveAProblem.wav", 90, 80, 4)}},
          {"80 and 87, engine 2 not running",
           [](CheckTable& t) {
             N1(t, 80, 87);
             t.now.EngineRunning2 = False;
           },
           {}},
          {"80 and 87 while taxiing",
           [](CheckTable& t) {
             N1(t, 80, 87);
             t.SetMode(Mode(true, false, false, false));
           },
           {}},
          {"80 and 87, an engine count of 5",
           [](CheckTable& t) {
             N1(t, 80, 87);
             t.now.EngineCount = 5;
           },
           {}},
      },
      CheckEngineBalance);
}

TEST_F(Monitors, EnginesLostInFlight) {
  Run({
          {"both lost in one poll",
           [](CheckTable& t) { t.now.EngineRunning1 = t.now.EngineRunning2 = False; },
           {Perhaps("WeHaveLostAllEngines.wav", 81, 60, 8)}},
          {"one lost", [](CheckTable& t) { t.now.EngineRunning2 = False; }, {Perhaps("WeHaveLostAnEngine.wav", 81, 60, 8)}},
          {"on the ground",
           [](CheckTable& t) {
             t.now.EngineRunning2 = False;
             t.now.OnGround = 1;
           },
           {}},
          {"Cessna 152 single: glide and carburettor heat",
           [](CheckTable& t) {
             t.aircraft.cessna152 = true;
             // The count goes in both snapshots so that the only change is the engine stopping.
             // Single Cessnas add best glide, and only the 152 adds carburettor heat.
             t.Both([](SimSnapshot& s) { s.EngineCount = 1; });
             t.now.EngineRunning1 = False;
           },
           {Perhaps("WeHaveLostTheEngine.wav", 81, 60, 8), Perhaps("c152\\BestGlideSpeed.wav", 35, 60, 16),
            Perhaps("c152\\CarbHeatOn.wav", 40, 60, 16)}},
          {"Cessna 172 single",
           [](CheckTable& t) {
             t.aircraft.cessna172 = true;
             t.Both([](SimSnapshot& s) { s.EngineCount = 1; });
             t.now.EngineRunning1 = False;
           },
           {Perhaps("WeHaveLostTheEngine.wav", 81, 60, 8), Perhaps("c172\\BestGlideSpeed.wav", 35, 60, 16)}},
      },
      AnnounceEngineLossAirborne);
}

TEST_F(Monitors, MixtureBelowFullRichAtStart) {
  // 16199 is below full rich and 16200 is not. With both keys at start, each lean engine gets its
  // own call.
  Run({
          {"both engines started lean",
           [](CheckTable& t) {
             t.Both([](SimSnapshot& s) { s.EngineType = "Piston"; });
             t.options.monitorEngines = true;
             t.now.Magnetos1 = t.now.Magnetos2 = 4;
             t.now.Mixture1 = t.now.Mixture2 = 16199;
           },
           {Always("MixtureFullToStart.wav"), Always("MixtureFullToStart.wav")}},
          {"full rich",
           [](CheckTable& t) {
             t.Both([](SimSnapshot& s) { s.EngineType = "Piston"; });
             t.options.monitorEngines = true;
             t.now.Magnetos1 = 4;
             t.now.Mixture1 = 16200;
           },
           {}},
          {"option off",
           [](CheckTable& t) {
             t.Both([](SimSnapshot& s) { s.EngineType = "Piston"; });
             t.options.monitorEngines = false;
             t.now.Magnetos1 = 4;
           },
           {}},
      },
      CheckMixtureForStart);
}

// The aircraft's own words for the notch of a finding: notches 0 to 2 have them.
TEST_F(Monitors, TheAircraftsWordsForTheNotch) {
  const struct {
    const char* name;
    void (*aircraft)(AircraftKind&);
    size_t notch;
    std::vector<std::string> sounds;
  } cases[] = {
      {"Cessna 172 at notch 0", [](AircraftKind& a) { a.cessna172 = true; }, 0,
       {Perhaps("c172\\FlapsSpeed1.wav", 63, 30, 12)}},
      {"Cessna 172 at notch 1", [](AircraftKind& a) { a.cessna172 = true; }, 1,
       {Perhaps("c172\\FlapsSpeed2.wav", 54, 30, 12)}},
      {"Cessna 152 at notch 2", [](AircraftKind& a) { a.cessna152 = true; }, 2,
       {Perhaps("c152\\FlapsSpeed2.wav", 54, 30, 12)}},
      {"Boeing 737 at notch 2: no words of its own", [](AircraftKind& a) { a.boeing737 = true; }, 2, {}},
      {"Cessna 172 at notch 3", [](AircraftKind& a) { a.cessna172 = true; }, 3, {}},
      {"another aircraft", [](AircraftKind&) {}, 0, {}},
  };
  // Each case clears the log and resets the kind so nothing carries over. Notch 0 gives
  // FlapsSpeed1 and notches 1 and 2 give FlapsSpeed2, each with its own id.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    aircraft = AircraftKind{};
    c.aircraft(aircraft);
    pollCount = 601;  // not a third second: no Boeing advice
    PollContext p = Context();
    instructor::ProgramInstructor().AdviseFlapSpeed(p, c.notch);
    EXPECT_EQ(Sounds(), c.sounds);
  }
}

TEST_F(Monitors, Boeing737FlapAdviceReadsTheNotchBox) {
  aircraft.boeing737 = true;
  // Poll 600, unlike the 601 used above, lets the Boeing advice speak.
  pollCount = 600;
  figures.FlapSpeeds = {180, 170, 160, 150, 140, 130, 120, 110, 100};
  form.txtFlapPos(2).SetText("5.7");
  PollContext p = Context();
  // The box's 5.7 is said as 5, and the speed is FlapSpeeds at the notch passed in: index 2, which
  // is 160.
  instructor::ProgramInstructor().AdviseFlapSpeed(p, 2);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{Always("b737\\YouCanHave.WAV"), Number(5),
                                               Always("b737\\DegreesOfFlapsBelow.WAV"), Number(160), Always("Knots.WAV")}));

  // A box that holds no number leaves the advice out.
  seams.log.Clear();
  form.txtFlapPos(2).SetText("abc");
  instructor::ProgramInstructor().AdviseFlapSpeed(p, 2);
  // Only the degrees box changed, so the missing number alone leaves out the whole advice, speed
  // included.
  EXPECT_TRUE(Sounds().empty());
  // The finding is the monitor's to count.
  EXPECT_EQ(CurrentFlightRecord().FlapSpeedExceeded, 0);
}

}  // namespace
}  // namespace vantorra::testsupport
