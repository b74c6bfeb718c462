// Well tops from a delimited text table: one table row per zone, a column of
// zone names and, for each well of the project, the table column holding its
// top depth. The import command reads the table through the getters after OK,
// so cell edits made after parsing count.
#pragma once

#include <vector>

#include "ProgramDialog.h"

class DelimitedImportPanel;
class DelimitedTable;
class wxCheckBox;
class wxGrid;
class wxSpinCtrl;
class Well;
class WellColumnTable;

class dlgZoneImport : public ProgramDialog {
 public:
  // The id, position and size are not used.
  dlgZoneImport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // One column-grid row per well, its name and "0" (no column); the wells
  // must stay as they are while the dialog shows them.
  void SetWells(std::vector<Well>* wells);

  // The text in the zone-name column of a table row; empty when the spin
  // names a column the table lacks.
  wxString GetZoneName(int row) const;
  // Column first; empty for a cell outside the table.
  wxString GetCell(int col, int row) const;
  // The 0-based table column of the well's depths; below 0 ignores the well.
  int GetWellTopColumn(int wellIndex) const;
  int GetRowCount() const;
  // The zone-name column, 0-based.
  int GetZoneNameColumn() const;
  // "Create Zone if zone name doesn't exists".
  bool IsCreateZone() const;
  // The table with the user's edits.
  const DelimitedTable& GetTable() const;

 private:
  DelimitedImportPanel* importPanel = nullptr;
  wxGrid* Grid1 = nullptr;
  wxSpinCtrl* SpinCtrl1 = nullptr;
  wxCheckBox* CheckBox5 = nullptr;
  wxGrid* Grid2 = nullptr;
  WellColumnTable* columnTable = nullptr;

  std::vector<Well>* wellList = nullptr;
};
