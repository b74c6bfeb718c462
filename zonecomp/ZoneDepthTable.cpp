/*
 * Builds a dense zone-by-well array of depths once, in the constructor, by matching each zone
 * depth's well id to a column. A cell's number becomes text only when the grid asks for it. Texts
 * the grid sets are kept in a map, and GetValue checks that map before the number.
 */
#include "ZoneDepthTable.h"

#include "Well.h"
#include "Zone.h"
#include "ZoneDepth.h"
#include "function.h"

ZoneDepthTable::ZoneDepthTable(const std::vector<Well>& wells, const std::vector<Zone>& zones)
    : rows(static_cast<int>(zones.size())),
      cols(static_cast<int>(wells.size())),
      depths(static_cast<size_t>(rows) * static_cast<size_t>(cols), kNullDepth) {
  // Maps well id to column; if two wells share an id, emplace keeps the first one's column.
  std::unordered_map<int, int> columnOfWell;
  wellNames.reserve(cols);
  for (int i = 0; i < cols; ++i) {
    columnOfWell.emplace(wells[i].GetID(), i);
    wellNames.push_back(wells[i].GetName());
  }
  zoneNames.reserve(rows);
  // Marks the wells already given a depth in the current zone, so a later entry for the same well
  // is skipped; it is cleared for each zone.
  std::vector<char> seen(cols);
  for (int k = 0; k < rows; ++k) {
    const Zone& zone = zones[k];
    zoneNames.push_back(zone.GetName());
    std::fill(seen.begin(), seen.end(), 0);
    for (const ZoneDepth& entry : zone.depths) {
      const auto column = columnOfWell.find(entry.wellId);
      // An entry for a well that is not listed is dropped, so its cell keeps kNullDepth.
      if (column == columnOfWell.end() || seen[column->second]) continue;
      seen[column->second] = 1;
      depths[Cell(k, column->second)] = entry.depth;
    }
  }
}

wxString ZoneDepthTable::GetValue(int row, int col) {
  if (!InTable(row, col)) return wxString();
  const size_t cell = Cell(row, col);
  const auto text = texts.find(cell);
  if (text != texts.end()) return text->second;
  const double depth = depths[cell];
  // A cell never filled keeps kNullDepth and reads as empty.
  return depth == kNullDepth ? wxString() : DoubleToString(depth);
}

void ZoneDepthTable::SetValue(int row, int col, const wxString& value) {
  if (InTable(row, col)) texts[Cell(row, col)] = value;
}

bool ZoneDepthTable::IsEmptyCell(int row, int col) { return GetValue(row, col).empty(); }

wxString ZoneDepthTable::GetRowLabelValue(int row) {
  return row >= 0 && row < rows ? zoneNames[row] : wxString();
}

wxString ZoneDepthTable::GetColLabelValue(int col) {
  return col >= 0 && col < cols ? wellNames[col] : wxString();
}
