// The "Zone Editor" page: the depth of every zone in every well as a grid.
#pragma once

#include <wx/panel.h>

class Project;
class wxGrid;

class pnlZoneEditor : public wxPanel {
 public:
  pnlZoneEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // Rows are the project's zones, columns its wells.
  void RefreshLists(Project* newProject);
  // Removes all columns, then all rows.
  void Reset();
  wxGrid* GetGrid() const { return grid; }

 private:
  Project* project = nullptr;
  wxGrid* grid = nullptr;
};
