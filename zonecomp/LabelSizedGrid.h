// A grid of names that can size every column to its label at once. Sizing
// them one by one with AutoSizeColLabelSize shifts the right edge of every
// later column each time, which costs seconds for a few ten thousand columns.
#pragma once

#include <climits>

#include "NameGrid.h"

class LabelSizedGrid : public NameGrid {
 public:
  using NameGrid::NameGrid;

  // Each column as wide as AutoSizeColLabelSize would make it, but never
  // narrower than `narrowest` nor, for its label, wider than `widest` (a
  // name at its bound would push every later column out of reach, and is
  // cut in its middle with its tip); the grid's extent is recomputed once.
  // Labels drawn by the grid itself only, not by a native header.
  void FitColsToLabels(int narrowest, int widest = INT_MAX);
};
