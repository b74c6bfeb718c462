// The grid of one axis of a template curve: a fine and a coarse layer.
#pragma once

#include "GridLineStyle.h"

class CurveAxisGrid {
 public:
  CurveAxisGrid();

  GridLineStyle Micro;
  GridLineStyle Macro;
};
