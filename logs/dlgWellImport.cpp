/*
 * Puts a delimited-import panel in the dialog and adds three spins that pick the 1-based columns
 * for the well name, X and Y. When the panel parses, OnParsed copies the spins into 0-based
 * columns and builds the rows. An edited cell rebuilds the rows from the current table with those
 * same columns, so a change to a spin only takes effect at the next parse.
 */
#include "dlgWellImport.h"

#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include "DelimitedImportPanel.h"
#include "DialogLayout.h"
#include "Resources.h"

dlgWellImport::dlgWellImport(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Import Well", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  SetIcons(LoadResourceIconBundle("aaaa"));
  auto* outer = new wxBoxSizer(wxVERTICAL);
  importPanel = new DelimitedImportPanel(this, {});
  SpinCtrl1 = importPanel->AddColumnSpin("Well Name", "ID_STATICTEXT3", "ID_SPINCTRL1", 1, 1, 100);
  SpinCtrl2 = importPanel->AddColumnSpin("X-Coord", "ID_STATICTEXT4", "ID_SPINCTRL2", 2, 1, 100);
  SpinCtrl3 = importPanel->AddColumnSpin("Y-Coord", "ID_STATICTEXT6", "ID_SPINCTRL3", 3, 1, 100);
  importPanel->AddColumnNote(
      "Hints:\n- Existing well will be updated.\n- Non-exist well will be created.",
      "ID_STATICTEXT7");
  // The panel calls back after each parse with the table it built.
  importPanel->onParsed = [this](const DelimitedTable& table) { OnParsed(table); };
  // A user who corrects a cell after the parse expects the correction to be
  // imported, as Zonation › Import does; the spins still count from the next
  // parse.
  importPanel->GetGrid()->Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent& event) {
    // Skip lets the grid carry on with its own handling of the change.
    event.Skip();
    BuildRows(importPanel->GetTable());
  });
  outer->Add(importPanel, 1, wxALL | wxEXPAND, 0);

  DialogLayout::AddSeparator(this, outer, wxID_ANY, "ID_STATICLINE4");
  DialogLayout::AddOkCancel(this, outer);
  CentreOnScreen();
}

wxString dlgWellImport::GetWellName(int row) const {
  if (row < 0 || row >= static_cast<int>(rows.size())) return wxString();
  return rows[row].name;
}

void dlgWellImport::OnParsed(const DelimitedTable& table) {
  // A spin value of 1 is column 0; the spins run from 1 to 100, so columns run from 0 to 99.
  nameColumn = SpinCtrl1->GetValue() - 1;
  xColumn = SpinCtrl2->GetValue() - 1;
  yColumn = SpinCtrl3->GetValue() - 1;
  BuildRows(table);
}

void dlgWellImport::BuildRows(const DelimitedTable& table) {
  // The count of left-out rows is replaced on each build, not added to.
  rows = BuildWellCoordRows(table, nameColumn, xColumn, yColumn, &rowsLeftOut);
}
