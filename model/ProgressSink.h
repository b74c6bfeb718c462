// Where long model operations report how far they are. The window side shows
// the figures in a progress dialog; tests and batch callers collect or drop
// them.
#pragma once

#include <wx/string.h>

#include <chrono>
#include <functional>
#include <utility>

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // percent from 0 to 100; an empty text keeps the message shown before.
  virtual void Update(int percent, const wxString& text) = 0;
};

// Drops every report.
class NullProgressSink : public ProgressSink {
 public:
  void Update(int, const wxString&) override {}
};

// Passes on a report when its percentage moved by 5 or more since the last
// one passed on, moved at all and 40 ms have gone by, or a tenth of a second
// has gone by: a loop that reports each of tens of thousands of items would
// otherwise spend its time redrawing the dialog (each redraw takes
// milliseconds), while a slow item still shows its name and a loop of a
// few items shows every one. The end (100) is always passed on.
class ThrottledProgress : public ProgressSink {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // clock tells the time; a test passes one it moves itself.
  explicit ThrottledProgress(ProgressSink& sink, Clock clock = &std::chrono::steady_clock::now)
      : sink_(sink), clock_(std::move(clock)) {}
  void Update(int percent, const wxString& text) override {
    const auto now = clock_();
    const auto since = now - lastTime_;
    const bool moved = percent != last_;
    // The end always passes: a dialog that hides itself at 100 would
    // otherwise stay up until its owner goes.
    const bool far = last_ < 0 || percent - last_ >= 5 || last_ - percent >= 5 ||
                     (percent >= 100 && moved);
    if (!far && !(moved && since >= std::chrono::milliseconds(40)) &&
        since < std::chrono::milliseconds(100))
      return;
    last_ = percent;
    lastTime_ = now;
    sink_.Update(percent, text);
  }

 private:
  ProgressSink& sink_;
  Clock clock_;
  int last_ = -1;
  std::chrono::steady_clock::time_point lastTime_;
};
