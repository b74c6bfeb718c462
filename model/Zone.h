// A named horizon (well top) with its depth in some or all wells and the
// line style it is drawn with.
#pragma once

#include <wx/string.h>

#include <vector>

#include "ZoneDepth.h"

class Zone {
 public:
  explicit Zone(const wxString& zoneName);

  wxString GetName() const { return name; }
  void SetName(const wxString& newName) { name = newName; }
  int GetID() const { return id; }

  // Replaces the depth of the well's first entry, or appends an entry.
  void SetDepth(int wellId, double depth);

  void SetLineStyle(int style) { lineStyle = style; }
  int GetLineStyle() const { return lineStyle; }
  void SetLineWidth(int width) { lineWidth = width; }
  int GetLineWidth() const { return lineWidth; }
  void SetColour(const wxString& colourText) { colour = colourText; }
  wxString GetColour() const { return colour; }

  wxString name;
  std::vector<ZoneDepth> depths;
  // 0 solid, 1 dotted, 2 long dashes, 3 short dashes, 4 dot and dash.
  int lineStyle = 0;
  int lineWidth = 2;
  wxString colour;
  int id;
};
