#pragma once
// Keeps a handler from running inside itself: a message box or window opened during it runs a
// nested event loop, in which the handler's timer can fire again. That inner run is skipped.
//
//   static bool busy = false;
//   ReentryGuard guard(busy);
//   if (!guard.Entered()) return;
namespace vantorra {

class ReentryGuard {
 public:
  explicit ReentryGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
  ~ReentryGuard() {
    if (entered_) busy_ = false;
  }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;
  bool Entered() const { return entered_; }

 private:
  bool& busy_;
  bool entered_;
};

}  // namespace vantorra
