// The merge of two logs on a key column, without the merger's window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "LasMerge.h"
#include "LogSupport.h"
#include "PartialLog.h"
#include "RecordingProgress.h"

using testsupport::RecordingProgress;

namespace {

// The null value MakeLog gives a log unless it is told otherwise. Every merged log is expected to
// carry this null, whatever nulls its source files used.
const double kNull = -999.25;

using Row = std::vector<double>;

// Builds an unnamed log from the given columns. In every test here the first column is the key.
LasLog MakeLog(const testsupport::LogColumns& columns, double nullValue = kNull) {
  return testsupport::MakeLog("", columns, nullValue);
}

// The merged log row by row.
std::vector<Row> Rows(const LasLog& log) {
  // The row count follows the first curve, which is the key. A shorter curve gets NaN in its
  // missing cells, so EXPECT_NEAR in ExpectRows fails whenever a curve's length differs from the
  // key's.
  std::vector<Row> rows;
  if (log.curves.empty()) return rows;
  for (size_t r = 0; r < log.curves[0].samples.size(); ++r) {
    Row row;
    for (const LasCurve& curve : log.curves)
      row.push_back(r < curve.samples.size() ? curve.samples[r] : NAN);
    rows.push_back(row);
  }
  return rows;
}

void ExpectRows(const std::vector<Row>& actual, const std::vector<Row>& expected) {
  // Sizes are asserted first so that the cell loop never reads past either set of rows. The 1e-9
  // tolerance absorbs rounding in interpolated values such as 2.1.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t r = 0; r < expected.size(); ++r) {
    ASSERT_EQ(actual[r].size(), expected[r].size()) << "row " << r;
    for (size_t c = 0; c < expected[r].size(); ++c)
      EXPECT_NEAR(actual[r][c], expected[r][c], 1e-9) << "row " << r << " column " << c;
  }
}

LasLog Merge(const LasLog& file1, const LasLog& file2, std::vector<MergeColumn> columns, int key,
             int useData) {
  LasMerge merge(file1, file2, std::move(columns), key, useData);
  NullProgressSink quiet;
  // ASSERT_* cannot be used in a function that returns a value, so a failed Execute is only
  // recorded here. The test still goes on with whatever GetMergedLog holds.
  EXPECT_TRUE(merge.Execute(quiet));
  return merge.GetMergedLog();
}

}  // namespace

TEST(LasMerge, IntersectionByTheFiveTests) {
  struct Case {
    const char* what;
    double min1, max1, min2, max2;
    double top, bottom;
  };
  // In every case where both files have depths, top is the larger of the two minimums and bottom
  // is the smaller of the two maximums. For disjoint files this puts top below bottom, e.g. 300
  // and 200 when file 2 lies wholly after file 1. A file whose minimum exceeds its maximum gives 0
  // and 0.
  const Case cases[] = {
      {"file 2 within file 1", 100, 200, 120, 180, 120, 180},
      {"file 2 starts inside file 1 and ends after it", 100, 200, 150, 250, 150, 200},
      {"file 2 wholly after file 1", 100, 200, 300, 400, 300, 200},
      {"file 2 starts first and ends inside file 1", 100, 200, 50, 150, 100, 150},
      {"file 1 within file 2", 100, 200, 50, 250, 100, 200},
      {"file 2 wholly before file 1", 100, 200, 10, 50, 100, 50},
      {"same range", 100, 200, 100, 200, 100, 200},
      {"file 2 without a depth", 100, 200, 1e10, -1e10, 0, 0},
      {"file 1 without a depth", 1e10, -1e10, 100, 200, 0, 0},
  };
  for (const Case& c : cases) {
    const MergeRange range = MergeIntersection(c.min1, c.max1, c.min2, c.max2);
    EXPECT_EQ(range.top, c.top) << c.what;
    EXPECT_EQ(range.bottom, c.bottom) << c.what;
  }
}

