/*
 * Presents a log to a wxGrid without copying its samples: each cell reads the sample at its row
 * from the curve at its column, and cells past a curve's end read as empty. The row count is fixed
 * at construction from the longest curve, so deleting columns drops curves but keeps the rows.
 * Free functions give per-curve statistics, counts and a progress value for the editor.
 */
#include "LogTable.h"

#include <algorithm>
#include <utility>

#include "function.h"

// log is declared before rowCount, so it is moved in first and LogRowCount counts the moved-in
// curves.
LogTable::LogTable(LasLog shownLog) : log(std::move(shownLog)), rowCount(LogRowCount(log)) {}

bool LogTable::IsEmptyCell(int row, int col) {
  if (row < 0 || col < 0 || col >= GetNumberCols()) return true;
  // A row past this curve's own end is empty: with 3 samples, row 3 is.
  return static_cast<size_t>(row) >= log.curves[col].samples.size();
}

wxString LogTable::GetValue(int row, int col) {
  if (IsEmptyCell(row, col)) return wxString();
  return DoubleToString(log.curves[col].samples[row]);
}

void LogTable::SetValue(int, int, const wxString&) {}

wxString LogTable::GetColLabelValue(int col) {
  if (col < 0 || col >= GetNumberCols()) return wxString();
  return log.curves[col].mnemonic;
}

void LogTable::SetColLabelValue(int col, const wxString& label) {
  if (col < 0 || col >= GetNumberCols()) return;
  log.curves[col].mnemonic = label;
}

bool LogTable::DeleteCols(size_t pos, size_t numCols) {
  const size_t count = log.curves.size();
  if (pos >= count) return false;
  // Clamps the count to the curves that remain: with 5 curves, pos 3 and numCols 4 erase 2.
  numCols = std::min(numCols, count - pos);
  log.curves.erase(log.curves.begin() + pos, log.curves.begin() + pos + numCols);
  // The view is told only after the erase, so it rereads the smaller column count; rowCount is
  // left as it was.
  if (GetView()) {
    wxGridTableMessage message(this, wxGRIDTABLE_NOTIFY_COLS_DELETED, static_cast<int>(pos),
                               static_cast<int>(numCols));
    GetView()->ProcessTableMessage(message);
  }
  return true;
}

std::vector<CurveStatistic> LogStatistics(const LasLog& log) {
  std::vector<CurveStatistic> statistics;
  statistics.reserve(log.curves.size());
  for (const LasCurve& curve : log.curves) {
    CurveStatistic statistic{curve.mnemonic, curve.min, curve.max, wxString(), wxString()};
    // Only a curve with a valid sample has its minimum at or below its maximum.
    if (curve.min <= curve.max) {
      statistic.minText = DoubleToString(curve.min);
      statistic.maxText = DoubleToString(curve.max);
    }
    statistics.push_back(statistic);
  }
  return statistics;
}

int LogDataCount(const LasLog& log) {
  return log.curves.empty() ? 0 : static_cast<int>(log.curves.front().samples.size());
}

int LogRowCount(const LasLog& log) {
  size_t rows = 0;
  for (const LasCurve& curve : log.curves) rows = std::max(rows, curve.samples.size());
  return static_cast<int>(rows);
}

int LogTableProgress(int curve, int curveCount) {
  if (curveCount <= 0) return 0;
  // Integer division: curve 0 of 4 gives 24, and the last, 3, gives 97.
  return 97 * (curve + 1) / curveCount;
}
