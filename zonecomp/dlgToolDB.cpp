#include "dlgToolDB.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include <algorithm>

#include "BasicUI.h"
#include "DialogLayout.h"
#include "NameGrid.h"
#include "NameTips.h"
#include "Project.h"
#include "ToolDBEdit.h"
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
  Grid1->SetMinSize(wxSize(600, 400));
  Grid1->CreateGrid(10, 5);
  Grid1->SetSelectionMode(wxGrid::wxGridSelectRows);
  Grid1->EnableEditing(false);
  Grid1->EnableGridLines(true);
  Grid1->SetRowLabelSize(50);
  Grid1->SetDefaultColSize(100, true);
  Grid1->SetColLabelValue(0, "Name");
  Grid1->SetColLabelValue(1, "OD (inch)");
  Grid1->SetColLabelValue(2, "ID (Inch)");
  Grid1->SetColLabelValue(3, "Bitmap");
  Grid1->SetColLabelValue(4, "Plotting");
  Grid1->SetDefaultCellFont(Grid1->GetFont());
  Grid1->SetDefaultCellTextColour(Grid1->GetForegroundColour());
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
  // The rows are refilled under the user's eyes: the view stays where it was.
  int viewX = 0;
  int viewY = 0;
  Grid1->GetViewStart(&viewX, &viewY);
  Grid1->ClearSelection();
  if (Grid1->GetNumberRows() > 0) Grid1->DeleteRows(0, Grid1->GetNumberRows());
  if (!project) {
    refreshing = false;
    return;
  }
  Grid1->AppendRows(static_cast<int>(project->tools.size()));
  for (size_t i = 0; i < project->tools.size(); ++i) {
    const Tool& tool = project->tools[i];
    const int row = static_cast<int>(i);
    Grid1->SetCellValue(row, 0, tool.name);
    Grid1->SetCellValue(row, 1, DoubleToString(tool.outerDiameter));
    Grid1->SetCellValue(row, 2, DoubleToString(tool.innerDiameter));
    Grid1->SetCellValue(row, 3, "Bitmap[" + IntToString(tool.pictureIndex) + "]");
    Grid1->SetCellValue(row, 4, tool.centered ? "CENTER" : "MIRRORED");
  }
  // Names are read whole up to about forty characters, a longer one in the
  // tip over its cell; the other columns keep their width.
  Grid1->AutoSizeColumn(0, false);
  Grid1->SetColSize(
      0, std::max(Grid1->GetDefaultColSize(),
                  std::min(Grid1->GetColSize(0), NameColumnWidth(Grid1->GetDefaultCellFont()))));
  // A tip shown named a row as it was; the pointer's next move gives the new one's.
  Grid1->GetGridWindow()->UnsetToolTip();
  // The dialog grows to show every column whole.
  int width = Grid1->GetRowLabelSize() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) + 4;
  for (int col = 0; col < Grid1->GetNumberCols(); ++col) width += Grid1->GetColSize(col);
  if (width > Grid1->GetMinSize().x) {
    Grid1->SetMinSize(wxSize(width, Grid1->GetMinSize().y));
    GetSizer()->SetSizeHints(this);
    DialogLayout::FitToScreen(this);
  }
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

void dlgToolDB::SaveDatabase() {
  // Pictures are written with the records, so the picture positions in the
  // record file always name the pictures of the picture list, whatever was
  // changed and cancelled in the picture list before. Only what changed is
  // written: after a change of records alone, the record file.
  if (project) project->SaveToolDB(0, ToolDBImageListPath(), ToolDBRecordPath());
}

bool dlgToolDB::RunEditor(Tool& tool, int keptId) {
  dlgToolDBEditor editor(this);
  editor.project = project;
  if (keptId >= 0) editor.SetTool(tool);
  for (;;) {
    if (editor.ShowModal() != wxID_OK) return false;
    wxString refusal = editor.CheckFields();
    tool = editor.GetTool();
    // Completion files name tools by name: a second record of one name
    // would take the first one's place when a project is opened again.
    if (refusal.empty() && IsToolNameTaken(*project, tool.name, keptId))
      refusal = "A tool named \"" + tool.name +
                "\" is already in the database. Give the tool another name.";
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
  tool.number = static_cast<int>(project->tools.size());
  project->tools.push_back(tool);
  SaveDatabase();
  RefreshGrid();
}

void dlgToolDB::EditSelected() {
  if (!project || !HasValidRow() || selectedRow >= static_cast<int>(project->tools.size())) return;
  const Tool& current = project->tools[selectedRow];
  const int keptId = current.id;
  const int keptNumber = current.number;
  Tool tool = current;
  if (!RunEditor(tool, keptId)) return;
  tool.id = keptId;
  tool.number = keptNumber;
  project->tools[selectedRow] = tool;
  SaveDatabase();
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
  const Tool& tool = project->tools[selectedRow];
  const wxString use = FindToolUse(*project, tool.id);
  if (!use.empty()) {
    // Its items would lose their tool type and write an empty tool name.
    BasicUI::ShowMessageBox("Cannot delete the tool. Selected tool is still used in " + use + "!");
    return;
  }
  if (!BasicUI::AskYesNo("Are you sure to delete: " + tool.name + "?")) return;
  project->tools.erase(project->tools.begin() + selectedRow);
  // The record that takes the deleted one's place is the one chosen, or the
  // new last one when the last was deleted.
  selectedRow = std::min(selectedRow, static_cast<int>(project->tools.size()) - 1);
  SaveDatabase();
  RefreshGrid();
}

void dlgToolDB::OnOK(wxCommandEvent&) {
  if (IsModal())
    EndModal(wxID_OK);
  else
    SetReturnCode(wxID_OK);
}
