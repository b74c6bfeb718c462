/*
 * Tests LogTable, the grid table that reads cells straight from a LasLog, along with the free
 * functions beside it: LogDataCount, LogStatistics and LogTableProgress. The tests check number
 * formatting, rows that follow the longest curve, empty reads outside the table, per-curve
 * statistics that skip nulls, and the progress percent curve.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <utility>
#include <vector>

#include "LogSupport.h"
#include "LogTable.h"

namespace {

// Builds an unnamed log, since these tests never look at the log's name.
LasLog LogWith(const testsupport::LogColumns& columns) { return testsupport::MakeLog("", columns); }

const double kNull = -999.25;

}  // namespace

TEST(LogTable, CellsShowSamplesInFourteenDigitsAndNullAsItsNumber) {
  LogTable table(LogWith({{"DEPT", {1500, 0.1, 1234.5678901234567, 1e10, kNull, -0.5}}}));
  // Cells show 14 significant digits: 1234.5678901234567 rounds to 1234.5678901235, and 1e10
  // prints in full rather than with an exponent.
  const char* expected[] = {"1500", "0.1", "1234.5678901235", "10000000000", "-999.25", "-0.5"};
  ASSERT_EQ(table.GetNumberRows(), 6);
  for (int row = 0; row < 6; ++row) EXPECT_EQ(table.GetValue(row, 0), expected[row]) << row;
}

TEST(LogTable, RowsFollowTheLongestCurveAndShorterCurvesEndInEmptyCells) {
  // Rows follow the longest curve, GR with 4 samples; DEPT runs out after row 2, and NPHI has no
  // samples at all.
  LogTable table(LogWith({{"DEPT", {1, 2}}, {"GR", {10, 20, 30, 40}}, {"NPHI", {}}}));
  EXPECT_EQ(table.GetNumberRows(), 4);
  EXPECT_EQ(table.GetNumberCols(), 3);
  EXPECT_EQ(table.GetValue(1, 0), "2");
  EXPECT_TRUE(table.IsEmptyCell(2, 0));
  EXPECT_EQ(table.GetValue(2, 0), "");
  EXPECT_EQ(table.GetValue(3, 1), "40");
  EXPECT_TRUE(table.IsEmptyCell(0, 2));
  // Outside the table reads as empty rather than past a vector's end.
  EXPECT_EQ(table.GetValue(4, 1), "");
  EXPECT_EQ(table.GetValue(0, 3), "");
  EXPECT_EQ(table.GetValue(-1, 0), "");
  // The data count is the first curve's length, 2 here, not the 4 rows.
  EXPECT_EQ(LogDataCount(table.GetLog()), 2);
}

TEST(LogTable, CurvesOfOneMnemonicEachShowTheirOwnSamplesAndStatistics) {
  const LasLog log = LogWith({{"GR", {1, 2}}, {" gr", {50, kNull}}, {"GR", {7, 9}}});
  // The table takes its own copy, so log stays available for LogStatistics.
  LogTable table{LasLog(log)};
  const char* labels[] = {"GR", " gr", "GR"};
  const char* firstRow[] = {"1", "50", "7"};
  for (int col = 0; col < 3; ++col) {
    EXPECT_EQ(table.GetColLabelValue(col), labels[col]);
    EXPECT_EQ(table.GetValue(0, col), firstRow[col]);
  }

  // One entry per curve in curve order, even where mnemonics repeat; " gr" with only 50 valid
  // gives a min and max of 50.
  const std::vector<CurveStatistic> statistics = LogStatistics(log);
  ASSERT_EQ(statistics.size(), 3u);
  const double mins[] = {1, 50, 7};
  const double maxs[] = {2, 50, 9};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(statistics[i].mnemonic, labels[i]);
    EXPECT_EQ(statistics[i].min, mins[i]) << i;
    EXPECT_EQ(statistics[i].max, maxs[i]) << i;
  }
}

TEST(LogTable, StatisticsOfACurveWithoutValidSamplesShowNothing) {
  // The cached start values 1e10 and -1e10 are no data to show.
  const LasLog log =
      LogWith({{"DEPT", {100, 101}}, {"RHOB", {kNull, kNull}}, {"NPHI", {}}, {"ONE", {kNull, 0}}});
  const std::vector<CurveStatistic> statistics = LogStatistics(log);
  ASSERT_EQ(statistics.size(), 4u);
  // "ONE" has a single valid sample of 0, which must show as "0" and not be taken for no data.
  const char* texts[4][2] = {{"100", "101"}, {"", ""}, {"", ""}, {"0", "0"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(statistics[i].minText, texts[i][0]) << i;
    EXPECT_EQ(statistics[i].maxText, texts[i][1]) << i;
  }
}

TEST(LogTable, EmptyLogHasNoRowsColumnsOrData) {
  // A default-built table holds an empty log.
  LogTable table;
  EXPECT_EQ(table.GetNumberRows(), 0);
  EXPECT_EQ(table.GetNumberCols(), 0);
  EXPECT_EQ(LogDataCount(table.GetLog()), 0);
  EXPECT_TRUE(LogStatistics(table.GetLog()).empty());
}

TEST(LogTable, ProgressReachesNinetySevenAtTheLastCurve) {
  struct Case {
    int curve, count, percent;
  };
  // Each expected percent equals (curve + 1) * 97 / count in integer division, for example 2 * 97
  // / 3 = 64 and 2 * 97 / 200 = 0, and the last curve always gives 97.
  const Case cases[] = {{0, 3, 32},  {1, 3, 64},     {2, 3, 97}, {0, 200, 0},
                        {1, 200, 0}, {199, 200, 97}, {0, 1, 97}};
  for (const Case& c : cases)
    EXPECT_EQ(LogTableProgress(c.curve, c.count), c.percent) << c.curve << "/" << c.count;
}

TEST(LogTable, GridReadsThroughTheTableWithoutStoringCells) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "grid");
  wxGrid* grid = new wxGrid(frame, wxID_ANY);
  // The grid takes ownership of the table and asks it for every label and cell.
  grid->SetTable(new LogTable(LogWith({{"DEPT", {1, 2, 3}}, {"GR", {kNull, 5}}})), true);
  EXPECT_EQ(grid->GetNumberRows(), 3);
  EXPECT_EQ(grid->GetNumberCols(), 2);
  EXPECT_EQ(grid->GetColLabelValue(1), "GR");
  EXPECT_EQ(grid->GetRowLabelValue(2), "3");
  EXPECT_EQ(grid->GetCellValue(0, 1), "-999.25");
  // Row 3 of GR is past that curve's two samples, so it reads as empty.
  EXPECT_EQ(grid->GetCellValue(2, 1), "");
  // Typing into a cell never reaches the log.
  grid->SetCellValue(0, 0, "42");
  // The cell keeps the log's 1, so the table ignores writes.
  EXPECT_EQ(grid->GetCellValue(0, 0), "1");

  // A second table replaces the first one whole.
  grid->SetTable(new LogTable(), true);
  EXPECT_EQ(grid->GetNumberRows(), 0);
  EXPECT_EQ(grid->GetNumberCols(), 0);
  // Destroying the frame also takes down the grid and the table it owns.
  frame->Destroy();
}
