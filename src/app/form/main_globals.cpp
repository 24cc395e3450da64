/*
 * Defines the program-wide values declared in main_globals.h, with the values they hold before
 * anything resets them.
 */
#include "app/form/main_globals.h"

namespace vantorra {

Integer FlightNumber = 1;
double LandingScore = 0;
double CircuitScore = 0;
double FlightScore = 0;
Integer TouchdownHandled = 0;
Integer AwaitingTouchdown = 0;
// The four deviation sums start at -55555 rather than 0, while their sample counts and the
// deviations themselves start at 0.
Long ILSGlideslopeDeviationSum = -55555;
Long ILSLocalizerDeviationSum = -55555;
Long ILSGlideslopeSamples = 0;
Long ILSLocalizerSamples = 0;
Long ILSGlideslopeDeviation = 0;
Long ILSLocalizerDeviation = 0;
Long NonILSGlideslopeDeviationSum = -55555;
Long NonILSLocalizerDeviationSum = -55555;
Long NonILSGlideslopeSamples = 0;
Long NonILSLocalizerSamples = 0;
Long NonILSGlideslopeDeviation = 0;
Long NonILSLocalizerDeviation = 0;
// These Currency values are default-constructed here; any armed or unarmed due time is set
// elsewhere.
Currency StableVSPolls;
Currency DescentPolls;
Currency LightsLandingOnDue;
Currency LightsLandingOffDue;
Currency LightsStrobesOnDue;
Currency LightsStrobesOffDue;
Currency LightsTaxiOnDue;
Currency LightsTaxiOffDue;
Currency LightsBeaconOnDue;
Currency LightsBeaconOffDue;
Currency LightsNavOnDue;
Currency LightsNavOffDue;
Currency APUShutdownTime;
Currency FlightModeStartTime;
Currency PrimerStrokes;
Boolean CrashedSinceConnect = False;
Boolean UnknownAircraftNoted = False;
Boolean GlideslopeHeldToFlare = False;
Boolean VisualGlideslopeHeldToFlare = False;
Boolean CrashDetected = False;
Boolean HasBeenAirborne = False;
Boolean TaxiAdviceGiven = False;
Boolean Circuits = False;
// One zeroed slot for each message id from 0 to 200, so no message starts out throttled.
std::array<Long, 201> MessageThrottle{};
Boolean FSXPlanLoaded = False;
std::string FailureEventList;
Boolean WeatherApplied = False;
std::string CaptionText;
Boolean MonitoringStarted = False;

// An empty name means no scenario loads at start.
std::string AutoLoadScenarioFileName;
std::string InstructorFolder;
std::string DialogArgument;
std::string DialogFileName;
// Starting false lets the first sound-timer tick show the tip once.
Boolean StartupTipDone = False;
Boolean DuplicateInstance = False;

}  // namespace vantorra