TEST(LasMerge, ExampleRowsForEitherFileChosen) {
  const LasLog file1 = MakeLog({{"DEPT", {100, 101, 102, 103}}, {"GR", {10, 11, 12, 13}}});
  const LasLog file2 = MakeLog({{"DEPT", {101.5, 102.5, 103.5}}, {"RHOB", {2.0, 2.2, 2.4}}});
  // In these tests a MergeColumn's first two values are the curve index in file 1 and in file 2.
  // An index past a file's curves leaves that side without a source, so here GR comes only from
  // file 1 and RHOB only from file 2.
  const std::vector<MergeColumn> columns = {{0, 0, "DEPT"}, {1, 2, "GR"}, {2, 1, "RHOB"}};

  // With file 1 chosen, all of file 1's rows are kept. RHOB is interpolated at 102, halfway
  // between 2.0 at 101.5 and 2.2 at 102.5, giving 2.1. The row at 101 lies above file 2 and gets
  // null, and 103.5 lies below file 1, so it comes from file 2 with GR null.
  ExpectRows(
      Rows(Merge(file1, file2, columns, 0, 0)),
      {{100, 10, kNull}, {101, 11, kNull}, {102, 12, 2.1}, {103, 13, 2.3}, {103.5, kNull, 2.4}});
  // With file 2 chosen, the intersection 101.5 to 103 takes file 2's depths and interpolates GR,
  // e.g. 11.5 at 101.5. File 1's row at 103 falls inside the intersection and is dropped.
  ExpectRows(Rows(Merge(file1, file2, columns, 0, 1)), {{100, 10, kNull},
                                                        {101, 11, kNull},
                                                        {101.5, 11.5, 2.0},
                                                        {102.5, 12.5, 2.2},
                                                        {103.5, kNull, 2.4}});
}

