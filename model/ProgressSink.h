// Where long model operations report how far they are. The window side shows
// the figures in a progress dialog; tests and batch callers collect or drop
// them.
#pragma once

#include <wx/string.h>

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
