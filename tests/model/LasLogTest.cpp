/*
 * Tests of LasLog as a value type: how its curves and logs move, what a new, cleared or reversed
 * log holds, and how its lookups, statistics and interpolation get their results. Most cases build
 * a log with LogWith from mnemonic and sample pairs, then call one method and compare fields read
 * straight off the log. Statistics are read only after UpdateMinMax or UpdateCurveMinMax has run,
 * since a curve keeps its start values until then.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "LasLog.h"
#include "LogSupport.h"
#include "Well.h"

namespace {

// Builds a LasLog from a list of mnemonic and sample pairs, one curve per pair, in order.
const auto LogWith = testsupport::LogOf;

}  // namespace

// Lists of curves, logs and wells grow by moving what they hold: a curve's
// samples stay in the memory they were written to, however many follow.
TEST(LasLog, GrowingListsMoveSamplesInsteadOfCopyingThem) {
  LasLog log;
  log.SetName("RUN 1");
  log.AddCurve("DEPT");
  log.curves[0].unit = "M";
  log.curves[0].samples = {1, 2, 3};
  // The buffer's address is kept, so equality below shows the samples were moved: a copy would sit
  // in new memory.
  const double* samples = log.curves[0].samples.data();
  // A hundred more curves make the curves vector reallocate several times, each time moving curve
  // 0.
  for (int i = 0; i < 100; ++i) log.AddCurve(wxString::Format("C%d", i));
  EXPECT_EQ(log.curves[0].samples.data(), samples);

  Well well("W1");
  well.logs.push_back(std::move(log));
  // Growing well.logs moves the log that holds the samples.
  for (int i = 0; i < 100; ++i) well.logs.emplace_back();
  EXPECT_EQ(well.logs[0].curves[0].samples.data(), samples);

  std::vector<Well> wells;
  wells.push_back(std::move(well));
  for (int i = 0; i < 100; ++i) wells.emplace_back(wxString::Format("W%d", i + 2));
  ASSERT_EQ(wells[0].logs.size(), 101u);
  EXPECT_EQ(wells[0].logs[0].curves[0].samples.data(), samples);

  LasLog assigned;
  // Move assignment, not only move construction, must keep the buffer.
  assigned = std::move(wells[0].logs[0]);
  EXPECT_EQ(assigned.curves[0].samples.data(), samples);
  // Moving keeps every text with its object.
  EXPECT_EQ(wells[0].name, "W1");
  EXPECT_EQ(assigned.GetName(), "RUN 1");
  EXPECT_EQ(assigned.curves[0].mnemonic, "DEPT");
  EXPECT_EQ(assigned.curves[0].unit, "M");
  EXPECT_EQ(assigned.curves.size(), 101u);
}

TEST(LasLog, NewLogIsEmptyWithFreshId) {
  LasLog first;
  LasLog second;
  EXPECT_EQ(first.nullValue, -999.25);
  EXPECT_TRUE(first.curves.empty());
  EXPECT_TRUE(first.params.empty());
  EXPECT_FALSE(first.loaded);
  EXPECT_FALSE(first.wrap);
  // Each construction takes its own ID, and IDs start at 1000 or above.
  EXPECT_GE(first.GetID(), 1000);
  EXPECT_NE(first.GetID(), second.GetID());
}

TEST(LasLog, AddedCurveHasEmptyFieldsAndStartStatistics) {
  LasLog log;
  log.AddCurve("GR");
  ASSERT_EQ(log.curves.size(), 1u);
  EXPECT_EQ(log.curves[0].mnemonic, "GR");
  EXPECT_TRUE(log.curves[0].unit.empty());
  EXPECT_TRUE(log.curves[0].value.empty());
  EXPECT_TRUE(log.curves[0].description.empty());
  // The start statistics are sentinels, max -1e10 and min 1e10, so the first real sample replaces
  // both.
  EXPECT_EQ(log.GetCurveMax("GR"), -1e10);
  EXPECT_EQ(log.GetCurveMin("GR"), 1e10);
}

TEST(LasLog, StatisticsLeaveOutTheNullValue) {
  struct Case {
    std::vector<double> samples;
    double nullValue, max, min;
  };
  // A curve with only nulls, or with no samples at all, keeps the sentinels.
  const Case cases[] = {
      {{-999.25, -999.25}, -999.25, -1e10, 1e10},
      {{5, -999.25, 2}, -999.25, 5, 2},
      {{-9999, 7, -3}, -9999, 7, -3},
      // -999.25 is an ordinary sample once the null value is another number.
      {{-999.25, 1}, -9999, 1, -999.25},
      {{}, -999.25, -1e10, 1e10},
  };
  for (const Case& c : cases) {
    LasLog log = LogWith({{"X", c.samples}});
    log.nullValue = c.nullValue;
    log.UpdateMinMax();
    EXPECT_EQ(log.GetCurveMax("X"), c.max);
    EXPECT_EQ(log.GetCurveMin("X"), c.min);
  }
}

TEST(LasLog, UpdateCurveMinMaxTouchesOnlyThatCurve) {
  LasLog log = LogWith({{"A", {1, 2}}, {"B", {3, 4}}});
  // Only curve 1 is recomputed; curve 0 keeps its sentinel max.
  log.UpdateCurveMinMax(1);
  EXPECT_EQ(log.curves[0].max, -1e10);
  EXPECT_EQ(log.curves[1].max, 4);
  EXPECT_EQ(log.curves[1].min, 3);
}

TEST(LasLog, FindCurveTrimsAndIgnoresCaseWithoutRenaming) {
  LasLog log = LogWith({{"DEPT", {}}, {"GR", {1}}, {"gr", {2}}});
  // " dept " is trimmed and matched without case, and "gr" finds GR at index 1 before the "gr" at
  // index 2.
  EXPECT_EQ(log.FindCurve(" dept "), 0);
  EXPECT_EQ(log.curves[0].mnemonic, "DEPT");
  EXPECT_EQ(log.FindCurve("gr"), 1);
  EXPECT_EQ(log.FindCurve("NPHI"), -1);
  EXPECT_EQ(log.GetCurveDataByName(" Gr"), std::vector<double>{1});
  EXPECT_TRUE(log.GetCurveDataByName("NPHI").empty());
}

TEST(LasLog, FindParamComparesUpperCase) {
  LasLog log;
  // Fields in order: mnemonic, unit, value, description, section.
  log.params.push_back({"STRT", "M", "1", "", 1});
  log.params.push_back({"null", "", "-9999", "", 1});
  EXPECT_EQ(log.FindParam("strt"), 0);
  EXPECT_EQ(log.FindParam("NULL"), 1);
  EXPECT_EQ(log.FindParam("STOP"), -1);
}

TEST(LasLog, AccessorsOutsideTheListGiveEmptyResults) {
  LasLog log = LogWith({{"DEPT", {1, 2, 3}}});
  // An unknown name gives 0, not the sentinels that a known curve without samples gives.
  EXPECT_EQ(log.GetCurveMax("NONE"), 0);
  EXPECT_EQ(log.GetCurveMin("NONE"), 0);
  EXPECT_EQ(log.GetCurveName(1), "");
  EXPECT_EQ(log.GetCurveName(-1), "");
  EXPECT_EQ(log.GetSampleCount(1), 0);
  EXPECT_EQ(log.GetSampleCount(-1), 0);
  EXPECT_EQ(log.GetSampleCount(0), 3);
  EXPECT_TRUE(log.GetCurveData(5).empty());
  EXPECT_TRUE(log.GetCurveDataRange(-1, 0, 1).empty());
}

TEST(LasLog, DataAccessorsCopy) {
  LasLog log = LogWith({{"DEPT", {1, 2, 3, 4}}, {"GR", {5, 6, 7, 8}}});
  std::vector<double> copy = log.GetCurveData(1);
  copy[0] = 99;
  EXPECT_EQ(log.curves[1].samples[0], 5);
  // The range runs from the start index up to but not including the end index: 1 to 3 gives
  // samples 1 and 2, {6, 7}, and equal bounds give nothing.
  EXPECT_EQ(log.GetCurveDataRange(1, 1, 3), (std::vector<double>{6, 7}));
  EXPECT_TRUE(log.GetCurveDataRange(1, 2, 2).empty());
  wxArrayString names = log.GetCurveNames();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1], "GR");
  log.RenameCurve(1, "GAMMA");
  EXPECT_EQ(log.FindCurve("GAMMA"), 1);
}

TEST(LasLog, ClearKeepsIdentityAndSettings) {
  LasLog log = LogWith({{"DEPT", {1}}});
  log.params.push_back({"NULL", "", "-9999", "", 1});
  log.SetName("W1");
  log.nullValue = -9999;
  log.headerText = "~V\n";
  const int id = log.GetID();
  // Clear drops the curves and params only; the name, null value, header text and ID stay.
  log.Clear();
  EXPECT_TRUE(log.curves.empty());
  EXPECT_TRUE(log.params.empty());
  EXPECT_EQ(log.GetName(), "W1");
  EXPECT_EQ(log.nullValue, -9999);
  EXPECT_EQ(log.headerText, "~V\n");
  EXPECT_EQ(log.GetID(), id);
}

TEST(LasLog, Interpolate) {
  struct Case {
    std::vector<double> keys, values;
    double x, expected;
  };
  // Curve 0 holds the keys and curve 1 the values; x=5 lies halfway from key 0 to 10, so 1 + (2 -
  // 1) * 0.5 = 1.5. An x outside the keys gives 0, as does a single key, even at that key. Null
  // samples are not left out: halfway from -999.25 to 1 gives -499.125.
  const Case cases[] = {
      {{0, 10, 20}, {1, 2, 3}, 5, 1.5},
      {{0, 10, 20}, {1, 2, 3}, 20, 3},
      {{0, 10, 20}, {1, 2, 3}, 0, 1},
      {{0, 10, 20}, {1, 2, 3}, 25, 0},
      {{0, 10, 20}, {1, 2, 3}, -1, 0},
      {{20, 10, 0}, {3, 2, 1}, 5, 1.5},
      {{5}, {1}, 5, 0},
      // Equal keys bracket only x itself.
      {{0, 10, 10, 20}, {1, 2, 7, 3}, 10, 2},
      {{0, 10}, {-999.25, 1}, 5, -499.125},
      // Keys and values near the limit of a double: no difference overflows.
      {{-1e308, 1e308}, {-1e308, 1e308}, 4, 0},
      {{0, 1}, {-DBL_MAX, DBL_MAX}, 0.75, DBL_MAX / 2},
      {{-DBL_MAX, DBL_MAX}, {0, 1}, 0, 0.5},
      {{-DBL_MAX, DBL_MAX}, {DBL_MAX, DBL_MAX}, 1e300, DBL_MAX},
  };
  for (const Case& c : cases) {
    LasLog log = LogWith({{"KEY", c.keys}, {"VAL", c.values}});
    EXPECT_DOUBLE_EQ(log.Interpolate(0, 1, c.x), c.expected) << "x=" << c.x;
  }
}

TEST(LasLog, ReverseCopiesOnlyMnemonicsAndReversedSamples) {
  LasLog source = LogWith({{"DEPT", {1, 2, 3}}, {"GR", {7}}});
  source.curves[0].unit = "M";
  source.params.push_back({"WELL", "", "W", "", 1});
  source.nullValue = -9999;
  source.SetName("src");
  // The reversed log is a new object: it is marked loaded, takes its own ID and keeps only
  // mnemonics and reversed samples. Units, params, name and null value return to their defaults,
  // and its statistics stay at the sentinels.
  const LasLog reversed = ReverseLasLog(source);
  EXPECT_TRUE(reversed.loaded);
  EXPECT_NE(reversed.GetID(), source.GetID());
  ASSERT_EQ(reversed.curves.size(), 2u);
  EXPECT_EQ(reversed.curves[0].samples, (std::vector<double>{3, 2, 1}));
  EXPECT_EQ(reversed.curves[1].samples, std::vector<double>{7});
  EXPECT_EQ(reversed.curves[0].unit, "");
  EXPECT_EQ(reversed.curves[0].max, -1e10);
  EXPECT_TRUE(reversed.params.empty());
  EXPECT_EQ(reversed.nullValue, -999.25);
  EXPECT_EQ(reversed.GetName(), "");
}

TEST(LasLog, RandomCurveLiesOnHundredthSteps) {
  LasLog log;
  // Every sample times ten is whole, so samples lie on steps of 0.1; none falls below 0.1,
  // although the lower argument is 0.
  log.AddRandomCurve(200, "RND", 0, 10);
  const LasCurve& curve = log.curves.back();
  ASSERT_EQ(curve.samples.size(), 200u);
  for (double sample : curve.samples) {
    EXPECT_GE(sample, 0.1 - 1e-12);
    EXPECT_LE(sample, 10 + 1e-12);
    EXPECT_NEAR(sample * 10, std::round(sample * 10), 1e-9);
  }
  EXPECT_GT(curve.min, 0);
  EXPECT_LE(curve.max, 10 + 1e-12);
  EXPECT_LE(curve.min, curve.max);

  // A count of zero or below still adds a curve, since back() then has no samples where the
  // previous curve had 200.
  log.AddRandomCurve(0, "NONE", 0, 1);
  EXPECT_TRUE(log.curves.back().samples.empty());
  log.AddRandomCurve(-4, "NEG", 0, 1);
  EXPECT_TRUE(log.curves.back().samples.empty());
}
