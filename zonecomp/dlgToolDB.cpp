#include "dlgToolDB.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include <algorithm>

#include "BasicUI.h"
#include "DialogLayout.h"
#include "GridRows.h"
#include "NameGrid.h"
#include "NameTips.h"
#include "Project.h"
#include "dlgToolDBEditor.h"
#include "dlgToolImageList.h"
#include "function.h"

const long dlgToolDB::ID_GRID1 = wxNewId();
const long dlgToolDB::ID_STATICLINE1 = wxNewId();
const long dlgToolDB::ID_BUTTON1 = wxNewId();
const long dlgToolDB::ID_BUTTON2 = wxNewId();
const long dlgToolDB::ID_BUTTON5 = wxNewId();
const long dlgToolDB::ID_STATICLINE2 = wxNewId();
const long dlgToolDB::ID_BUTTON3 = wxNewId();
const long dlgToolDB::ID_BUTTON4 = wxNewId();

// The manager's cells, read from the project's records when drawn: a
// database of 10,000 tools is shown without writing 50,000 cell texts, and
// a step that changes one record redraws the rows in view, no more.
class ToolDBTable : public wxGridTableBase {
 public:
  // Shows this many rows of the project's records, telling the grid of the
  // rows that came or went at the end; the rows in view are drawn again.
  void ShowRows(const Project* shownProject, int count) {
    project = shownProject;
    const int before = rows;
    rows = count;
    ShowRowCount(*this, before, rows);
  }

  int GetNumberRows() override { return rows; }
  int GetNumberCols() override { return 5; }
  wxString GetValue(int row, int col) override {
    if (!project || row < 0 || row >= static_cast<int>(project->tools.size())) return wxString();
    const Tool& tool = project->tools[row];
    switch (col) {
      case 0:
        return tool.name;
      case 1:
        return DoubleToString(tool.outerDiameter);
      case 2:
        return DoubleToString(tool.innerDiameter);
      case 3:
        return "Bitmap[" + IntToString(tool.pictureIndex) + "]";
      case 4:
        return tool.centered ? "CENTER" : "MIRRORED";
      default:
        return wxString();
    }
  }
  // The table is not editable.
  void SetValue(int, int, const wxString&) override {}
  bool IsEmptyCell(int row, int col) override { return GetValue(row, col).empty(); }
  wxString GetColLabelValue(int col) override {
    static const char* const kLabels[] = {"Name", "OD (inch)", "ID (Inch)", "Bitmap", "Plotting"};
    return col >= 0 && col < 5 ? wxString(kLabels[col]) : wxString();
  }

 private:
  const Project* project = nullptr;
  // Empty rows until the first refresh, as the grid is created.
  int rows = 10;
};

namespace {

wxButton* AddButton(wxWindow* parent, wxSizer* column, long id, const wxString& label,
                    const char* name) {
  auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, name);
  column->Add(button, 0, wxALL | wxEXPAND, 5);
  return button;
}

}  // namespace

dlgToolDB::dlgToolDB(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Completion Database Manager", wxDefaultPosition,
                    wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "wxID_ANY") {
  auto* outer = new wxBoxSizer(wxHORIZONTAL);
  auto* records = new NameGrid(this, ID_GRID1, wxDefaultPosition, wxSize(600, 400), 0, "ID_GRID1");
  // A name wider than its column is cut in its middle, so the user sees it
  // is cut and names alike but for their ends read apart; its tip shows it
  // whole.
  records->ShowNamesIn(0);
  Grid1 = records;
  table = new ToolDBTable;
  Grid1->SetTable(table, true, wxGrid::wxGridSelectRows);
  Grid1->EnableEditing(false);
  Grid1->EnableGridLines(true);
  Grid1->SetRowLabelSize(50);
  Grid1->SetDefaultColSize(100, true);
  Grid1->SetDefaultCellFont(Grid1->GetFont());
  Grid1->SetDefaultCellTextColour(Grid1->GetForegroundColour());
  // Names are read whole up to about forty characters, a longer one in the
  // tip over its cell; the width is the layout's, never measured over the
  // names, so no step measures 10,000 of them.
  Grid1->SetColSize(
      0, std::max(Grid1->GetDefaultColSize(), NameColumnWidth(Grid1->GetDefaultCellFont())));
  // Every column is shown whole.
  int width = Grid1->GetRowLabelSize() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) + 4;
  for (int col = 0; col < Grid1->GetNumberCols(); ++col) width += Grid1->GetColSize(col);
  Grid1->SetMinSize(wxSize(std::max(600, width), 400));
  outer->Add(Grid1, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(-1, 10),
                                 wxLI_VERTICAL, "ID_STATICLINE1");
  outer->Add(StaticLine1, 0, wxALL | wxEXPAND, 5);

  auto* column = new wxBoxSizer(wxVERTICAL);
  Button1 = AddButton(this, column, ID_BUTTON1, "Add", "ID_BUTTON1");
  Button2 = AddButton(this, column, ID_BUTTON2, "Edit", "ID_BUTTON2");
  Button5 = AddButton(this, column, ID_BUTTON5, "Image List", "ID_BUTTON5");
  StaticLine2 = new wxStaticLine(this, ID_STATICLINE2, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE2");
  column->Add(StaticLine2, 0, wxALL | wxEXPAND, 5);
  Button3 = AddButton(this, column, ID_BUTTON3, "Delete", "ID_BUTTON3");
  column->AddStretchSpacer(1);
  Button4 = AddButton(this, column, ID_BUTTON4, "OK", "ID_BUTTON4");
  outer->Add(column, 0, wxALL | wxEXPAND, 5);
  DialogLayout::FitToSizer(this, outer);
  Centre();

  Grid1->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &dlgToolDB::OnGridCellDClick, this);
  Grid1->Bind(wxEVT_GRID_SELECT_CELL, &dlgToolDB::OnGridSelectCell, this);
  Button1->Bind(wxEVT_BUTTON, &dlgToolDB::OnAdd, this);
  Button2->Bind(wxEVT_BUTTON, &dlgToolDB::OnEdit, this);
  Button5->Bind(wxEVT_BUTTON, &dlgToolDB::OnImageList, this);
  Button3->Bind(wxEVT_BUTTON, &dlgToolDB::OnDelete, this);
  Button4->Bind(wxEVT_BUTTON, &dlgToolDB::OnOK, this);
}

