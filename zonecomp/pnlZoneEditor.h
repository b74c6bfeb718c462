// The "Zone Editor" page: the depth of every zone in every well as a grid,
// rows for zones and columns for wells. Each edited cell goes into the
// project's zone at once.
#pragma once

#include <wx/panel.h>

#include <utility>
#include <vector>

#include "Zone.h"

class LabelSizedGrid;
class Project;
class wxGrid;
class wxGridEvent;
class wxKeyEvent;
class wxShowEvent;
class wxStaticText;

class pnlZoneEditor : public wxPanel {
 public:
  pnlZoneEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // Shows the project: row k is zone k, column i well i. The grid is
  // rebuilt only when the wells or zones it shows changed, and a hidden page
  // waits until it is shown.
  void RefreshLists(Project* newProject);
  // Empties the grid of rows and columns; the project pointer stays.
  void Reset();
  wxGrid* GetGrid() const;

  static const long ID_STATICTEXT1;
  static const long ID_GRID1;

 private:
  void OnGridCellChanging(wxGridEvent& event);
  void OnGridCellChange(wxGridEvent& event);
  void OnGridKeyDown(wxKeyEvent& event);
  void OnShow(wxShowEvent& event);
  bool IsDepthCell(int row, int col) const;
  // Stores the depth and shows it as stored; -999.25 is no depth.
  void StoreDepth(int row, int col, double depth);
  // Rebuilds the grid unless it shows the project as it is.
  void ShowProject();
  bool ShowsProject() const;
  void Rebuild();

  Project* project = nullptr;
  wxStaticText* caption = nullptr;
  LabelSizedGrid* grid = nullptr;
  // What the grid was built from: the wells' ids and names and the zones
  // (ids, names and depths), so a refresh that changes none of them costs
  // a comparison instead of a grid of tens of thousands of columns.
  std::vector<std::pair<int, wxString>> shownWells;
  std::vector<Zone> shownZones;
  // A refresh came while the page was hidden.
  bool waiting = false;
};
