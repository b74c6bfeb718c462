#include "WellCoordRow.h"

#include "DelimitedTable.h"
#include "ObjectName.h"
#include "function.h"

namespace {

// An empty cell is no coordinate typed: 0, as for a column the table lacks.
bool ReadCoordinate(const DelimitedTable& table, int row, int column, double& value) {
  value = 0;
  bool blank = false;
  return table.ReadCellTypedNumber(row, column, value, &blank) || blank;
}

}  // namespace

std::vector<WellCoordRow> BuildWellCoordRows(const DelimitedTable& table, int nameColumn,
                                             int xColumn, int yColumn, int* leftOut) {
  std::vector<WellCoordRow> rows;
  rows.reserve(table.GetRowCount());
  int refused = 0;
  for (int r = 0; r < table.GetRowCount(); ++r) {
    WellCoordRow row;
    if (!ReadCoordinate(table, r, xColumn, row.x) || !ReadCoordinate(table, r, yColumn, row.y)) {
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
