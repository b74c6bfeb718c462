// One tool set into a completion package over a depth interval. The item
// keeps a full copy of the tool record it was made from.
#pragma once

#include <wx/string.h>

#include <utility>

#include "Tool.h"

class CompItem {
 public:
  CompItem();

  void Set(const wxString& itemName, const Tool& newTool, double topDepth, double bottomDepth);
  void SetTool(const Tool& newTool);
  Tool GetTool() const { return tool; }
  wxString GetName() const { return name; }
  void SetName(wxString newName) { name = std::move(newName); }

  wxString name;
  int id;
  // Id of the tool database record; names no record once it is deleted or
  // the database is read again.
  int toolId = 0;
  Tool tool;
  double top = 0;
  double bottom = 0;
};