TEST(LasMerge, RowsComeFromTheRightFileForEachLayout) {
  // Each log: DEPT and one curve whose value tells the file and the row.
  auto log = [](std::vector<double> depths, double tag) {
    std::vector<double> values;
    // Each value is linear in depth, so interpolating between two rows of one file gives exactly
    // tag + depth / 10000. This lets a() and b() state the expected value at any depth.
    for (double depth : depths) values.push_back(tag + depth / 10000);
    return MakeLog({{"DEPT", depths}, {tag < 2 ? "A" : "B", values}});
  };
  auto a = [](double depth) { return 1 + depth / 10000; };
  auto b = [](double depth) { return 2 + depth / 10000; };
  const double N = kNull;
  struct Case {
    const char* what;
    std::vector<double> depths1, depths2;
    int useData;
    std::vector<Row> rows;  // DEPT, A, B
  };
  // The third case has an intersection of 15 to 35. The rows at 10 and 40 lie outside it and keep
  // file 1's values with B null, while 15 and 35 take file 2's depths with A interpolated.
  const std::vector<Case> cases = {
      {"same range, file 2 chosen: file 2's rows, A interpolated",
       {10, 20, 30},
       {10, 15, 30},
       1,
       {{10, a(10), b(10)}, {15, a(15), b(15)}, {30, a(30), b(30)}}},
      {"file 2 within file 1, file 1 chosen: every row of file 1",
       {10, 20, 30, 40},
       {15, 35},
       0,
       {{10, a(10), N}, {20, a(20), b(20)}, {30, a(30), b(30)}, {40, a(40), N}}},
      {"file 2 within file 1, file 2 chosen",
       {10, 20, 30, 40},
       {15, 35},
       1,
       {{10, a(10), N}, {15, a(15), b(15)}, {35, a(35), b(35)}, {40, a(40), N}}},
      {"1000-1500 and 1400-2000, file 1 chosen",
       {1000, 1200, 1400, 1500},
       {1400, 1450, 1600, 2000},
       0,
       {{1000, a(1000), N},
        {1200, a(1200), N},
        {1400, a(1400), b(1400)},
        {1500, a(1500), b(1500)},
        {1600, N, b(1600)},
        {2000, N, b(2000)}}},
      {"file 2 wholly after file 1",
       {10, 20},
       {30, 40},
       0,
       {{10, a(10), N}, {20, a(20), N}, {30, N, b(30)}, {40, N, b(40)}}},
      {"file 2 wholly before file 1",
       {30, 40},
       {10, 20},
       1,
       {{10, N, b(10)}, {20, N, b(20)}, {30, a(30), N}, {40, a(40), N}}},
      {"file 1 stored with the depth falling",
       {40, 30, 20, 10},
       {25, 50},
       0,
       {{10, a(10), N}, {20, a(20), N}, {30, a(30), b(30)}, {40, a(40), b(40)}, {50, N, b(50)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LasLog file1 = log(c.depths1, 1);
    const LasLog file2 = log(c.depths2, 2);
    const LasLog merged =
        Merge(file1, file2, {{0, 0, "DEPT"}, {1, 2, "A"}, {2, 1, "B"}}, 0, c.useData);
    ExpectRows(Rows(merged), c.rows);
  }
}

TEST(LasMerge, ReversedFileKeepsRowsWholeWhenCurvesDifferInLength) {
  // GR is two samples short: after the reversal its samples must stay with
  // their own depths, not slide up to the shallowest rows.
  const LasLog file1 = MakeLog({{"DEPT", {103, 102, 101, 100}}, {"GR", {13, 12}}});
  // File 1's keys fall while file 2's rise. The merged rows still come out rising.
  const LasLog file2 = MakeLog({{"DEPT", {200, 201}}, {"GR", {1, 2}}});
  const LasLog merged = Merge(file1, file2, {{0, 0, "DEPT"}, {1, 1, "GR"}}, 0, 0);
  // GR's two samples belong to the depths 103 and 102, so after sorting they land on the two
  // deepest rows of file 1.
  ExpectRows(Rows(merged), {{100, kNull}, {101, kNull}, {102, 12}, {103, 13}, {200, 1}, {201, 2}});
}

TEST(LasMerge, EachSourceNullBecomesTheMergedNull) {
  // File 1 marks missing data with -9999, file 2 with -999.25; a column of
  // "NULL" on both sides is null throughout.
  const LasLog file1 = MakeLog({{"DEPT", {100, 101, 102}}, {"GR", {10, -9999, 12}}}, -9999);
  // Column NOTHING has index 2 in both files, and each file has only two curves, so it has no
  // source on either side.
  const LasLog file2 = MakeLog({{"DEPT", {103, 104}}, {"GR", {kNull, 14}}});
  const LasLog merged =
      Merge(file1, file2, {{0, 0, "DEPT"}, {1, 1, "GR"}, {2, 2, "NOTHING"}}, 0, 0);
  // Both -9999 from file 1 and -999.25 from file 2 come out as this one null.
  EXPECT_EQ(merged.nullValue, kNull);
  ExpectRows(Rows(merged), {{100, 10, kNull},
                            {101, kNull, kNull},
                            {102, 12, kNull},
                            {103, kNull, kNull},
                            {104, 14, kNull}});
  // The min and max of the merged GR skip nulls. Otherwise either source null, or the merged one,
  // would be the minimum.
  EXPECT_EQ(merged.curves[1].min, 10);
  EXPECT_EQ(merged.curves[1].max, 14);
}

TEST(LasMerge, InterpolationUsesNoNullAndNeverDividesByZero) {
  const double N = kNull;
  // File 1 is chosen; RHOB comes from file 2 by interpolation.
  struct Case {
    const char* what;
    std::vector<double> depth2, rhob2;
    double null2;
    std::vector<double> expected;  // RHOB at the depths 100, 101, 102, 103 of file 1
  };
  // In the equal-depth case, 101 matches the upper key of the pair 100 to 101 and takes 2.2. The
  // depth 102 skips the pair 101 to 101 and lies halfway between 2.4 and 2.6, giving 2.5. In the
  // up-and-down case, 101 falls first in the pair 100 to 102 and gets 2.2.
  const std::vector<Case> cases = {
      {"a null sample in the bracket gives null",
       {100, 102, 103},
       {2.0, N, 2.6},
       N,
       {2.0, N, N, 2.6}},
      {"a null of another value in the bracket gives null",
       {100, 102, 103},
       {2.0, -9999, 2.6},
       -9999,
       {2.0, N, N, 2.6}},
      {"past the end of a short value curve gives null",
       {100, 101, 102, 103},
       {2.0, 2.2},
       N,
       {2.0, 2.2, N, N}},
      {"rows of equal depth: the first one's sample, and no division by zero",
       {100, 101, 101, 103},
       {2.0, 2.2, 2.4, 2.6},
       N,
       {2.0, 2.2, 2.5, 2.6}},
      {"rows without a depth take no part",
       {100, N, 102, 103},
       {2.0, 9.0, 2.4, 2.6},
       N,
       {2.0, 2.2, 2.4, 2.6}},
      {"keys that go up and down use the first bracketing pair",
       {100, 102, 101, 103},
       {2.0, 2.4, 3.0, 3.4},
       N,
       {2.0, 2.2, 2.4, 3.4}},
  };
  // File 1 starts at 99, one row above file 2's first key. File 1 is chosen, so every depth of
  // file 1 appears in the merged log.
  const LasLog file1 = MakeLog({{"DEPT", {99, 100, 101, 102, 103}}, {"GR", {9, 10, 11, 12, 13}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LasLog file2 = MakeLog({{"DEPT", c.depth2}, {"RHOB", c.rhob2}}, c.null2);
    const LasLog merged = Merge(file1, file2, {{0, 0, "DEPT"}, {1, 2, "GR"}, {2, 1, "RHOB"}}, 0, 0);
    std::vector<double> rhob = merged.curves[2].samples;
    // The row at 99 lies before file 2 and carries no RHOB.
    ASSERT_EQ(rhob.size(), 5u);
    // This checks that the merged null is used, not NaN, for a row outside file 2.
    EXPECT_EQ(rhob[0], kNull);
    rhob.erase(rhob.begin());
    for (size_t i = 0; i < rhob.size(); ++i) {
      EXPECT_FALSE(std::isnan(rhob[i]));
      EXPECT_NEAR(rhob[i], c.expected[i], 1e-9) << "depth " << 100 + i;
    }
  }
}

// Keys and values near the limit of a double: the interpolation never
// overflows into infinity or NaN and stays between the two samples.
TEST(LasMerge, InterpolationOfHugeValuesStaysFiniteAndBetweenTheSamples) {
  const double big = 1e308;
  // In each case, subtracting the two keys or the two values directly would exceed the largest
  // double. The expected value at the given depth is still an exact point on the line, e.g. three
  // quarters of the way from -DBL_MAX to DBL_MAX is DBL_MAX / 2.
  const struct {
    const char* what;
    std::vector<double> depth2, rhob2;
    double depth1;
    double expected;
  } cases[] = {
      {"keys and values from -1e308 to 1e308", {-big, big}, {-big, big}, 4, 0},
      {"values from -max to max", {0, 10}, {-DBL_MAX, DBL_MAX}, 7.5, DBL_MAX / 2},
      {"keys from -max to max", {-DBL_MAX, DBL_MAX}, {1, 3}, 0, 2},
      {"equal huge values", {-big, big}, {DBL_MAX, DBL_MAX}, 1, DBL_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LasLog file1 = MakeLog({{"DEPT", {c.depth1}}, {"GR", {1}}});
    const LasLog file2 = MakeLog({{"DEPT", c.depth2}, {"RHOB", c.rhob2}});
    const LasLog merged = Merge(file1, file2, {{0, 0, "DEPT"}, {1, 2, "GR"}, {2, 1, "RHOB"}}, 0, 0);
    // File 1's one row lies between file 2's two.
    const std::vector<Row> rows = Rows(merged);
    // The three rows are file 2's first row, file 1's one row and file 2's second row, in depth
    // order.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], c.depth1);
    EXPECT_TRUE(std::isfinite(rows[1][2])) << rows[1][2];
    EXPECT_DOUBLE_EQ(rows[1][2], c.expected);
  }
}

// Keys that go up and down: every row inside the other log takes the first
// pair of neighbouring rows from the top that brackets it, as a plain scan
// finds it, whatever the order of the keys.
TEST(LasMerge, UnorderedKeysInterpolateInTheFirstBracketingPair) {
  std::mt19937 random(20250607);
  auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    std::vector<double> depth1, gr1, depth2, rhob2;
    // File 1's keys rise by 0.5 from 100. File 2's keys come from the same 0.5 grid in random
    // order, so exact hits, repeated keys and falling pairs are all common.
    for (int r = 0, n = 1 + pick(30); r < n; ++r) {
      depth1.push_back(100 + r * 0.5);
      gr1.push_back(r);
    }
    for (int r = 0, n = 2 + pick(20); r < n; ++r) {
      // About one key in five and one sample in six is null. kNull is also file 2's null, because
      // MakeLog is called without one.
      depth2.push_back(pick(5) == 0 ? kNull : 100 + pick(31) * 0.5);
      rhob2.push_back(pick(6) == 0 ? kNull : 1 + pick(100));
    }
    const LasLog file1 = MakeLog({{"DEPT", depth1}, {"GR", gr1}});
    const LasLog file2 = MakeLog({{"DEPT", depth2}, {"RHOB", rhob2}});
    const LasLog merged = Merge(file1, file2, {{0, 0, "DEPT"}, {1, 2, "GR"}, {2, 1, "RHOB"}}, 0, 0);

    // The keyed rows of file 2, bottom up when its first key lies below its last.
    std::vector<size_t> keyed;
    for (size_t r = 0; r < depth2.size(); ++r)
      if (depth2[r] != kNull) keyed.push_back(r);
    // This mirrors a file whose first keyed row lies below its last: the pairs are then scanned
    // from the bottom up.
    if (keyed.size() > 1 && depth2[keyed.front()] > depth2[keyed.back()])
      std::reverse(keyed.begin(), keyed.end());
    auto scan = [&](double x) {
      // A single keyed row brackets only its own depth, so any other depth falls through to null.
      if (keyed.size() == 1 && depth2[keyed[0]] == x) return rhob2[keyed[0]];
      for (size_t k = 1; k < keyed.size(); ++k) {
        size_t lower = keyed[k - 1], upper = keyed[k];
        if (depth2[lower] > depth2[upper]) std::swap(lower, upper);
        // Each neighbouring pair is ordered before the test, so a falling pair brackets the same
        // depths as a rising one.
        if (x < depth2[lower] || x > depth2[upper]) continue;
        if (x == depth2[lower]) return rhob2[lower];
        if (x == depth2[upper]) return rhob2[upper];
        // An exact key hit has already returned, so this catches a null at either end of the pair
        // and gives null instead of interpolating with it.
        if (rhob2[lower] == kNull || rhob2[upper] == kNull) return kNull;
        return rhob2[lower] + (x - depth2[lower]) / (depth2[upper] - depth2[lower]) *
                                  (rhob2[upper] - rhob2[lower]);
      }
      return kNull;
    };
    // The range is computed from the first curve's min and max, as the merge reads them. A file 2
    // with no keyed rows gives 0 to 0, which holds none of file 1's depths.
    const MergeRange range = MergeIntersection(file1.curves[0].min, file1.curves[0].max,
                                               file2.curves[0].min, file2.curves[0].max);
    // Every row of file 1 inside the other log is compared, once.
    size_t inside = 0, compared = 0;
    for (double depth : depth1) inside += depth >= range.top && depth <= range.bottom;
    for (const Row& row : Rows(merged)) {
      // GR in file 1 is the row number, never null, so a null GR marks a row that came only from
      // file 2.
      if (row[1] == kNull || row[0] < range.top || row[0] > range.bottom) continue;
      EXPECT_NEAR(row[2], scan(row[0]), 1e-9) << "depth " << row[0];
      ++compared;
    }
    // Equal counts show that each file 1 row inside the range appears exactly once, with none lost
    // or repeated.
    EXPECT_EQ(compared, inside);
  }
}

TEST(LasMerge, RowsWithoutADepthAreLeftOut) {
  // Each file has one row with a null depth. These rows carry 5 and 7, and neither value may
  // appear in the merged log.
  const LasLog file1 = MakeLog({{"DEPT", {kNull, 100, 101}}, {"GR", {5, 10, 11}}});
  const LasLog file2 = MakeLog({{"DEPT", {101, kNull, 102}}, {"GR", {21, 7, 22}}});
  for (int useData : {0, 1}) {
    const LasLog merged = Merge(file1, file2, {{0, 0, "DEPT"}, {1, 1, "GR"}}, 0, useData);
    // At 101 both files have a row, and the chosen file supplies it.
    const double at101 = useData == 0 ? 11 : 21;
    ExpectRows(Rows(merged), {{100, 10}, {101, at101}, {102, 22}});
  }
}

TEST(LasMerge, ALogWithoutDepthsGivesTheOtherLogWhole) {
  const LasLog file1 = MakeLog({{"DEPT", {-5, 0, 5}}, {"GR", {1, 2, 3}}});
  // The only depth here is null, so the log has no depths. The merge then returns the other log
  // unchanged, whichever side it is on and whichever file is chosen.
  const LasLog empty = MakeLog({{"DEPT", {kNull}}, {"GR", {9}}});
  for (int useData : {0, 1}) {
    ExpectRows(Rows(Merge(file1, empty, {{0, 0, "DEPT"}, {1, 1, "GR"}}, 0, useData)),
               {{-5, 1}, {0, 2}, {5, 3}});
    ExpectRows(Rows(Merge(empty, file1, {{0, 0, "DEPT"}, {1, 1, "GR"}}, 0, useData)),
               {{-5, 1}, {0, 2}, {5, 3}});
  }
}

TEST(LasMerge, KeyWithoutASourceInBothLogsBuildsNothing) {
  const LasLog file1 = MakeLog({{"DEPT", {1, 2}}});
  const LasLog file2 = MakeLog({{"DEPT", {3, 4}}});
  NullProgressSink quiet;
  // Each file has only its DEPT curve. Column DEPT has no source in file 2 (index 1), and HALF has
  // none in file 1.
  const std::vector<MergeColumn> columns = {{0, 1, "DEPT"}, {1, 0, "HALF"}};
  // Keys -1 and 2 lie outside the two columns, and key 1 names HALF. Each makes Execute fail and
  // leaves the merged log unloaded.
  for (int key : {-1, 1, 2}) {
    LasMerge merge(file1, file2, columns, key, 0);
    EXPECT_FALSE(merge.Execute(quiet)) << key;
    EXPECT_FALSE(merge.GetMergedLog().loaded);
  }
}

TEST(LasMerge, ReportsEachStep) {
  const LasLog file1 = MakeLog({{"DEPT", {1, 2}}});
  const LasLog file2 = MakeLog({{"DEPT", {2, 3}}});
  LasMerge merge(file1, file2, {{0, 0, "DEPT"}}, 0, 0);
  RecordingProgress progress;
  ASSERT_TRUE(merge.Execute(progress));
  // The steps are reported in this order with rising percentages. The texts must match character
  // for character.
  const std::vector<std::pair<int, wxString>> expected = {
      {5, "Identifiying intersection..."},
      {10, "Equalizing scale..."},
      {30, "Creating data before intersection..."},
      {50, "Creating data at intersection..."},
      {60, "Creating data after intersection..."}};
  EXPECT_EQ(progress.steps, expected);
}

TEST(LasMerge, ColumnNamesCompareAsMnemonics) {
  const std::vector<MergeColumn> columns = {{0, 0, "DEPT"}, {1, 1, "GR"}};
  // Names compare without regard to case or surrounding spaces. GR2 shows that a prefix does not
  // count as a match.
  EXPECT_TRUE(IsMergeColumnNameUsed(columns, "gr"));
  EXPECT_TRUE(IsMergeColumnNameUsed(columns, " dept "));
  EXPECT_FALSE(IsMergeColumnNameUsed(columns, "GR2"));
}

TEST(LasMerge, MergedLogKeepsTheWellOfFileOneThenWhatOnlyFileTwoHas) {
  LasLog file1 = MakeLog({{"DEPT", {100, 101}}, {"GR", {10, 11}}}, -9999);
  // Only sections 1 and 3 of file 1 appear in the merged log, in their own order. VERS in section
  // 0 and DEPT in section 2 are left out.
  file1.params = {{"VERS", "", "2.0", "", 0},         {"STRT", "M", "100", "", 1},
                  {"NULL", "", "-9999", "", 1},       {"WELL", "", "North-1", "well", 1},
                  {"COMP", "", "ACME", "company", 1}, {"DEPT", "M", "", "depth", 2},
                  {"BHT", "DEGC", "35", "temp", 3}};
  LasLog file2 = MakeLog({{"DEPT", {100.5, 102}}, {"RHOB", {2.5, 2.6}}});
  // From file 2, only names that file 1 lacks are added, compared without regard to case, so comp
  // and COMP count as one. WELL and BHT therefore stay as in file 1, and NOTE in section 4 is left
  // out.
  file2.params = {{"WELL", "", "North-1 ST", "well", 1},
                  {"UWI", "", "100123", "uwi", 1},
                  {"comp", "", "Other", "company", 1},
                  {"FLD", "", "Wildcat", "field", 1},
                  {"BHT", "DEGC", "40", "temp", 3},
                  {"RM", "OHMM", "0.5", "mud", 3},
                  {"NOTE", "", "x", "", 4}};
  const LasLog merged = Merge(file1, file2, {{0, 0, "DEPT"}, {1, 2, "GR"}, {2, 1, "RHOB"}}, 0, 0);
  std::vector<wxString> lines;
  for (const LasParam& param : merged.params)
    lines.push_back(wxString::Format("%d %s %s", param.section, param.mnemonic, param.value));
  EXPECT_EQ(lines,
            (std::vector<wxString>{"1 STRT 100", "1 NULL -9999", "1 WELL North-1", "1 COMP ACME",
                                   "3 BHT 35", "1 UWI 100123", "1 FLD Wildcat", "3 RM 0.5"}));

  // Written, the lines are there and the null is still the merged one.
  ASSERT_TRUE(WriteMergedLog(merged, "merged.las"));
  LasLog back;
  ASSERT_TRUE(back.Load("merged.las"));
  // The NULL parameter still reads -9999, but the written file's null is the merged log's -999.25.
  EXPECT_EQ(back.nullValue, kNull);
  EXPECT_EQ(back.GetName(), "North-1");
  EXPECT_EQ(back.params[back.FindParam("COMP")].value, "ACME");
  EXPECT_EQ(back.params[back.FindParam("UWI")].value, "100123");
  EXPECT_EQ(back.params[back.FindParam("RM")].section, 3);
}

TEST(LasMerge, MergedLogKeepsTheNotesOfBothFilesOnce) {
  LasLog file1 = MakeLog({{"DEPT", {100, 101}}, {"GR", {10, 11}}});
  LasLog file2 = MakeLog({{"DEPT", {100.5, 102}}, {"RHOB", {2.5, 2.6}}});
  const struct {
    const char *note1, *note2, *merged;
  } cases[] = {
      {"Tools stuck at 625 m.\n", "", "Tools stuck at 625 m.\n"},
      {"", "Run 2: casing at 300 m.\n", "Run 2: casing at 300 m.\n"},
      {"Stuck at 625 m.\n", "Casing at 300 m.\n", "Stuck at 625 m.\nCasing at 300 m.\n"},
      {"Same note.\n", "Same note.\n", "Same note.\n"},
      // A note that merely ends like the first is no copy of it.
      {"Not the same note.\n", "same note.\n", "Not the same note.\nsame note.\n"},
  };
  // Notes are joined in file order. The second note is dropped only when it equals the whole first
  // note, so a mere ending such as "same note." is kept.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.merged);
    file1.otherText = c.note1;
    file2.otherText = c.note2;
    const LasLog merged = Merge(file1, file2, {{0, 0, "DEPT"}, {1, 2, "GR"}, {2, 1, "RHOB"}}, 0, 0);
    EXPECT_EQ(merged.otherText, c.merged);
    ASSERT_TRUE(WriteMergedLog(merged, "merged.las"));
    LasLog back;
    ASSERT_TRUE(back.Load("merged.las"));
    EXPECT_EQ(back.otherText, c.merged);
  }
}

TEST(LasMerge, MergedFileReadsBackWithOneNullAndTheUnits) {
  // File 2's key is named DEPTH, but the merged key column takes its name and unit from the column
  // list and file 1.
  LasLog file1 = MakeLog({{"DEPT", {100, 100.5, 101}}, {"GR", {10.123456, -9999, 12}}}, -9999);
  file1.curves[0].unit = "M";
  file1.curves[1].unit = "GAPI";
  file1.curves[1].description = "Gamma ray";
  LasLog file2 = MakeLog({{"DEPTH", {100.75, 101.25}}, {"RHOB", {2.5, 2.7}}});
  file2.curves[1].unit = "G/C3";
  const LasLog merged = Merge(file1, file2, {{0, 0, "DEPT"}, {1, 2, "GR"}, {2, 1, "RHOB"}}, 0, 1);
  ASSERT_TRUE(WriteMergedLog(merged, "merged.las"));

  LasLog back;
  ASSERT_TRUE(back.Load("merged.las"));
  EXPECT_EQ(back.nullValue, kNull);
  ASSERT_EQ(back.curves.size(), 3u);
  EXPECT_EQ(back.curves[0].mnemonic, "DEPT");
  EXPECT_EQ(back.curves[0].unit, "M");
  EXPECT_EQ(back.curves[1].unit, "GAPI");
  EXPECT_EQ(back.curves[1].description, "Gamma ray");
  // File 1's row at 101 falls inside the chosen file 2's range and is dropped. The value 10.123456
  // reads back rounded to five decimals, as 10.12346.
  EXPECT_EQ(back.curves[2].unit, "G/C3");
  // File 2 wins inside 100.75 to 101; GR at 100.75 would be interpolated in
  // file 1 from its null at 100.5, so it is null.
  ExpectRows(
      Rows(back),
      {{100, 10.12346, kNull}, {100.5, kNull, kNull}, {100.75, kNull, 2.5}, {101.25, kNull, 2.7}});
}

TEST(LasMerge, RandomLogsGiveWholeRisingRowsWithoutStrayValues) {
  std::mt19937 random(20261212);
  auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto makeLog = [&](double nullValue) {
    // A log may have no rows at all. Keys rise in steps of 0.5 to 1.5 before an optional reversal,
    // so no two keyed rows share a depth.
    const int rows = pick(12);
    const double start = pick(40);
    const bool falling = pick(2) == 0;
    std::vector<double> depths, values;
    double next = start;
    for (int r = 0; r < rows; ++r) {
      double depth = next;
      next += (1 + pick(3)) * 0.5;
      // File 2's null of -1 lies below any depth drawn here, so a real depth never looks like a
      // null.
      if (pick(8) == 0) depth = nullValue;
      depths.push_back(depth);
      values.push_back(pick(6) == 0 ? nullValue : 100 + pick(50));
    }
    if (falling) std::reverse(depths.begin(), depths.end());
    // Some value curves are cut short.
    if (!values.empty() && pick(4) == 0) values.resize(pick(static_cast<int>(values.size())));
    return MakeLog({{"DEPT", depths}, {"V", values}}, nullValue);
  };
  for (int round = 0; round < 500; ++round) {
    SCOPED_TRACE(round);
    const LasLog file1 = makeLog(pick(2) ? kNull : -9999);
    const LasLog file2 = makeLog(pick(2) ? kNull : -1);
    const int useData = pick(2);
    const LasLog merged = Merge(
        file1, file2, {{0, 0, "DEPT"}, {1, 2, "V1"}, {2, 1, "V2"}, {2, 2, "NONE"}}, 0, useData);
    ASSERT_EQ(merged.curves.size(), 4u);
    // All four columns must have the key's row count, so no column is left short or padded.
    const size_t rows = merged.curves[0].samples.size();
    for (const LasCurve& curve : merged.curves) ASSERT_EQ(curve.samples.size(), rows);
    for (size_t r = 0; r < rows; ++r) {
      const double depth = merged.curves[0].samples[r];
      EXPECT_NE(depth, kNull);
      if (r > 0) {
        // Rows rise even when a source file's keys fall.
        EXPECT_GE(depth, merged.curves[0].samples[r - 1]);
      }
      for (int c = 1; c < 3; ++c) {
        const double v = merged.curves[c].samples[r];
        // Real samples lie between 100 and 149. A value outside that range and not the merged null
        // would be a source null passed through, such as -9999 or -1, or a value interpolated past
        // its samples.
        EXPECT_TRUE(v == kNull || (v >= 100 && v <= 149)) << v;
      }
      // Column NONE has no source in either file, so every row is null.
      EXPECT_EQ(merged.curves[3].samples[r], kNull);
    }
  }
}

namespace {

// Where each merged column's samples lie at every step after the first part.
class ColumnWatch : public ProgressSink {
 public:
  explicit ColumnWatch(const LasMerge& merge) : merge_(merge) {}
  // At each progress step this records where every merged column's samples are stored. Steps
  // reached before the merged log has any columns record nothing.
  void Update(int, const wxString&) override {
    std::vector<const double*> where;
    for (const LasCurve& curve : merge_.GetMergedLog().curves)
      where.push_back(curve.samples.data());
    if (!where.empty()) seen.push_back(where);
  }
  // One entry per recorded step, holding one data pointer per column.
  std::vector<std::vector<const double*>> seen;

 private:
  const LasMerge& merge_;
};

}  // namespace

// Each merged column takes room once for the rows of every part, so no part
// copies the rows of the parts before it, and keeps no room to spare.
TEST(LasMerge, EachMergedColumnTakesRoomOnceForAllItsRows) {
  std::mt19937 random(35);
  auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto makeLog = [&](const char* name) {
    std::vector<double> depths, values;
    double depth = pick(30);
    for (int r = pick(10); r > 0; --r) {
      depths.push_back(pick(8) == 0 ? kNull : depth);
      values.push_back(pick(50));
      depth += 1 + pick(3);
    }
    if (pick(3) == 0) std::reverse(depths.begin(), depths.end());
    return MakeLog({{"DEPT", depths}, {name, values}});
  };
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    const LasLog file1 = makeLog("A");
    const LasLog file2 = makeLog("B");
    const int useData = pick(2);
    LasMerge merge(file1, file2, {{0, 0, "DEPT"}, {1, 2, "A"}, {2, 1, "B"}, {2, 2, "NONE"}}, 0,
                   useData);
    ColumnWatch watch(merge);
    ASSERT_TRUE(merge.Execute(watch));
    const LasLog& merged = merge.GetMergedLog();
    ASSERT_EQ(merged.curves.size(), 4u);
    for (const LasCurve& curve : merged.curves) {
      EXPECT_EQ(curve.samples.size(), merged.curves[0].samples.size());
      // A capacity equal to the size shows that no column kept spare room.
      EXPECT_EQ(curve.samples.capacity(), curve.samples.size());
    }
    // At least one step must have been recorded after the columns existed, or the check below
    // would prove nothing.
    ASSERT_FALSE(watch.seen.empty());
    // A pointer that differs from the final one means that column was reallocated after that step.
    // Together with the capacity check, this shows each column was sized once for all its rows.
    for (const std::vector<const double*>& where : watch.seen)
      for (size_t c = 0; c < where.size(); ++c)
        EXPECT_EQ(where[c], merged.curves[c].samples.data()) << "column " << c;
  }
}
