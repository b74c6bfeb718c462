#include "pnlZoneEditor.h"

#include <wx/font.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstring>

#include "BasicUI.h"
#include "LabelSizedGrid.h"
#include "NameTips.h"
#include "Project.h"
#include "ZoneDepthTable.h"
#include "function.h"

const long pnlZoneEditor::ID_STATICTEXT1 = wxNewId();
const long pnlZoneEditor::ID_GRID1 = wxNewId();

pnlZoneEditor::pnlZoneEditor(wxWindow* parent, wxWindowID, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  caption = new wxStaticText(this, ID_STATICTEXT1, "Depth of Well Top:", wxDefaultPosition,
                             wxDefaultSize, 0, "ID_STATICTEXT1");
  caption->SetFont(wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
  sizer->Add(caption, 0, wxALL | wxALIGN_LEFT, 5);
  grid = new LabelSizedGrid(this, ID_GRID1, wxDefaultPosition, wxDefaultSize, 0, "ID_GRID1");
  grid->CreateGrid(0, 0);
  grid->EnableEditing(true);
  grid->EnableGridLines(true);
  grid->SetDefaultCellFont(GetFont());
  grid->SetDefaultCellTextColour(GetForegroundColour());
  sizer->Add(grid, 1, wxALL | wxEXPAND, 5);
  SetSizer(sizer);

  grid->Bind(wxEVT_GRID_CELL_CHANGING, &pnlZoneEditor::OnGridCellChanging, this);
  grid->Bind(wxEVT_GRID_CELL_CHANGED, &pnlZoneEditor::OnGridCellChange, this);
  grid->Bind(wxEVT_KEY_DOWN, &pnlZoneEditor::OnGridKeyDown, this);
  Bind(wxEVT_SHOW, &pnlZoneEditor::OnShow, this);
}

void pnlZoneEditor::RefreshLists(Project* newProject) {
  project = newProject;
  // A hidden page is brought up to date when the notebook shows it: edits of
  // a large field refresh the pages after every step.
  if (!IsShown()) {
    waiting = true;
    return;
  }
  ShowProject();
}

void pnlZoneEditor::OnShow(wxShowEvent& event) {
  event.Skip();
  if (event.IsShown() && waiting) ShowProject();
}

void pnlZoneEditor::ShowProject() {
  waiting = false;
  if (!ShowsProject()) Rebuild();
}

bool pnlZoneEditor::ShowsProject() const {
  const std::vector<Well> noWells;
  const std::vector<Zone> noZones;
  const std::vector<Well>& wells = project ? project->wells : noWells;
  const std::vector<Zone>& zones = project ? project->zones : noZones;
  if (wells.size() != shownWells.size() || zones.size() != shownZones.size()) return false;
  for (size_t i = 0; i < wells.size(); ++i)
    if (wells[i].GetID() != shownWells[i].first || wells[i].GetName() != shownWells[i].second)
      return false;
  // Depths compare as the bits they are: a NaN read from a file is shown as
  // it was.
  const auto sameEntry = [](const ZoneDepth& a, const ZoneDepth& b) {
    return a.wellId == b.wellId && std::memcmp(&a.depth, &b.depth, sizeof a.depth) == 0;
  };
  for (size_t k = 0; k < zones.size(); ++k) {
    const Zone& zone = zones[k];
    const Zone& shown = shownZones[k];
    if (zone.GetID() != shown.GetID() || zone.GetName() != shown.GetName() ||
        !std::equal(zone.depths.begin(), zone.depths.end(), shown.depths.begin(),
                    shown.depths.end(), sameEntry))
      return false;
  }
  return true;
}

void pnlZoneEditor::Rebuild() {
  Reset();
  if (!project) return;
  shownWells.reserve(project->wells.size());
  for (const Well& well : project->wells) shownWells.emplace_back(well.GetID(), well.GetName());
  shownZones = project->zones;
  // The grid reads the depths where they are kept: a million cells are
  // written as text only when drawn.
  auto* table = new ZoneDepthTable(project->wells, project->zones);
  grid->BeginBatch();
  grid->SetTable(table, true);
  grid->SetRowLabelSize(200);
  // Each column as wide as its well's name, and never narrower than a depth;
  // a long name is cut, so the wells after it stay within reach.
  grid->FitColsToLabels(grid->GetDefaultColSize(), NameColumnWidth(grid->GetLabelFont()));
  grid->EndBatch();
}

wxGrid* pnlZoneEditor::GetGrid() const { return grid; }

void pnlZoneEditor::Reset() {
  // The open editor and the cursor belong to a cell of the table that goes:
  // the grid keeps the cursor's place for the next table, so it goes to the
  // first cell, which every table but an empty one has.
  if (grid->IsCellEditControlEnabled()) grid->DisableCellEditControl();
  grid->ClearSelection();
  if (grid->GetNumberRows() > 0 && grid->GetNumberCols() > 0) grid->SetGridCursor(0, 0);
  grid->SetTable(new ZoneDepthTable({}, {}), true);
  shownWells.clear();
  shownZones.clear();
}

bool pnlZoneEditor::IsDepthCell(int row, int col) const {
  return project && row >= 0 && row < static_cast<int>(project->zones.size()) && col >= 0 &&
         col < static_cast<int>(project->wells.size()) && row < grid->GetNumberRows() &&
         col < grid->GetNumberCols();
}

void pnlZoneEditor::StoreDepth(int row, int col, double depth) {
  project->zones[row].SetDepth(project->wells[col].GetID(), depth);
  grid->SetCellValue(row, col, depth == kNullDepth ? wxString() : DoubleToString(depth));
  // The grid shows the zone as it is now.
  if (static_cast<size_t>(row) < shownZones.size())
    shownZones[row].depths = project->zones[row].depths;
}

void pnlZoneEditor::OnGridCellChanging(wxGridEvent& event) {
  const int row = event.GetRow();
  const int col = event.GetCol();
  if (!IsDepthCell(row, col)) return;
  const wxString text = event.GetString();
  double depth = 0;
  if (Trimmed(text).empty() || ReadTypedNumber(text, depth)) return;
  // Refused: the cell keeps the depth it had.
  event.Veto();
  BasicUI::ShowMessageBox(NotANumberMessage(
      "the depth of " + project->zones[row].GetName() + " in " + project->wells[col].GetName(),
      text));
}

void pnlZoneEditor::OnGridCellChange(wxGridEvent& event) {
  const int row = event.GetRow();
  const int col = event.GetCol();
  if (!IsDepthCell(row, col)) return;
  double depth = kNullDepth;
  const wxString text = grid->GetCellValue(row, col);
  if (!Trimmed(text).empty() && !ReadTypedNumber(text, depth)) {
    event.Veto();
    return;
  }
  StoreDepth(row, col, depth);
}

void pnlZoneEditor::OnGridKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const bool clears = key == WXK_DELETE || key == WXK_NUMPAD_DELETE;
  if (!clears || grid->IsCellEditControlEnabled() || event.HasModifiers()) {
    event.Skip();
    return;
  }
  // Delete clears the chosen cells to no depth, as in a spreadsheet; the
  // grid would otherwise open the editor and remove one character.
  bool cleared = false;
  for (const wxGridBlockCoords& block : grid->GetSelectedBlocks())
    for (int row = block.GetTopRow(); row <= block.GetBottomRow(); ++row)
      for (int col = block.GetLeftCol(); col <= block.GetRightCol(); ++col)
        if (IsDepthCell(row, col)) {
          StoreDepth(row, col, kNullDepth);
          cleared = true;
        }
  if (!cleared && IsDepthCell(grid->GetGridCursorRow(), grid->GetGridCursorCol()))
    StoreDepth(grid->GetGridCursorRow(), grid->GetGridCursorCol(), kNullDepth);
}
