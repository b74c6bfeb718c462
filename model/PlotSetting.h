// One saved plot selection: the log plot's, or one cross-section item's.
// Objects are referred to by their positions in the project's lists.
#pragma once

#include <wx/string.h>

struct PlotSetting {
  wxString name;
  int wellIndex = -1;
  int lasIndex = -1;
  int packageIndex = -1;
  int templateIndex = -1;
  bool useCustomDepth = false;
  double top = 0.0;
  double bottom = 1000.0;
  // Carried by the pages only; setting.ini does not store it.
  bool shown = false;
};
