// "Import Well": a delimited text file split into a table, and the columns
// that hold each well's name, X and Y. The import command creates or updates
// one well per parsed row. The table takes edits, and the rows follow them:
// what the user typed over a parsed cell is what is imported.
#pragma once

#include <vector>

#include "ProgramDialog.h"
#include "WellCoordRow.h"

class DelimitedImportPanel;
class DelimitedTable;
class wxSpinCtrl;

class dlgWellImport : public ProgramDialog {
 public:
  dlgWellImport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // Empty for a row outside the parsed rows.
  wxString GetWellName(int row) const;
  const std::vector<WellCoordRow>& GetRows() const { return rows; }
  // Rows of the last parse left out because a coordinate is not a number.
  int GetRowsLeftOut() const { return rowsLeftOut; }

 private:
  // Every "Parse Table" takes the spins' columns and rebuilds the rows.
  void OnParsed(const DelimitedTable& table);
  // The rows from the table as it is now, in the columns of the last parse.
  void BuildRows(const DelimitedTable& table);

  DelimitedImportPanel* importPanel = nullptr;
  wxSpinCtrl* SpinCtrl1 = nullptr;
  wxSpinCtrl* SpinCtrl2 = nullptr;
  wxSpinCtrl* SpinCtrl3 = nullptr;

  int nameColumn = 0;
  int xColumn = 1;
  int yColumn = 2;
  std::vector<WellCoordRow> rows;
  int rowsLeftOut = 0;
};
