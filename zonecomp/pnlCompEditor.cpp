/*
 * Shows one well's completion package as a read-only item grid. The well and package are chosen
 * through two lists, and buttons add, edit and delete the package's items through the tool dialog.
 * The page remembers its choice by well and package ids as well as by positions, and recomputes
 * the positions from the ids before use, so it finds its choice again after the project's vectors
 * change. Refills go through ShowRowsOf or ShowNoRows, which raise movingCursor so that the cursor
 * moves they cause do not count as the user picking an item.
 */
#include "pnlCompEditor.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "BasicUI.h"
#include "CompItemTable.h"
#include "ListChoice.h"
#include "NameGrid.h"
#include "Project.h"
#include "Resources.h"
#include "dlgTool.h"
#include "function.h"

const long pnlCompEditor::ID_STATICTEXT1 = wxNewId();
const long pnlCompEditor::ID_CHOICE1 = wxNewId();
const long pnlCompEditor::ID_STATICTEXT2 = wxNewId();
const long pnlCompEditor::ID_CHOICE2 = wxNewId();
const long pnlCompEditor::ID_GRID1 = wxNewId();
const long pnlCompEditor::ID_STATICLINE1 = wxNewId();
const long pnlCompEditor::ID_BUTTON1 = wxNewId();
const long pnlCompEditor::ID_BUTTON3 = wxNewId();
const long pnlCompEditor::ID_BUTTON2 = wxNewId();

namespace {

// Makes a labelled button with the named resource picture left of the label. When the picture does
// not load, the button stays text-only.
wxButton* ToolButton(wxWindow* parent, long id, const wxString& label, const char* picture,
                     const char* name) {
  auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, name);
  const wxBitmap bitmap = LoadResourceBitmap(picture);
  if (bitmap.IsOk()) {
    button->SetBitmap(bitmap, wxLEFT);
  }
  return button;
}

}  // namespace

