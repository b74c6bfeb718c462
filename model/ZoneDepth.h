// The top of one zone in one well.
#pragma once

struct ZoneDepth {
  int wellId = -1;
  double depth = 0.0;
};
