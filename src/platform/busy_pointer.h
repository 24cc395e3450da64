#pragma once
// The wait pointer over the whole application, while the program waits on something the user
// asked for: a page the desktop is opening, a window being printed. Without a window system (no
// QGuiApplication: the headless runners) nothing shows.

namespace vantorra::platform {

// Shows the wait pointer, over any shown already, until the matching EndBusyPointer.
void ShowBusyPointer();
// Ends the wait pointer shown last; nothing when none shows.
void EndBusyPointer();

// The wait pointer for the object's lifetime, or until End(): ended on every way out of a scope.
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer() { End(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

  // Ends it now (the wait is over before the object's end); later calls do nothing.
  void End();

 private:
  bool shown_ = true;
};

}  // namespace vantorra::platform
