#pragma once
// SIGTERM, SIGINT and SIGHUP as a request to end the program in order, wherever it waits: in its
// event loop, in a message box's loop, or on the simulator's answer. The signal handler only marks
// the request and makes a descriptor readable; whoever waits watches that descriptor and runs the
// stop action, which ends the process. Work that would start on its own from then on (a timer's
// tick, a queued click) asks StopRequested first and is left undone: it would open its windows
// over the stop's and keep the program from ending. A second stop signal asks for the end at
// once: the stop's own box, which would otherwise stay up a few seconds, closes on it.
#include <functional>

namespace vantorra::platform {

// Installs the handlers of the three signals (once; later calls do nothing). A signal this
// process was started with ignored (a background job of a script, nohup) stays ignored.
void WatchStopSignals();
// Readable once a stop was requested; -1 before WatchStopSignals.
int StopSignalDescriptor();
bool StopRequested();
// Readable once a second stop signal came; -1 before WatchStopSignals.
int RepeatedStopDescriptor();
bool StopRepeated();

// What ends the program on a stop request; it does not return. Until one is set, a stop request
// interrupts waits (they end as failed) and nothing else.
void SetStopAction(std::function<void()> action);
// Runs the stop action when a stop was requested and the action is not running already.
void ActOnStopRequest();
// Whether the stop action is running: a box it opens is the stop's own.
bool StopUnderWay();
// Whether a window may open now: always until a stop is requested, then only inside the stop's
// action (its own box). A window that takes a while to build asks again just before it shows.
bool WindowsMayOpen();

// A stop signal as the handler takes it (the first a request, the next its repetition), and the
// end of both; for tests.
void RequestStop();
void ClearStopRequest();

}  // namespace vantorra::platform
