// The top of one zone in one well.
#pragma once

// The depth of a zone in a well that has none: written and read as this
// number in the project's files and the well tops tables.
constexpr double kNullDepth = -999.25;

struct ZoneDepth {
  int wellId = -1;
  double depth = 0.0;
};
