// The "Zone Editor" page: the depth of every zone in every well as a grid,
// rows for zones and columns for wells. Each edited cell goes into the
// project's zone at once.
#pragma once

#include <wx/panel.h>

class LabelSizedGrid;
class Project;
class wxGrid;
class wxGridEvent;
class wxKeyEvent;
class wxStaticText;

class pnlZoneEditor : public wxPanel {
 public:
  pnlZoneEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // Rebuilds the grid: row k is zone k, column i well i.
  void RefreshLists(Project* newProject);
  // Removes all columns, then all rows; the project pointer stays.
  void Reset();
  wxGrid* GetGrid() const;

  static const long ID_STATICTEXT1;
  static const long ID_GRID1;

 private:
  void OnGridCellChanging(wxGridEvent& event);
  void OnGridCellChange(wxGridEvent& event);
  void OnGridKeyDown(wxKeyEvent& event);
  bool IsDepthCell(int row, int col) const;
  // Stores the depth and shows it as stored; -999.25 is no depth.
  void StoreDepth(int row, int col, double depth);

  Project* project = nullptr;
  wxStaticText* caption = nullptr;
  LabelSizedGrid* grid = nullptr;
};
