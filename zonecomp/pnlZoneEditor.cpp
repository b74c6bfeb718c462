#include "pnlZoneEditor.h"

#include <wx/grid.h>
#include <wx/sizer.h>

#include "Project.h"

pnlZoneEditor::pnlZoneEditor(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL) {
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "ID_GRID1");
  grid->CreateGrid(0, 0);
  sizer->Add(grid, 1, wxEXPAND);
  SetSizer(sizer);
}

void pnlZoneEditor::RefreshLists(Project* newProject) {
  project = newProject;
  Reset();
  if (!project) return;
  const int rows = static_cast<int>(project->zones.size());
  const int cols = static_cast<int>(project->wells.size());
  if (rows > 0) grid->AppendRows(rows);
  if (cols > 0) grid->AppendCols(cols);
  for (int k = 0; k < rows; ++k) grid->SetRowLabelValue(k, project->zones[k].GetName());
  for (int i = 0; i < cols; ++i) grid->SetColLabelValue(i, project->wells[i].GetName());
}

void pnlZoneEditor::Reset() {
  if (grid->GetNumberCols() > 0) grid->DeleteCols(0, grid->GetNumberCols());
  if (grid->GetNumberRows() > 0) grid->DeleteRows(0, grid->GetNumberRows());
}
