// One well-top mark of a log plot: a zone's depth in the plotted well, drawn
// as a line across the tracks with the zone's name beside it.
#pragma once

#include <wx/string.h>

#include "ZoneDepth.h"

class WellTopMark {
 public:
  int zoneId = -1;
  wxString name;
  // kNullDepth when the zone has no depth in this well.
  double depth = kNullDepth;
  wxString colour;
  int lineWidth = 1;
  // 0 solid, 1 dotted, 2 long dashes, 3 short dashes, 4 dot and dash.
  int lineStyle = 0;
  // A hidden mark stays in the list but is not drawn.
  bool shown = true;

  // False for a mark without a depth in this well.
  bool HasDepth() const;
};
