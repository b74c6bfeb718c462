// A progress that keeps every report, for tests of what a long task reports.
#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

#include "ProgressSink.h"

namespace testsupport {

class RecordingProgress : public ProgressSink {
 public:
  void Update(int percent, const wxString& text) override { steps.emplace_back(percent, text); }
  // Every report, in order.
  std::vector<std::pair<int, wxString>> steps;
};

}  // namespace testsupport
