/*
 * Serves the two-column well grid from the wells vector and a sparse map of typed cells; GetValue
 * prefers a typed text over the well's name or the default "0".
 */
#include "WellColumnTable.h"

#include "Well.h"

namespace {

// Row doubled plus column, unique because col is only 0 or 1: row 3, col 1 gives key 7.
uint64_t CellKey(int row, int col) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 1) | static_cast<uint64_t>(col);
}

}  // namespace

void WellColumnTable::SetWells(const std::vector<Well>* wells) {
  wellList = wells;
  rows = wells ? static_cast<int>(wells->size()) : 0;
  // Typed cells belong to the old rows, so they are dropped.
  typed.clear();
}

wxString WellColumnTable::GetValue(int row, int col) {
  if (row < 0 || row >= rows || col < 0 || col > 1) return wxString();
  const auto found = typed.find(CellKey(row, col));
  if (found != typed.end()) return found->second;
  return col == 0 ? (*wellList)[row].GetName() : wxString("0");
}

void WellColumnTable::SetValue(int row, int col, const wxString& value) {
  if (row >= 0 && row < rows && col >= 0 && col <= 1) typed[CellKey(row, col)] = value;
}

wxString WellColumnTable::GetColLabelValue(int col) {
  if (col == 0) return "Well Name";
  if (col == 1) return "Column of Well Top";
  return wxString();
}
