#pragma once
// A monitored session runs from Connect to Disconnect. The caption of cmdConnect, "Connect" or
// "Disconnect", is the session state that every poll reads.

namespace vantorra::app {

// The voice-command phrases handed to the speech control at connect, "|" between them.
extern const char* const kVoiceCommandVocabulary;

// Once at start: the flight state, the three traffic-area writes, and the 500 ms poll timer.
void ResetFlightState();
// Starts a session; false (with a message) when a simulator folder given does not exist.
bool ConnectToFS();
// Ends the session: unlocks what Connect locked, stops voice commands, offers the route map,
// applies the worsening-weather step. Always true.
bool DisconnectFromFS();
// The Connect button: connects when its caption is "Connect", disconnects otherwise.
void cmdConnect_Click();
// The poll timer's tick: one poll, never inside another one.
void FSPoll_Timer();

// Connects the handlers above to frmMain()'s controls and public operations.
void ConnectSessionHandlers();

}  // namespace vantorra::app
