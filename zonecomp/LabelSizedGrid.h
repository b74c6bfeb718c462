// A grid that can size every column to its label at once. Sizing them one by
// one with AutoSizeColLabelSize shifts the right edge of every later column
// each time, which costs seconds for a few ten thousand columns.
#pragma once

#include <wx/grid.h>

class LabelSizedGrid : public wxGrid {
 public:
  using wxGrid::wxGrid;

  // Each column as wide as AutoSizeColLabelSize would make it, but never
  // narrower than `narrowest`; the grid's extent is recomputed once. Labels
  // drawn by the grid itself only, not by a native header.
  void FitColsToLabels(int narrowest);
};