pnlCompEditor::pnlCompEditor(wxWindow* parent, wxWindowID, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL) {
  const wxFont captionFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  // The well and the package each with its label; the package goes below
  // the well where one line is too wide for the page (see OnSize).
  choices = new wxBoxSizer(wxHORIZONTAL);
  auto* wellPart = new wxBoxSizer(wxHORIZONTAL);
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Well Name", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT1");
  StaticText1->SetFont(captionFont);
  wellPart->Add(StaticText1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Choice1 = new ListChoice(this, ID_CHOICE1, wxDefaultSize, "ID_CHOICE1");
  Choice1->LetLayoutSetWidth();
  wellPart->Add(Choice1, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  choices->Add(wellPart, 1, wxEXPAND, 0);
  auto* packagePart = new wxBoxSizer(wxHORIZONTAL);
  StaticText2 = new wxStaticText(this, ID_STATICTEXT2, "    Completion Package", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT2");
  StaticText2->SetFont(captionFont);
  packagePart->Add(StaticText2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Choice2 = new ListChoice(this, ID_CHOICE2, wxDefaultSize, "ID_CHOICE2");
  Choice2->LetLayoutSetWidth();
  packagePart->Add(Choice2, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  choices->Add(packagePart, 1, wxEXPAND, 0);
  left->Add(choices, 0, wxEXPAND, 0);

  auto* items = new NameGrid(this, ID_GRID1, wxDefaultPosition, wxSize(600, 400), 0, "ID_GRID1");
  // An item's name and its tool's, alike but for their ends, read apart.
  items->ShowNamesIn(0);
  items->ShowNamesIn(1);
  Grid1 = items;
  // The table stays for the page's life, so a refill keeps the scroll.
  table = new CompItemTable;
  // The grid takes ownership of the table and selects whole rows.
  Grid1->SetTable(table, true, wxGrid::wxGridSelectRows);
  // Items change only through the tool dialog, never by typing in cells.
  Grid1->EnableEditing(false);
  Grid1->EnableGridLines(true);
  Grid1->SetRowLabelSize(50);
  Grid1->SetDefaultColSize(180, true);
  Grid1->SetDefaultCellFont(Grid1->GetFont());
  Grid1->SetDefaultCellTextColour(Grid1->GetForegroundColour());
  // It scrolls its rows and columns: on a small screen it gives way, down to
  // its row labels beside one column and a few rows.
  Grid1->SetMinSize(wxSize(Grid1->GetRowLabelSize() + Grid1->GetDefaultColSize(),
                           Grid1->GetColLabelSize() + 4 * Grid1->GetDefaultRowSize()));
  left->Add(Grid1, 1, wxALL | wxEXPAND, 5);
  row->Add(left, 1, wxEXPAND, 0);

  StaticLine1 = new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(-1, 10),
                                 wxLI_VERTICAL, "ID_STATICLINE1");
  row->Add(StaticLine1, 0, wxALL | wxEXPAND, 5);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  Button1 = ToolButton(this, ID_BUTTON1, "Add Tool", "comp_addtool", "ID_BUTTON1");
  buttons->Add(Button1, 0, wxALL | wxEXPAND, 5);
  Button3 = ToolButton(this, ID_BUTTON3, "Edit Tool", "comp_edittool", "ID_BUTTON3");
  buttons->Add(Button3, 0, wxALL | wxEXPAND, 5);
  Button2 = ToolButton(this, ID_BUTTON2, "Delete Tool", "comp_deletetool", "ID_BUTTON2");
  buttons->Add(Button2, 0, wxALL | wxEXPAND, 5);
  row->Add(buttons, 0, wxALL, 0);
  SetSizer(row);

  Choice1->Bind(wxEVT_CHOICE, &pnlCompEditor::OnWellSelect, this);
  Choice2->Bind(wxEVT_CHOICE, &pnlCompEditor::OnPackageSelect, this);
  Grid1->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &pnlCompEditor::OnEditToolCell, this);
  Grid1->Bind(wxEVT_GRID_SELECT_CELL, &pnlCompEditor::OnGridSelectCell, this);
  Button1->Bind(wxEVT_BUTTON, &pnlCompEditor::OnAddTool, this);
  Button3->Bind(wxEVT_BUTTON, &pnlCompEditor::OnEditTool, this);
  Button2->Bind(wxEVT_BUTTON, &pnlCompEditor::OnDeleteTool, this);
  Bind(wxEVT_SIZE, &pnlCompEditor::OnSize, this);

  Reset();
}

// Tries the lists side by side first, and stacks them when the sizer's minimum width exceeds the
// new width; e.g. a minimum of 700 on a 600-wide panel stacks them. Switching back to horizontal
// first lets them rejoin when the panel grows.
void pnlCompEditor::OnSize(wxSizeEvent& event) {
  choices->SetOrientation(wxHORIZONTAL);
  if (GetSizer()->GetMinSize().x > event.GetSize().x) choices->SetOrientation(wxVERTICAL);
  // The panel lays itself out after this.
  event.Skip();
}

// Forgets the well, package and item, both by position and by id, and empties the grid.
void pnlCompEditor::Reset() {
  wellIndex = -1;
  packageIndex = -1;
  itemIndex = -1;
  wellId = -1;
  packageId = -1;
  ShowNoRows();
  Grid1->SetSelectionMode(wxGrid::wxGridSelectRows);
}

// Drops the package and item choice but keeps the well.
void pnlCompEditor::ForgetPackage() {
  packageIndex = -1;
  packageId = -1;
  itemIndex = -1;
  ShowNoRows();
}

// movingCursor is saved and restored rather than cleared, so a call nested inside another refill
// leaves the outer guard raised. A gridPackageId of -1 marks a grid that shows no package.
void pnlCompEditor::ShowNoRows() {
  const bool wasMoving = movingCursor;
  movingCursor = true;
  Grid1->ClearSelection();
  table->ShowRows({});
  gridPackageId = -1;
  movingCursor = wasMoving;
}

// keepChoice asks to keep the chosen item and to skip a refill that would show the same rows.
// Without it the grid is always refilled and no item is chosen.
void pnlCompEditor::ShowRowsOf(const CompPackage& package, bool keepChoice) {
  std::vector<CompItemTable::Row> rows = CompItemTable::RowsOf(package);
  const bool samePackage = gridPackageId == package.GetID();
  // Nothing the user sees would change: the row, selection and scroll stay.
  if (keepChoice && samePackage && CompItemTable::ShowSame(table->Rows(), rows)) return;
  int chosenItem = -1;
  // The item is remembered by id because its row may move; e.g. item id 42 at row 3 is found again
  // at row 1 if two rows above it went away. If it is gone, itemIndex stays -1 and nothing is
  // selected.
  if (keepChoice && samePackage && itemIndex >= 0 && itemIndex < table->GetNumberRows())
    chosenItem = table->Rows()[itemIndex].itemId;
  itemIndex = -1;
  const bool wasMoving = movingCursor;
  movingCursor = true;
  // Batching holds repaints until every change is made, so the grid draws once.
  Grid1->BeginBatch();
  Grid1->ClearSelection();
  table->ShowRows(std::move(rows));
  gridPackageId = package.GetID();
  const int count = table->GetNumberRows();
  if (!samePackage && count > 0) {
    // Another package starts at its first row.
    Grid1->SetGridCursor(0, 0);
    Grid1->Scroll(0, 0);
  } else if (chosenItem != -1) {
    // The chosen item stays chosen wherever it moved.
    for (int row = 0; row < count; ++row) {
      if (table->Rows()[row].itemId != chosenItem) continue;
      itemIndex = row;
      // Keeps the cursor's column, or column 0 when the grid has no cursor.
      Grid1->SetGridCursor(row, Grid1->GetGridCursorCol() >= 0 ? Grid1->GetGridCursorCol() : 0);
      Grid1->SelectRow(row);
      break;
    }
  }
  Grid1->EndBatch();
  movingCursor = wasMoving;
}

// Only positions are stored, not ids. RestoreState hands them to SetSelection, which checks them
// against the current lists.
void pnlCompEditor::StoreState(Project& target) const {
  target.compEditorWell = wellIndex;
  target.compEditorPackage = packageIndex;
}

// Needs the project from RefreshLists first, because SetSelection does nothing without one.
void pnlCompEditor::RestoreState(const Project& saved) {
  SetSelection(saved.compEditorWell, saved.compEditorPackage);
}

// Refills the lists and finds the remembered well and package again by id, since their positions
// may have shifted. A vanished well resets the page; a vanished package forgets only the package.
void pnlCompEditor::RefreshLists(Project* newProject) {
  project = newProject;
  // The lists are refilled only when their names changed; what they show
  // chosen is set in every case.
  Choice1->ShowEntries(project ? NamesOf(project->wells) : wxArrayString());
  // Cleared first, so a well that cannot be found shows as unselected.
  Choice1->SetSelection(wxNOT_FOUND);
  if (!project || wellId == -1) {
    Choice2->Clear();
    return;
  }

  wellIndex = project->FindWellById(wellId);
  if (wellIndex < 0) {
    // The shown well is gone: nothing is shown, and nothing stored for it.
    Choice2->Clear();
    Reset();
    return;
  }
  const Well& well = project->wells[wellIndex];
  Choice1->SetSelection(wellIndex);
  Choice2->ShowEntries(NamesOf(well.packages));
  Choice2->SetSelection(wxNOT_FOUND);
  // With no remembered package, the package list shows nothing chosen and the grid is left as it
  // was.
  if (packageId != -1) {
    packageIndex = well.FindPackageById(packageId);
    if (packageIndex >= 0) {
      Choice2->SetSelection(packageIndex);
      // Refilled only when what it shows changed, keeping the chosen item.
      ShowRowsOf(well.packages[packageIndex], true);
    } else {
      ForgetPackage();
    }
  }
}

// Chooses by position, as StoreState saved it. A well outside both the list and the project
// changes nothing. A package outside the list leaves the well chosen with no package.
void pnlCompEditor::SetSelection(int wellPosition, int packagePosition) {
  if (!project) return;
  if (wellPosition >= 0 && wellPosition < static_cast<int>(Choice1->GetCount()) &&
      wellPosition < static_cast<int>(project->wells.size())) {
    const Well& well = project->wells[wellPosition];
    Choice1->SetSelection(wellPosition);
    wellIndex = wellPosition;
    wellId = well.GetID();
    Choice2->SetEntries(NamesOf(well.packages));
    ForgetPackage();
    if (packagePosition >= 0 && packagePosition < static_cast<int>(Choice2->GetCount())) {
      Choice2->SetSelection(packagePosition);
      packageIndex = packagePosition;
      FillToolGrid();
    }
  }
}

// Resolves the shown package from the ids on each call and updates both positions on the way, so
// it still finds the package after the vectors were reordered. It returns null when either one is
// gone. The pointer holds only until the package vector changes.
CompPackage* pnlCompEditor::ShownPackage() {
  if (!project || wellId == -1 || packageId == -1) return nullptr;
  wellIndex = project->FindWellById(wellId);
  if (wellIndex < 0) return nullptr;
  Well& well = project->wells[wellIndex];
  packageIndex = well.FindPackageById(packageId);
  if (packageIndex < 0) return nullptr;
  return &well.packages[packageIndex];
}

// Fills the grid from the package at the current positions and takes its id, so later lookups by
// id find it. Positions that do not name a package clear the package id and the grid.
void pnlCompEditor::FillToolGrid() {
  itemIndex = -1;
  if (!project || !project->IsValidPackageIndex(wellIndex, packageIndex)) {
    packageId = -1;
    ShowNoRows();
    return;
  }
  const CompPackage& package = project->wells[wellIndex].packages[packageIndex];
  packageId = package.GetID();
  // After the page's own change no item is chosen until the user picks one;
  // the scroll stays.
  ShowRowsOf(package, false);
}

// Picking the same well again does nothing. A new well fills the package list and leaves no
// package chosen.
void pnlCompEditor::OnWellSelect(wxCommandEvent& event) {
  const int position = event.GetSelection();
  if (position == wellIndex) return;
  if (!project || position < 0 || position >= static_cast<int>(project->wells.size())) return;
  const Well& well = project->wells[position];
  wellIndex = position;
  wellId = well.GetID();
  Choice2->SetEntries(NamesOf(well.packages));
  ForgetPackage();
}

void pnlCompEditor::OnPackageSelect(wxCommandEvent& event) {
  const int position = event.GetSelection();
  if (position == packageIndex) return;
  if (!project || !project->IsValidPackageIndex(wellIndex, position)) return;
  packageIndex = position;
  itemIndex = -1;
  FillToolGrid();
}

void pnlCompEditor::OnGridSelectCell(wxGridEvent& event) {
  // The page moving the cursor while it refills is no choice of the user's.
  if (movingCursor) {
    event.Skip();
    return;
  }
  const int row = event.GetRow();
  if (row >= 0) {
    itemIndex = row;
    Button3->Enable();
    Button2->Enable();
  } else {
    Button3->Disable();
    Button2->Disable();
    itemIndex = -1;
  }
  event.Skip();
}

// Refuses when no package is shown or when it already holds kMaxItems items. Otherwise the dialog
// opens until it is cancelled or gives a tool position, and the new item is built from that tool
// record.
void pnlCompEditor::OnAddTool(wxCommandEvent&) {
  CompPackage* package = ShownPackage();
  if (!package) {
    BasicUI::ShowMessageBox("Please select well and package first!");
    return;
  }
  if (package->items.size() >= CompPackage::kMaxItems) {
    BasicUI::ShowMessageBox(
        ListFullMessage("A completion package", CompPackage::kMaxItems, "items"));
    return;
  }
  dlgTool dialog(this);
  dialog.SetProject(project);
  // OK without a tool type warns and shows the same dialog again.
  while (dialog.ShowModal() == wxID_OK) {
    const wxString name = dialog.GetToolName();
    const int toolIndex = dialog.GetToolTypeIndex();
    if (toolIndex < 0 || toolIndex >= static_cast<int>(project->tools.size())) {
      BasicUI::ShowMessageBox("Please select tool type!");
      continue;
    }
    CompItem item;
    item.Set(name, project->tools[toolIndex], dialog.GetTop(), dialog.GetBottom());
    package->items.push_back(std::move(item));
    FillToolGrid();
    return;
  }
}

void pnlCompEditor::OnEditTool(wxCommandEvent&) { EditTool(); }

void pnlCompEditor::OnEditToolCell(wxGridEvent&) { EditTool(); }

// Edits the item at itemIndex and remembers it by id, because the dialog's event loop may let the
// package change. After OK the item is looked up by id again and is left alone if it is gone.
void pnlCompEditor::EditTool() {
  if (itemIndex < 0) return;
  CompPackage* package = ShownPackage();
  if (!package || itemIndex >= static_cast<int>(package->items.size())) return;
  const int itemId = package->items[itemIndex].id;
  dlgTool dialog(this);
  dialog.SetProject(project);
  dialog.SetItem(package->items[itemIndex]);
  while (dialog.ShowModal() == wxID_OK) {
    const int toolIndex = dialog.GetToolTypeIndex();
    if (toolIndex < 0 || toolIndex >= static_cast<int>(project->tools.size())) {
      BasicUI::ShowMessageBox("Please select tool type!");
      continue;
    }
    // Found again by id: the dialog ran an event loop.
    package = ShownPackage();
    if (!package) return;
    for (CompItem& item : package->items) {
      if (item.id != itemId) continue;
      item.SetName(dialog.GetToolName());
      item.SetTool(project->tools[toolIndex]);
      item.top = dialog.GetTop();
      item.bottom = dialog.GetBottom();
      break;
    }
    FillToolGrid();
    return;
  }
}

// Asks first, then removes the item by id from a package looked up afresh, since the question's
// event loop may have changed the package.
void pnlCompEditor::OnDeleteTool(wxCommandEvent&) {
  if (itemIndex < 0) return;
  CompPackage* package = ShownPackage();
  if (!package || itemIndex >= static_cast<int>(package->items.size())) return;
  const CompItem& item = package->items[itemIndex];
  const int itemId = item.id;
  if (BasicUI::ShowMessageBox("Are you sure to delete tool: " + item.GetName() + "?",
                              BasicUI::MessageBoxOptions().ButtonStyle(
                                  BasicUI::Buttons::OkCancel)) != BasicUI::Answer::Ok)
    return;
  package = ShownPackage();
  if (!package) return;
  package->RemoveItem(itemId);
  FillToolGrid();
}

// Tells whether an id is the well or package the page shows and logs which one. An id no longer
// found in the project counts as not in use.
bool pnlCompEditor::IsInUse(int id) const {
  if (id == -1 || !project) return false;
  if (id == wellId) {
    const int position = project->FindWellById(wellId);
    if (position < 0) return false;
    WriteLog("Well " + project->wells[position].GetName() + " is used in completion editor");
    return true;
  }
  if (id == packageId) {
    // The package's well is found from the package id rather than from the remembered well, and
    // its name goes into the log line.
    const int position = project->FindWellById(project->GetWellIdOfPackage(packageId));
    if (position < 0) return false;
    const Well& well = project->wells[position];
    const int packagePosition = well.FindPackageById(packageId);
    if (packagePosition < 0) return false;
    WriteLog("Completion package " + well.packages[packagePosition].GetName() + " in well " +
             well.GetName() + " is used in completion editor");
    return true;
  }
  return false;
}
