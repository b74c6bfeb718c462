// The Zone Editor's cells: the depth of every zone in every well. A field of
// 10,000 zones and 100 wells has a million cells, so the depths are kept as
// numbers and written as text only for the cells the grid draws or reads.
#pragma once

#include <wx/grid.h>

#include <unordered_map>
#include <vector>

class Well;
class Zone;

class ZoneDepthTable : public wxGridTableBase {
 public:
  // Row k is zone k, column i well i; a zone's first depth of a well counts.
  ZoneDepthTable(const std::vector<Well>& wells, const std::vector<Zone>& zones);

  int GetNumberRows() override { return rows; }
  int GetNumberCols() override { return cols; }
  // "" for no depth (-999.25), else the depth as DoubleToString writes it;
  // a cell given a text shows that text.
  wxString GetValue(int row, int col) override;
  void SetValue(int row, int col, const wxString& value) override;
  bool IsEmptyCell(int row, int col) override;
  wxString GetRowLabelValue(int row) override;
  wxString GetColLabelValue(int col) override;

 private:
  size_t Cell(int row, int col) const {
    return static_cast<size_t>(row) * static_cast<size_t>(cols) + static_cast<size_t>(col);
  }
  bool InTable(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }

  int rows = 0;
  int cols = 0;
  std::vector<double> depths;
  std::vector<wxString> zoneNames;
  std::vector<wxString> wellNames;
  // Texts the grid put into cells (an edit, a cleared cell), shown as put.
  std::unordered_map<size_t, wxString> texts;
};
