// One curve of a log track: which log curve is drawn, how, and its grids.
#pragma once

#include <wx/string.h>

#include "CurveAxisGrid.h"

class TemplateCurve {
 public:
  TemplateCurve();

  wxString NameX;
  wxString NameY;
  wxString Color;
  int LineWidth = 2;
  int LineType = 0;
  bool Logaritmic = false;
  bool Reverse = false;
  double ScaleXMin = 0;
  double ScaleXMax = 100;
  double ScaleYMin = 0;
  double ScaleYMax = 100;
  // Set by the renderer in its own copy; never stored.
  int xCurveIndex = -1;
  int yCurveIndex = -1;
  CurveAxisGrid GridX;
  CurveAxisGrid GridY;
};
