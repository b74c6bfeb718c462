// One layer (fine or coarse) of the grid drawn along one axis of a curve.
#pragma once

#include <wx/string.h>

class GridLineStyle {
 public:
  bool Shown = false;
  double Step = 1;
  int LineType = 0;
  wxString LineColor;
  int LineWidth = 1;
  bool LabelShown = false;
  // The three font fields are stored and written back; labels are drawn in
  // the track's header font whatever they hold.
  wxString FontName;
  int FontSize = 8;
  wxString FontColor;
};
