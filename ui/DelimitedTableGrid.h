// A parsed delimited table shown in a grid without copying its cells: the
// grid reads and edits the table itself, so tables of 100,000 lines show at
// once.
#pragma once

#include <wx/grid.h>

#include <string>

#include "DelimitedTable.h"

class NameGrid;

class DelimitedTableGrid : public wxGridTableBase {
 public:
  // An unparsed table: no rows and this many empty columns with the grid's
  // default labels.
  explicit DelimitedTableGrid(int emptyColumns = 0) : emptyColumnCount(emptyColumns) {}
  // Columns labelled "1", "2", ...
  explicit DelimitedTableGrid(DelimitedTable parsed)
      : table(std::move(parsed)), parsedTable(true) {}

  const DelimitedTable& GetTable() const { return table; }

  // Makes the grid's columns that hold numbers wide enough for the longest
  // of them in the grid's cell font, up to `most` pixels; a number past
  // that ends in an ellipsis, whole in its tip. The table is read once, so
  // it costs no more than the parse.
  void FitNumberColumns(NameGrid& grid, int most) const;

  int GetNumberRows() override { return table.GetRowCount(); }
  int GetNumberCols() override { return parsedTable ? table.GetColumnCount() : emptyColumnCount; }
  bool IsEmptyCell(int row, int col) override {
    std::string scratch;
    return table.GetCellBytes(row, col, scratch).empty();
  }
  wxString GetValue(int row, int col) override { return table.GetCell(row, col); }
  void SetValue(int row, int col, const wxString& value) override {
    table.SetCell(row, col, value);
  }
  wxString GetColLabelValue(int col) override;

 private:
  DelimitedTable table;
  int emptyColumnCount = 0;
  bool parsedTable = false;
};
