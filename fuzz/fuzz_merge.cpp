// The LAS merge of any two small logs, keys and values near the limits of a
// double included: every merged curve has one value per row, every value is
// finite, the rows rise in depth when each log's depths do, every row comes
// from a row of one of the logs, and an interpolated value never lies
// outside the two samples it lies between.
#include <algorithm>
#include <cmath>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "LasLog.h"
#include "LasMerge.h"
#include "ProgressSink.h"

namespace {

const double kMergedNull = -999.25;

// DEPT and V: the depths and one value curve, cut short now and then.
LasLog MakeLog(FuzzBytes& in) {
  LasLog log;
  log.nullValue = in.Byte() % 4 == 0 ? in.Number(-999.25) : -999.25;
  log.AddCurve("DEPT");
  log.AddCurve("V");
  const size_t rows = in.Below(24);
  for (size_t r = 0; r < rows; ++r) {
    log.curves[0].samples.push_back(in.Number(log.nullValue));
    log.curves[1].samples.push_back(in.Number(log.nullValue));
  }
  if (in.Byte() % 8 == 0) log.curves[1].samples.resize(in.Below(rows + 1));
  log.UpdateMinMax();
  log.loaded = true;
  return log;
}

// The keyed rows (a depth that is finite and not the log's null) in the
// order the merge reads them: bottom up when the first lies below the last.
std::vector<size_t> KeyedRows(const LasLog& log) {
  std::vector<size_t> rows;
  const std::vector<double>& depths = log.curves[0].samples;
  for (size_t r = 0; r < depths.size(); ++r)
    if (depths[r] != log.nullValue && std::isfinite(depths[r])) rows.push_back(r);
  if (rows.size() > 1 && depths[rows.front()] > depths[rows.back()])
    std::reverse(rows.begin(), rows.end());
  return rows;
}

bool Rising(const LasLog& log, const std::vector<size_t>& rows) {
  for (size_t k = 1; k < rows.size(); ++k)
    if (log.curves[0].samples[rows[k]] < log.curves[0].samples[rows[k - 1]]) return false;
  return true;
}

// The value curve's sample of a row as the merge takes it: null for the
// log's null, a missing sample or a value that is not finite.
double Sample(const LasLog& log, size_t row) {
  const std::vector<double>& values = log.curves[1].samples;
  if (row >= values.size()) return kMergedNull;
  const double value = values[row];
  return value == log.nullValue || !std::isfinite(value) ? kMergedNull : value;
}

// Whether v may stand for the value curve of the log at depth x: null, or
// within the samples of the first pair of neighbouring keyed rows from the
// top that brackets x (one sample when x is a key).
bool PossibleValue(const LasLog& log, const std::vector<size_t>& rows, double x, double v) {
  const std::vector<double>& depths = log.curves[0].samples;
  if (rows.size() == 1 && depths[rows[0]] == x) return v == Sample(log, rows[0]);
  for (size_t k = 1; k < rows.size(); ++k) {
    size_t lower = rows[k - 1], upper = rows[k];
    if (depths[lower] > depths[upper]) std::swap(lower, upper);
    if (x < depths[lower] || x > depths[upper]) continue;
    if (x == depths[lower]) return v == Sample(log, lower);
    if (x == depths[upper]) return v == Sample(log, upper);
    const double y0 = Sample(log, lower), y1 = Sample(log, upper);
    if (y0 == kMergedNull || y1 == kMergedNull) return v == kMergedNull;
    return std::min(y0, y1) <= v && v <= std::max(y0, y1);
  }
  return v == kMergedNull;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzBytes in(data, size);
  const int useData = in.Byte() % 2;
  LasLog file1 = MakeLog(in);
  LasLog file2 = MakeLog(in);
  // DEPT, then V of file 1 alone, V of file 2 alone, and both.
  LasMerge merge(file1, file2, {{0, 0, "DEPT"}, {1, 2, "V1"}, {2, 1, "V2"}, {1, 1, "V"}}, 0,
                 useData);
  NullProgressSink quiet;
  FUZZ_CHECK(merge.Execute(quiet));
  const LasLog& merged = merge.GetMergedLog();
  FUZZ_CHECK(merged.curves.size() == 4);
  const size_t rows = merged.curves[0].samples.size();
  for (const LasCurve& curve : merged.curves) {
    FUZZ_CHECK(curve.samples.size() == rows);
    for (double value : curve.samples) FUZZ_CHECK(std::isfinite(value));
  }

  const LasLog* files[2] = {&file1, &file2};
  const std::vector<size_t> keyed[2] = {KeyedRows(file1), KeyedRows(file2)};
  FUZZ_CHECK(rows <= keyed[0].size() + keyed[1].size());
  if (Rising(file1, keyed[0]) && Rising(file2, keyed[1]))
    for (size_t r = 1; r < rows; ++r)
      FUZZ_CHECK(merged.curves[0].samples[r - 1] <= merged.curves[0].samples[r]);

  for (size_t r = 0; r < rows; ++r) {
    const double x = merged.curves[0].samples[r];
    const double v1 = merged.curves[1].samples[r];
    const double v2 = merged.curves[2].samples[r];
    // The row is a keyed row of one log: its own column holds that row's
    // sample, the other log's column null or a value bracketed there.
    bool found = false;
    for (int f = 0; f < 2 && !found; ++f) {
      const double own = f == 0 ? v1 : v2;
      const double other = f == 0 ? v2 : v1;
      for (size_t row : keyed[f]) {
        if (files[f]->curves[0].samples[row] != x || Sample(*files[f], row) != own) continue;
        if (PossibleValue(*files[1 - f], keyed[1 - f], x, other)) found = true;
        break;
      }
    }
    FUZZ_CHECK(found);
  }
  return 0;
}
