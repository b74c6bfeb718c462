// One well of a cross section: its own log plot and where it stands.
#pragma once

#include <cstdint>

#include "PlotObject.h"

class CrossSectionColumn {
 public:
  PlotObject plot;
  // Left edge of the column's image in the section image.
  double x = 0;
  // Downward shift of the column's image in pixels, set by a flattening.
  double yShift = 0;
  double imageWidth = 0;
  double imageHeight = 0;
  bool marksDirty = true;
  bool tracksDirty = true;
  // The plotted log is found again by these ids before every use: adding or
  // removing logs and wells moves the logs in memory.
  int wellId = -1;
  int logId = -1;
  // What the column's picture is drawn from: the key of its kept tiles,
  // worked out when the column is first drawn after a Draw.
  uint64_t signature = 0;
  bool signatureKnown = false;
};
