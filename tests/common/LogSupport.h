// Logs built in memory for tests: named curves with their samples.
#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

#include "LasLog.h"

namespace testsupport {

using LogColumns = std::vector<std::pair<wxString, std::vector<double>>>;

// A log with this name and nothing else, for lists that show logs by name.
inline LasLog NamedLog(const wxString& name) {
  LasLog log;
  log.SetName(name);
  return log;
}

// These curves in order and nothing else: no name, not loaded, no minimum
// or maximum worked out, for tests of what a log does to its own fields.
inline LasLog LogOf(const LogColumns& columns) {
  LasLog log;
  for (const auto& column : columns) {
    log.AddCurve(column.first);
    log.curves.back().samples = column.second;
  }
  return log;
}

// A loaded log of these curves in order, with its minimum and maximum kept.
inline LasLog MakeLog(const wxString& name, const LogColumns& columns, double nullValue = -999.25) {
  LasLog log = LogOf(columns);
  log.SetName(name);
  log.nullValue = nullValue;
  log.loaded = true;
  log.UpdateMinMax();
  return log;
}

}  // namespace testsupport
