// The LAS reader on any bytes; whatever it reads must come back the same
// through the writer: curves, mnemonics, rows and values.
#include <cmath>
#include <vector>

#include "FuzzSupport.h"
#include "LasLog.h"
#include "function.h"

namespace {

void Ignore(const wxString&) {}

// The plain writer keeps 14 significant digits.
double AsWritten(double value) { return StringToDouble(DoubleToString(value)); }

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString path = FuzzWrite("input.las", data, size);
  LasLog log;
  LasReadAccount account;
  if (!log.Load(path, Ignore, &account)) {
    FUZZ_CHECK(log.curves.empty() && log.params.empty());
    return 0;
  }
  FUZZ_CHECK(log.loaded);
  const size_t rows = log.curves.empty() ? 0 : log.curves[0].samples.size();
  for (const LasCurve& curve : log.curves) FUZZ_CHECK(curve.samples.size() <= rows);
  // Cells told of as text: one entry per curve, in curve order, each cell
  // within the rows and holding the null value.
  int lastCurve = -1;
  for (const LasTextCells& cells : account.textCells) {
    FUZZ_CHECK(cells.curve > lastCurve && cells.curve < static_cast<int>(log.curves.size()));
    lastCurve = cells.curve;
    const std::vector<double>& samples = log.curves[cells.curve].samples;
    FUZZ_CHECK(cells.count >= 1 && cells.count <= samples.size());
    FUZZ_CHECK(cells.row >= 1 && cells.row <= samples.size());
    FUZZ_CHECK(SameValue(samples[cells.row - 1], log.nullValue));
    FUZZ_CHECK(!cells.first.empty());
  }
  // Short rows: within the rows, the first one short of values indeed, its
  // missing curves holding the null value.
  FUZZ_CHECK(account.shortRows <= rows);
  FUZZ_CHECK((account.shortRows == 0) == (account.firstShortRow == 0));
  if (account.shortRows > 0) {
    FUZZ_CHECK(!log.wrap && account.firstShortRow <= rows);
    FUZZ_CHECK(account.firstShortRowValues < log.curves.size());
    for (size_t c = account.firstShortRowValues; c < log.curves.size(); ++c)
      FUZZ_CHECK(SameValue(log.curves[c].samples[account.firstShortRow - 1], log.nullValue));
  }
  // No depths: rows were read, and every depth is the null value.
  if (account.noDepths) {
    FUZZ_CHECK(rows > 0);
    for (const double depth : log.curves[0].samples) FUZZ_CHECK(SameValue(depth, log.nullValue));
  } else if (rows > 0) {
    bool anyDepth = false;
    for (const double depth : log.curves[0].samples) anyDepth |= !SameValue(depth, log.nullValue);
    FUZZ_CHECK(anyDepth);
  }

  const wxString savedPath = FuzzFolder() + "/saved.las";
  FUZZ_CHECK(log.Save(false, savedPath));
  LasLog back;
  FUZZ_CHECK(back.Load(savedPath, Ignore));
  FUZZ_CHECK(back.curves.size() == log.curves.size());
  FUZZ_CHECK(AsWritten(log.nullValue) == back.nullValue || std::isnan(log.nullValue));
  for (size_t c = 0; c < log.curves.size(); ++c) {
    const LasCurve& before = log.curves[c];
    const LasCurve& after = back.curves[c];
    FUZZ_CHECK(before.mnemonic == after.mnemonic);
    FUZZ_CHECK(after.samples.size() == rows);
    for (size_t r = 0; r < rows; ++r) {
      const double expected = r < before.samples.size() ? before.samples[r] : log.nullValue;
      FUZZ_CHECK(SameValue(AsWritten(expected), after.samples[r]));
    }
  }
  return 0;
}
