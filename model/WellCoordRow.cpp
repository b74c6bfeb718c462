#include "WellCoordRow.h"

#include "DelimitedTable.h"

std::vector<WellCoordRow> BuildWellCoordRows(const DelimitedTable& table, int nameColumn,
                                             int xColumn, int yColumn) {
  std::vector<WellCoordRow> rows;
  rows.reserve(table.GetRowCount());
  for (int r = 0; r < table.GetRowCount(); ++r) {
    WellCoordRow row;
    row.name = table.GetCell(r, nameColumn);
    row.x = table.GetCellDouble(r, xColumn);
    row.y = table.GetCellDouble(r, yColumn);
    rows.push_back(std::move(row));
  }
  return rows;
}
