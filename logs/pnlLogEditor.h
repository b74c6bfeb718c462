// The "Log Editor" page: one log of one well as a data grid with its curve
// tree, its statistics and its number of data.
#pragma once

#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/treebase.h>

#include <memory>
#include <utility>
#include <vector>

#include "LasImportExport.h"
#include "LasLog.h"
#include "SashKeeper.h"

class Project;
class ProgressSink;
class ListChoice;
class wxCommandEvent;
class wxGrid;
class wxSplitterWindow;
class wxStaticText;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

class pnlLogEditor : public wxPanel {
 public:
  pnlLogEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);
  ~pnlLogEditor() override;

  // Takes the project, refills both choices and finds the shown well and log
  // again by id; what has gone is forgotten and the table emptied.
  void RefreshLists(Project* newProject);
  // Selects a well and a log by position and shows the log without progress.
  void SetSelection(int wellPosition, int logPosition);
  // Shows the well and log the project's saved state names.
  void RestoreState(const Project& saved);
  // Writes the positions of the shown well and log into the project's saved
  // state; while no well is shown, the positions last restored, unchanged.
  void StoreState(Project& target) const;
  // Forgets the selection and empties the grids and the tree.
  void Reset();
  int GetWellId() const { return wellId; }
  int GetLogId() const { return logId; }
  // The main window's AddLog, through which "Create Partial Log" adds its log.
  void SetAddLog(AddLogFunction function) { addLog = std::move(function); }

  // Shows the log in the grids, the tree and the number field; quiet shows no
  // progress dialog.
  void GenerateLogTable(bool quiet, LasLog log);
  // The same fill reporting to the given progress.
  void FillLogTable(LasLog log, ProgressSink& progress);

  static const long ID_STATICTEXT3;
  static const long ID_CHOICE3;
  static const long ID_STATICTEXT4;
  static const long ID_CHOICE1;
  static const long ID_TREECTRL1;
  static const long ID_STATICTEXT5;
  static const long ID_SPLITTERWINDOW1;
  static const long ID_GRID1;
  static const long ID_PANEL1;
  static const long ID_STATICTEXT2;
  static const long ID_STATICLINE2;
  static const long ID_STATICTEXT1;
  static const long ID_TEXTCTRL1;
  static const long ID_GRID2;
  static const long ID_MENUITEM1;
  static const long ID_MENUITEM2;
  static const long ID_MENUITEM3;
  static const long ID_MENUITEM4;

 private:
  void OnWellSelect(wxCommandEvent& event);
  void OnLogSelect(wxCommandEvent& event);
  void OnTreeRightClick(wxTreeEvent& event);
  void OnRenameColumn(wxCommandEvent& event);
  void OnDeleteColumn(wxCommandEvent& event);
  void OnAdvanceCalculator(wxCommandEvent& event);
  void OnCreatePartialLog(wxCommandEvent& event);

  // The data grid's row labels as wide as the largest row number.
  void FitRowLabels(int rowCount);
  // Row labels and a few value columns of the data grid.
  int LeastGridWidth() const;
  // The number field's least: a count of rows of the longest logs.
  int LeastCountWidth() const;
  // What the statistics and the grid ask of the sash between them, side by
  // side or one above the other as the splitter has them.
  SashKeeper::Widths StatisticsWidths() const;
  SashKeeper::Widths SideBySideWidths() const;
  SashKeeper::Widths StackedHeights() const;
  // Side by side where the grid keeps a few values beside the statistics,
  // else the statistics below the grid.
  int TableSplit(const wxSize& splitterSize) const;
  // The statistics' columns as wide as their values, so Min and Max read
  // whole, and their curve names up to a few words, whole in their tips.
  void FitStatisticsColumns();

  // The project's log at the current positions, null when none is shown.
  LasLog* ShownLog();
  // Position of the right-clicked curve, -1 when none.
  int ClickedCurve() const;
  void FillLogChoice(int wellPosition);
  void DropShownLog();

  Project* project = nullptr;
  int wellIndex = -1;
  int logIndex = -1;
  int wellId = -1;
  int logId = -1;
  // The saved positions last restored, written back while no well is shown:
  // positions that name nothing here survive a save. A shown well that
  // leaves the project clears them.
  int restoredWell = -1;
  int restoredLog = -1;
  std::vector<wxTreeItemId> curveItems;
  wxTreeItemId clickedItem;
  AddLogFunction addLog;

  ListChoice* wellChoice = nullptr;
  ListChoice* logChoice = nullptr;
  wxTreeCtrl* curveTree = nullptr;
  wxSplitterWindow* tableSplitter = nullptr;
  wxGrid* dataGrid = nullptr;
  wxPanel* statisticsPanel = nullptr;
  wxStaticText* statisticTitle = nullptr;
  wxStaticText* countLabel = nullptr;
  wxTextCtrl* numberField = nullptr;
  wxGrid* statisticsGrid = nullptr;
  wxImageList treeImages;
  wxMenu popupMenu;
  // The statistics keep their width, or the one the user gave them, while
  // the grid has room for a few value columns; they give way to their labels.
  std::unique_ptr<SashKeeper> sash;
};
