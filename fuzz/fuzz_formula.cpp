// Formulas on any text, over a small log with nulls and a short curve: a
// formula either is refused with one message and changes nothing, or gives
// one value per row, null wherever a curve it uses is null (or has no
// sample), and a finite value or null everywhere else.
#include <cmath>
#include <fparser.hh>
#include <string>
#include <vector>

#include "FormulaCurve.h"
#include "FuzzSupport.h"
#include "LasLog.h"
#include "function.h"

namespace {

const double kNull = -999.25;

LasLog SmallLog() {
  LasLog log;
  const std::vector<std::vector<double>> columns = {
      {100, 101, 102, 103, 104, 105},
      {1, kNull, 3, 0, -2, 1e308},
      {2, 0, kNull, -1, kNull, -1e308},
      {5, 6},
  };
  for (size_t i = 0; i < columns.size(); ++i) {
    log.AddCurve(i == 0 ? "DEPT" : "C" + std::to_string(i));
    log.curves.back().samples = columns[i];
  }
  log.UpdateMinMax();
  return log;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString formula = DecodeText(reinterpret_cast<const char*>(data), size);
  LasLog log = SmallLog();
  const size_t curveCount = log.curves.size();
  const size_t rows = log.curves[0].samples.size();
  int messages = 0;
  const bool appended = AppendFormulaCurve(log, formula, "NEW", nullptr,
                                           [&messages](const wxString&) { ++messages; });
  if (!appended) {
    FUZZ_CHECK(messages == 1);
    FUZZ_CHECK(log.curves.size() == curveCount);
    return 0;
  }
  FUZZ_CHECK(messages == 0);
  FUZZ_CHECK(log.curves.size() == curveCount + 1);
  const std::vector<double>& values = log.curves.back().samples;
  FUZZ_CHECK(values.size() == rows);

  // The curves the formula reads: it parsed, so its nesting is bounded.
  FunctionParser deducer;
  std::vector<std::string> names;
  std::vector<bool> used(curveCount, false);
  if (deducer.ParseAndDeduceVariables(EncodeText(formula.Lower()), names) < 0)
    for (const std::string& name : names)
      for (size_t i = 0; i < curveCount; ++i)
        if (name == "x" + std::to_string(i)) used[i] = true;
  for (size_t row = 0; row < rows; ++row) {
    bool nullInput = false;
    for (size_t i = 0; i < curveCount; ++i) {
      const std::vector<double>& samples = log.curves[i].samples;
      if (used[i] && (row >= samples.size() || samples[row] == kNull)) nullInput = true;
    }
    if (nullInput)
      FUZZ_CHECK(values[row] == kNull);
    else
      FUZZ_CHECK(values[row] == kNull || std::isfinite(values[row]));
  }
  return 0;
}
