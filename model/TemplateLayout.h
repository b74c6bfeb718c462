// The page settings and the track list of a plot template; the pickers keep
// a copy of this part alone.
#pragma once

#include <wx/string.h>

#include <vector>

#include "TemplateTrack.h"

class TemplateLayout {
 public:
  double PosX = 0;
  double PosY = 100;
  double Width = 500;
  double Height = 1000;
  // Scale depth units take 125 pixels.
  double Scale = 250;
  // Always equal to the length of tracks.
  int nTrack = 0;
  wxString AxisY = "DEPT";
  // Set by the renderer in its own copy; never stored.
  double depthTop = 0;
  double depthBottom = 100;
  int depthCurveIndex = -1;
  bool ShowTitle = false;
  // The page border is kept and written back; nothing draws it.
  bool BorderShow = true;
  int BorderLineWidth = 2;
  int BorderLineType = 0;
  wxString BorderLineColor;
  bool ZoneNameShow = true;
  // 0: well-top labels left of the tracks, 1: right of them.
  int ZoneNamePosition = 0;
  double ZoneNameWidth = 100;
  std::vector<TemplateTrack> tracks;
};
