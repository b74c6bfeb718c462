// One area fill of a log track, between two curves or a curve and an edge.
#pragma once

#include <wx/string.h>

class TemplateArea {
 public:
  TemplateArea();

  // The NameX of a curve of the same track, "$LEFT_BORDER" or "$RIGHT_BORDER".
  wxString CurveLeft;
  wxString CurveRight;
  wxString Color;
};
