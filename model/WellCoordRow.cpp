#include "WellCoordRow.h"

#include "DelimitedTable.h"
#include "function.h"

namespace {

// An empty cell is no coordinate typed: 0, as for a column the table lacks.
bool ReadCoordinate(const wxString& cell, double& value) {
  value = 0;
  return Trimmed(cell).empty() || ReadTypedNumber(cell, value);
}

}  // namespace

std::vector<WellCoordRow> BuildWellCoordRows(const DelimitedTable& table, int nameColumn,
                                             int xColumn, int yColumn, int* leftOut) {
  std::vector<WellCoordRow> rows;
  rows.reserve(table.GetRowCount());
  int refused = 0;
  for (int r = 0; r < table.GetRowCount(); ++r) {
    WellCoordRow row;
    row.name = table.GetCell(r, nameColumn);
    if (!ReadCoordinate(table.GetCell(r, xColumn), row.x) ||
        !ReadCoordinate(table.GetCell(r, yColumn), row.y)) {
      ++refused;
      continue;
    }
    rows.push_back(std::move(row));
  }
  if (leftOut) *leftOut = refused;
  return rows;
}
