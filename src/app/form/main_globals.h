#pragma once
// Program-wide values kept by the main window's module: the flight state that start-up and
// every Connect reset (shared with the monitor, the instructor and the evaluation), and the
// window's own shared values.
#include <array>
#include <string>

#include "core/checked.h"
#include "core/types.h"

namespace vantorra {

// ---- Flight state (reset once at start; some also at every connect).
extern Integer FlightNumber;
extern double LandingScore;
extern double CircuitScore;
extern double FlightScore;
extern Integer TouchdownHandled;
extern Integer AwaitingTouchdown;
extern Long ILSGlideslopeDeviationSum;
extern Long ILSLocalizerDeviationSum;
extern Long ILSGlideslopeSamples;
extern Long ILSLocalizerSamples;
extern Long ILSGlideslopeDeviation;
extern Long ILSLocalizerDeviation;
extern Long NonILSGlideslopeDeviationSum;
extern Long NonILSLocalizerDeviationSum;
extern Long NonILSGlideslopeSamples;
extern Long NonILSLocalizerSamples;
extern Long NonILSGlideslopeDeviation;
extern Long NonILSLocalizerDeviation;
extern Currency StableVSPolls;
extern Currency DescentPolls;
// Due times of the light reminders and the APU shutdown; 999999 when not armed.
extern Currency LightsLandingOnDue;
extern Currency LightsLandingOffDue;
extern Currency LightsStrobesOnDue;
extern Currency LightsStrobesOffDue;
extern Currency LightsTaxiOnDue;
extern Currency LightsTaxiOffDue;
extern Currency LightsBeaconOnDue;
extern Currency LightsBeaconOffDue;
extern Currency LightsNavOnDue;
extern Currency LightsNavOffDue;
extern Currency APUShutdownTime;
extern Currency FlightModeStartTime;
extern Currency PrimerStrokes;
extern Boolean CrashedSinceConnect;
extern Boolean UnknownAircraftNoted;
extern Boolean GlideslopeHeldToFlare;
extern Boolean VisualGlideslopeHeldToFlare;
extern Boolean CrashDetected;
extern Boolean HasBeenAirborne;
extern Boolean TaxiAdviceGiven;
extern Boolean Circuits;
// Poll count at which each instructor message (id 0 to 200) was last played.
extern std::array<Long, 201> MessageThrottle;
extern Boolean FSXPlanLoaded;
extern std::string FailureEventList;
// Whether the random weather of the approach has been applied in this session.
extern Boolean WeatherApplied;
// The caption text of the message now playing.
extern std::string CaptionText;
// Set at the first ready poll of a session; cleared only at disconnect.
extern Boolean MonitoringStarted;

// ---- The window's shared values.
// The start-up scenario's path ("" for none).
extern std::string AutoLoadScenarioFileName;
// The chosen instructor voice: a sub-folder of the program's Sound folder.
extern std::string InstructorFolder;
// Texts handed to and returned by the file pickers.
extern std::string DialogArgument;
extern std::string DialogFileName;
// Cleared at start so that the first sound-timer tick shows the tip of the day once.
extern Boolean StartupTipDone;
// True in an instance that found another one running; it saves nothing when it closes.
extern Boolean DuplicateInstance;

}  // namespace vantorra
