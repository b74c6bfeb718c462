// The tool database manager: the records in a table, each change made in
// the project and written to the tool folder at once.
#pragma once

#include "ProgramDialog.h"

class wxButton;
class wxGrid;
class wxGridEvent;
class wxStaticLine;
class Project;
class Tool;
class ToolDBTable;

class dlgToolDB : public ProgramDialog {
 public:
  dlgToolDB(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);

  void RefreshGrid();
  void EditSelected();

  Project* project = nullptr;
  int selectedRow = -1;

  static const long ID_GRID1;
  static const long ID_STATICLINE1;
  static const long ID_BUTTON1;
  static const long ID_BUTTON2;
  static const long ID_BUTTON5;
  static const long ID_STATICLINE2;
  static const long ID_BUTTON3;
  static const long ID_BUTTON4;

 private:
  void OnGridCellDClick(wxGridEvent& event);
  void OnGridSelectCell(wxGridEvent& event);
  void OnAdd(wxCommandEvent& event);
  void OnEdit(wxCommandEvent& event);
  void OnImageList(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  // Shows the editor until it is cancelled or gives a name no other record
  // has; false when cancelled.
  bool RunEditor(Tool& tool, int keptId);
  bool HasValidRow() const;

  bool refreshing = false;
  // The grid's cells, owned by the grid.
  ToolDBTable* table = nullptr;
  wxGrid* Grid1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
  wxButton* Button1 = nullptr;
  wxButton* Button2 = nullptr;
  wxButton* Button5 = nullptr;
  wxStaticLine* StaticLine2 = nullptr;
  wxButton* Button3 = nullptr;
  wxButton* Button4 = nullptr;
};
