/*
 * Gives each new zone a fresh id and a colour readable on white, and keeps its per-well depths.
 */
#include "Zone.h"

#include "function.h"

Zone::Zone(const wxString& zoneName)
    : name(zoneName), colour(ContrastingColourString()), id(NewID()) {}

void Zone::SetDepth(int wellId, double depth) {
  for (ZoneDepth& entry : depths) {
    if (entry.wellId == wellId) {
      entry.depth = depth;
      return;
    }
  }
  // A well with no entry yet gets one at the end.
  depths.push_back(ZoneDepth{wellId, depth});
}
