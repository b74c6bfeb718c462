// One zone of a cross section: its marks and correlation lines are drawn
// when shown.
#pragma once

struct ZoneFlag {
  int zoneId = -1;
  bool shown = true;
};
