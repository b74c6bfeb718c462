#include "dlgZoneImport.h"

#include <wx/checkbox.h>
#include <wx/dcscreen.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <algorithm>

#include "DelimitedImportPanel.h"
#include "DialogLayout.h"
#include "NameGrid.h"
#include "Well.h"
#include "WellColumnTable.h"
#include "function.h"

namespace {

// Beside a header's text: its border and margins, with room to spare.
constexpr int kHeaderTextMargin = 20;

}  // namespace

dlgZoneImport::dlgZoneImport(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Import Well", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  DelimitedImportPanel::Options options;
  options.emptyColumns = 1;
  // The switch beside the spin leaves the well grid the height for its
  // rows on a screen of 800 x 600.
  options.columnChoiceCells = 3;
  importPanel = new DelimitedImportPanel(this, options);
  Grid1 = importPanel->GetGrid();
  SpinCtrl1 = importPanel->AddColumnSpin("Zone Name", "ID_STATICTEXT3", "ID_SPINCTRL1", 1, 1, 100);
  CheckBox5 =
      new wxCheckBox(importPanel, wxID_ANY, "Create Zone if zone name doesn't exists",
                     wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX5");
  CheckBox5->SetValue(true);
  importPanel->AddBesideColumns(CheckBox5);
  auto* wellColumns =
      new NameGrid(importPanel, wxID_ANY, wxDefaultPosition, wxSize(311, 200), 0, "ID_GRID2");
  wellColumns->ShowNamesIn(0);
  Grid2 = wellColumns;
  // A row per well of a field of up to 200,000, read from the wells.
  columnTable = new WellColumnTable;
  Grid2->SetTable(columnTable, true);
  Grid2->EnableEditing(true);
  Grid2->EnableGridLines(true);
  Grid2->SetRowLabelSize(1);
  Grid2->SetDefaultColSize(140);
  Grid2->SetDefaultCellFont(GetFont());
  Grid2->SetDefaultCellTextColour(GetForegroundColour());
  // The headers are read whole, in their font as the grid draws them, and
  // the grid shows both columns; the header row is as high as its text.
  wxScreenDC dc;
  dc.SetFont(Grid2->GetLabelFont());
  int gridWidth = Grid2->GetRowLabelSize() + 4;
  for (int col = 0; col < 2; ++col) {
    Grid2->SetColSize(
        col, std::max(140, dc.GetTextExtent(Grid2->GetColLabelValue(col)).x + kHeaderTextMargin));
    gridWidth += Grid2->GetColSize(col);
  }
  Grid2->SetColLabelSize(dc.GetCharHeight() + kHeaderTextMargin / 2);
  Grid2->SetMinSize(
      wxSize(std::max(311, gridWidth + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X)), 200));
  importPanel->AddUnderColumns(Grid2, 1, wxALL | wxEXPAND);
  importPanel->AddColumnNote("Hints: \nUse 0 to ignore the well top column", "ID_STATICTEXT4");
  outer->Add(importPanel, 1, wxALL | wxEXPAND, 0);

  DialogLayout::AddSeparator(this, outer, wxID_ANY, "ID_STATICLINE4");
  DialogLayout::AddOkCancel(this, outer);
  Centre();
}

void dlgZoneImport::SetWells(std::vector<Well>* wells) {
  wellList = wells;
  const int before = Grid2->GetNumberRows();
  columnTable->SetWells(wells);
  // The grid is told of the rows the table lost and gained; its columns keep
  // their widths.
  if (before > 0) {
    wxGridTableMessage removed(columnTable, wxGRIDTABLE_NOTIFY_ROWS_DELETED, 0, before);
    Grid2->ProcessTableMessage(removed);
  }
  if (columnTable->GetNumberRows() > 0) {
    wxGridTableMessage added(columnTable, wxGRIDTABLE_NOTIFY_ROWS_APPENDED,
                             columnTable->GetNumberRows());
    Grid2->ProcessTableMessage(added);
  }
  Grid2->ForceRefresh();
}

const DelimitedTable& dlgZoneImport::GetTable() const { return importPanel->GetTable(); }

wxString dlgZoneImport::GetZoneName(int row) const { return GetCell(GetZoneNameColumn(), row); }

wxString dlgZoneImport::GetCell(int col, int row) const {
  if (col < 0 || col >= Grid1->GetNumberCols() || row < 0 || row >= Grid1->GetNumberRows())
    return wxString();
  return Grid1->GetCellValue(row, col);
}

int dlgZoneImport::GetWellTopColumn(int wellIndex) const {
  if (wellIndex < 0 || wellIndex >= Grid2->GetNumberRows()) return -1;
  // Only a column of the table counts; anything else leaves the well alone.
  const int column = StringToInt(Grid2->GetCellValue(wellIndex, 1));
  if (column < 1 || column > Grid1->GetNumberCols()) return -1;
  return column - 1;
}

int dlgZoneImport::GetRowCount() const { return Grid1->GetNumberRows(); }

int dlgZoneImport::GetZoneNameColumn() const { return SpinCtrl1->GetValue() - 1; }

bool dlgZoneImport::IsCreateZone() const { return CheckBox5->GetValue(); }
