// The Log Editor's view of one log: the data grid's cells read straight from
// the log's samples, and the per-curve statistics beside it. Real logs hold
// 100,000 rows and more, so no cell is ever copied into the grid.
#pragma once

#include <wx/grid.h>
#include <wx/string.h>

#include <vector>

#include "LasLog.h"

// One column per curve, one row per sample of the longest curve. Cells below
// the end of a shorter curve are empty. Read-only: the grid never edits a log.
class LogTable : public wxGridTableBase {
 public:
  LogTable() = default;
  explicit LogTable(LasLog shownLog);

  const LasLog& GetLog() const { return log; }

  int GetNumberRows() override { return rowCount; }
  int GetNumberCols() override { return static_cast<int>(log.curves.size()); }
  bool IsEmptyCell(int row, int col) override;
  // Samples as "%.14g"; the null value is shown as the number it is.
  wxString GetValue(int row, int col) override;
  void SetValue(int row, int col, const wxString& value) override;
  // The curve's own mnemonic, so curves of equal names keep their own labels.
  wxString GetColLabelValue(int col) override;
  // A curve renamed or deleted in the project's log is renamed or dropped in
  // the shown copy too; the rows stay.
  void SetColLabelValue(int col, const wxString& label) override;
  bool DeleteCols(size_t pos, size_t numCols) override;

 private:
  LasLog log;
  int rowCount = 0;
};

// The minimum and maximum cached in one curve, under its mnemonic, and their
// texts for the statistics grid: "%.14g", empty for a curve without valid
// samples (whose cache keeps its start values 1e10 and -1e10).
struct CurveStatistic {
  wxString mnemonic;
  double min = 1e10;
  double max = -1e10;
  wxString minText;
  wxString maxText;
};

// One entry per curve in curve order, each from its own curve even when two
// curves share a mnemonic.
std::vector<CurveStatistic> LogStatistics(const LasLog& log);

// The number of data shown: the first curve's sample count, 0 without curves.
int LogDataCount(const LasLog& log);

// The rows the grid needs: the longest curve's sample count.
int LogRowCount(const LasLog& log);

// Progress after the curve at this position of curveCount: 97 at the last.
int LogTableProgress(int curve, int curveCount);