void dlgToolDB::RefreshGrid() {
  // The grid moves its cursor while rows go and come; that is no choice of
  // the user's and must not change the remembered row.
  refreshing = true;
  // The rows change under the user's eyes: the view stays where it was.
  int viewX = 0;
  int viewY = 0;
  Grid1->GetViewStart(&viewX, &viewY);
  Grid1->ClearSelection();
  table->ShowRows(project, project ? static_cast<int>(project->tools.size()) : 0);
  // A tip shown named a row as it was; the pointer's next move gives the new one's.
  Grid1->GetGridWindow()->UnsetToolTip();
  Grid1->Scroll(viewX, viewY);
  // Edit and Delete act on the remembered row, so the user sees it chosen.
  if (HasValidRow()) {
    Grid1->SetGridCursor(selectedRow, 0);
    Grid1->SelectRow(selectedRow);
    Grid1->MakeCellVisible(selectedRow, 0);
  }
  refreshing = false;
}

bool dlgToolDB::HasValidRow() const {
  return selectedRow >= 0 && selectedRow < Grid1->GetNumberRows();
}

bool dlgToolDB::RunEditor(Tool& tool, int keptId) {
  dlgToolDBEditor editor(this);
  editor.project = project;
  if (keptId >= 0) editor.SetTool(tool);
  for (;;) {
    if (editor.ShowModal() != wxID_OK) return false;
    wxString refusal = editor.CheckFields();
    tool = editor.GetTool();
    if (refusal.empty()) refusal = project->ToolNameRefusal(tool.name, keptId);
    if (refusal.empty()) return true;
    BasicUI::ShowMessageBox(refusal);
  }
}

void dlgToolDB::OnAdd(wxCommandEvent&) {
  if (!project) return;
  // A database of more tools than its file may hold would be read back
  // without any.
  if (project->tools.size() >= Project::kMaxTools) {
    BasicUI::ShowMessageBox(ListFullMessage("The tool database", Project::kMaxTools, "tools"));
    return;
  }
  Tool tool;
  if (!RunEditor(tool, -1)) return;
  // Not written (told), it stays in the table: the next write or Close asks.
  project->AddTool(tool);
  RefreshGrid();
}

void dlgToolDB::EditSelected() {
  if (!project || !HasValidRow() || selectedRow >= static_cast<int>(project->tools.size())) return;
  const Tool& current = project->tools[selectedRow];
  const int keptId = current.id;
  Tool tool = current;
  if (!RunEditor(tool, keptId)) return;
  project->EditTool(selectedRow, tool);
  // Another program's records read with the write may have moved it.
  const int moved = project->FindToolById(keptId);
  if (moved >= 0) selectedRow = moved;
  RefreshGrid();
}

void dlgToolDB::OnGridSelectCell(wxGridEvent& event) {
  if (!refreshing) selectedRow = event.GetRow();
  event.Skip();
}

void dlgToolDB::OnGridCellDClick(wxGridEvent& event) {
  selectedRow = event.GetRow();
  EditSelected();
}

void dlgToolDB::OnEdit(wxCommandEvent&) { EditSelected(); }

void dlgToolDB::OnImageList(wxCommandEvent&) {
  dlgToolImageList list(this);
  list.project = project;
  list.RefreshList();
  list.ShowModal();
  // Deleted pictures move the positions the "Bitmap" column shows.
  RefreshGrid();
}

void dlgToolDB::OnDelete(wxCommandEvent&) {
  if (!project || !HasValidRow() || selectedRow >= static_cast<int>(project->tools.size())) return;
  const wxString refusal = project->ToolDeleteRefusal(selectedRow);
  if (!refusal.empty()) {
    BasicUI::ShowMessageBox(refusal);
    return;
  }
  if (!BasicUI::AskYesNo("Are you sure to delete: " + project->tools[selectedRow].name + "?"))
    return;
  project->DeleteTool(selectedRow);
  // The record that takes the deleted one's place is the one chosen, or the
  // new last one when the last was deleted.
  selectedRow = std::min(selectedRow, static_cast<int>(project->tools.size()) - 1);
  RefreshGrid();
}

void dlgToolDB::OnOK(wxCommandEvent&) {
  if (IsModal())
    EndModal(wxID_OK);
  else
    SetReturnCode(wxID_OK);
}
