#include "WellCoordRow.h"

#include "DelimitedTable.h"
#include "function.h"

std::vector<WellCoordRow> BuildWellCoordRows(const DelimitedTable& table, int nameColumn,
                                             int xColumn, int yColumn) {
  std::vector<WellCoordRow> rows;
  rows.reserve(table.GetRowCount());
  for (int r = 0; r < table.GetRowCount(); ++r) {
    WellCoordRow row;
    row.name = table.GetCell(r, nameColumn);
    row.x = StringToDouble(table.GetCell(r, xColumn));
    row.y = StringToDouble(table.GetCell(r, yColumn));
    rows.push_back(std::move(row));
  }
  return rows;
}
