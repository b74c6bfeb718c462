#include "WellCoordRow.h"

#include "DelimitedTable.h"
#include "ObjectName.h"
#include "function.h"

std::vector<WellCoordRow> BuildWellCoordRows(const DelimitedTable& table, int nameColumn,
                                             int xColumn, int yColumn, int* leftOut) {
  std::vector<WellCoordRow> rows;
  rows.reserve(table.GetRowCount());
  int refused = 0;
  for (int r = 0; r < table.GetRowCount(); ++r) {
    WellCoordRow row;
    // An empty cell is no coordinate: storing 0 there would move the well.
    if (table.IsCellBlank(r, nameColumn) || !table.ReadCellTypedNumber(r, xColumn, row.x) ||
        !table.ReadCellTypedNumber(r, yColumn, row.y)) {
      ++refused;
      continue;
    }
    row.name = Trimmed(table.GetCell(r, nameColumn));
    // A name the project's files cannot hold is left out like a bad number.
    if (!NameRefusal(NameKind::Well, row.name).empty()) {
      ++refused;
      continue;
    }
    rows.push_back(std::move(row));
  }
  if (leftOut) *leftOut = refused;
  return rows;
}
