// The well-top import's column choice: a row per well of the project, its
// name and the table column of its depths ("0", none, until one is typed).
// The names are read from the wells and only typed cells are kept, so a
// field of 200,000 wells opens the dialog at once.
#pragma once

#include <wx/grid.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

class Well;

class WellColumnTable : public wxGridTableBase {
 public:
  // The wells must stay as they are while the table shows them.
  void SetWells(const std::vector<Well>* wells);

  int GetNumberRows() override { return rows; }
  int GetNumberCols() override { return 2; }
  wxString GetValue(int row, int col) override;
  void SetValue(int row, int col, const wxString& value) override;
  bool IsEmptyCell(int row, int col) override { return GetValue(row, col).empty(); }
  wxString GetColLabelValue(int col) override;

 private:
  const std::vector<Well>* wellList = nullptr;
  int rows = 0;
  // Cells typed in, keyed by row and column.
  std::unordered_map<uint64_t, wxString> typed;
};
