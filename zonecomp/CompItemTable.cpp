/*
 * Serves a package's items to a wxGrid as rows of name, type, top and bottom held in memory, and
 * turns depths into text only in GetValue. RowsOf builds the rows, ShowSame compares two row sets
 * by shown texts and depth bits, and ShowRows swaps in new rows and reports the change in count to
 * the grid.
 */
#include "CompItemTable.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "CompPackage.h"
#include "GridRows.h"
#include "function.h"

std::vector<CompItemTable::Row> CompItemTable::RowsOf(const CompPackage& package) {
  std::vector<Row> shown;
  shown.reserve(package.items.size());
  for (const CompItem& item : package.items)
    shown.push_back({item.name, item.tool.name, item.top, item.bottom, item.id});
  return shown;
}

bool CompItemTable::ShowSame(const std::vector<Row>& a, const std::vector<Row>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Row& x, const Row& y) {
    // memcmp compares the doubles' bytes: two identical NaNs match, while 0.0 and -0.0 do not;
    // itemId is not compared.
    return x.name == y.name && x.type == y.type && std::memcmp(&x.top, &y.top, sizeof x.top) == 0 &&
           std::memcmp(&x.bottom, &y.bottom, sizeof x.bottom) == 0;
  });
}

void CompItemTable::ShowRows(std::vector<Row> newRows) {
  // The count is read before the swap so ShowRowCount can tell how many rows came or went.
  const int before = GetNumberRows();
  rows = std::move(newRows);
  ShowRowCount(*this, before, GetNumberRows());
}

wxString CompItemTable::GetValue(int row, int col) {
  if (row < 0 || row >= GetNumberRows()) return wxString();
  const Row& shown = rows[row];
  switch (col) {
    case 0:
      return shown.name;
    case 1:
      return shown.type;
    case 2:
      return DoubleToString(shown.top);
    case 3:
      return DoubleToString(shown.bottom);
    default:
      return wxString();
  }
}

wxString CompItemTable::GetColLabelValue(int col) {
  static const char* const kLabels[] = {"Name", "Type", "Top", "Bottom"};
  // Any column outside 0..3 gets an empty label.
  return col >= 0 && col < 4 ? wxString(kLabels[col]) : wxString();
}
