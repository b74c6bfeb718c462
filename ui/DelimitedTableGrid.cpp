#include "DelimitedTableGrid.h"

#include <wx/dcscreen.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "NameGrid.h"
#include "Numbers.h"

wxString DelimitedTableGrid::GetColLabelValue(int col) {
  if (!parsedTable) return wxGridTableBase::GetColLabelValue(col);
  return wxString::Format("%d", col + 1);
}

void DelimitedTableGrid::FitNumberColumns(NameGrid& grid, int most) const {
  const int columns = table.GetColumnCount();
  // The longest number of each column: digits are as wide as each other, so
  // the longest is the widest, within a digit's width.
  // Its row, -1 for none, and its length.
  std::vector<int> longestRow(columns, -1);
  std::vector<size_t> longestLength(columns, 0);
  std::string scratch;
  for (int row = 0; row < table.GetRowCount(); ++row)
    for (int col = 0; col < columns; ++col) {
      const std::string_view cell = table.GetCellBytes(row, col, scratch);
      if (cell.size() > longestLength[col] && IsTypedNumber(cell.data(), cell.size())) {
        longestRow[col] = row;
        longestLength[col] = cell.size();
      }
    }
  wxScreenDC dc;
  dc.SetFont(grid.GetDefaultCellFont());
  // A number is measured as the sum of its characters, each measured once:
  // a table may have a number in each of 100,000 columns.
  int characterWidths[128] = {};
  const auto widthOf = [&](std::string_view text) {
    int width = 0;
    for (const char c : text) {
      const unsigned char byte = static_cast<unsigned char>(c);
      if (byte >= 128) return dc.GetTextExtent(wxString::FromUTF8(text.data(), text.size())).x;
      if (characterWidths[byte] == 0) characterWidths[byte] = dc.GetTextExtent(wxString(c)).x;
      width += characterWidths[byte];
    }
    return width;
  };
  const int digit = widthOf("0");
  std::vector<int> widths(columns, 0);
  bool wider = false;
  for (int col = 0; col < columns; ++col) {
    if (longestRow[col] < 0) continue;
    const int width = widthOf(table.GetCellBytes(longestRow[col], col, scratch)) + digit +
                      NameCellRenderer::TextInset();
    if (width <= grid.GetDefaultColSize()) continue;
    widths[col] = std::min(width, most);
    wider = true;
  }
  if (wider) grid.SetColumnWidths(widths);
}
