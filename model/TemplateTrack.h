// One track of a plot template: a log track (curves and area fills) or a
// completion track (the completion diagram).
#pragma once

#include <wx/string.h>

#include <vector>

#include "TemplateArea.h"
#include "TemplateCurve.h"

class TemplateTrack {
 public:
  enum { LogTrack = 0, CompletionTrack = 1 };

  double PosX = 100;
  double Width = 100;
  double Height = 100;
  bool BorderShow = true;
  int BorderLineWidth = 2;
  // Kept and written back; the frame is always drawn solid.
  int BorderLineType = 0;
  wxString BorderLineColor = "rgb(0,0,0)";
  int HeaderFontSize = 10;
  int Type = LogTrack;
  // The counts the template file stores. Template::Load and the template
  // editor's commands keep them equal to the lengths of curves and areas; a
  // track built in code sets them itself, so the writer (Template::Save), the
  // renderer and the template editor walk the shorter of count and list.
  int nCurve = 0;
  int nArea = 0;
  std::vector<TemplateCurve> curves;
  std::vector<TemplateArea> areas;
  // Completion tracks only.
  double WidthComp = 100;
  bool UseWellDiameterLog = false;
  // Set by the renderer in its own copy of a completion track; never stored.
  double depthTop = 0;
  double depthBottom = 0;
};
