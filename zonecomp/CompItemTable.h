// The Completion Editor's cells: one row per item of the shown package. A
// package of 10,000 items is shown without writing 40,000 cell texts: the
// rows keep the items' names and depths, and a depth is written as text only
// when its cell is drawn or read.
#pragma once

#include <wx/grid.h>

#include <vector>

class CompPackage;

class CompItemTable : public wxGridTableBase {
 public:
  // What one row shows, and the item it shows.
  struct Row {
    wxString name;
    wxString type;
    double top = 0;
    double bottom = 0;
    int itemId = -1;
  };
  // Row i is item i: its name, its tool copy's name, its top and bottom.
  static std::vector<Row> RowsOf(const CompPackage& package);
  // True when the rows show the same texts; depths compare as the bits they
  // are, so a NaN read from a file counts as unchanged.
  static bool ShowSame(const std::vector<Row>& a, const std::vector<Row>& b);

  // Shows these rows instead, telling the grid of the rows that came or
  // went; the grid keeps its scroll, cursor and selection where they still
  // fall on a row.
  void ShowRows(std::vector<Row> newRows);
  const std::vector<Row>& Rows() const { return rows; }

  int GetNumberRows() override { return static_cast<int>(rows.size()); }
  int GetNumberCols() override { return 4; }
  wxString GetValue(int row, int col) override;
  // The page's grid is not editable.
  void SetValue(int, int, const wxString&) override {}
  bool IsEmptyCell(int row, int col) override { return GetValue(row, col).empty(); }
  wxString GetColLabelValue(int col) override;

 private:
  std::vector<Row> rows;
};
