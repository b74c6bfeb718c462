// A partial log cut from any log with any curve list and any row range:
// each valid curve position gives a curve of the source's samples from the
// first row to the last one that curve has, nothing is read past a curve's
// end, and the cached minimum and maximum match the samples.
#include <algorithm>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "LasLog.h"
#include "PartialLog.h"
#include "ProgressSink.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzBytes in(data, size);
  LasLog source;
  source.nullValue = in.Byte() % 2 ? -999.25 : in.Number(-999.25);
  const size_t curveCount = in.Below(6);
  for (size_t c = 0; c < curveCount; ++c) {
    source.AddCurve("C" + std::to_string(c));
    const size_t rows = in.Below(40);
    for (size_t r = 0; r < rows; ++r)
      source.curves[c].samples.push_back(in.Number(source.nullValue));
  }
  source.UpdateMinMax();
  std::vector<int> positions(in.Below(8));
  for (int& position : positions) position = static_cast<int8_t>(in.Byte()) % 8;
  const int firstRow = in.Byte() % 2 ? in.Int() : static_cast<int>(in.Below(42));
  const int lastRow = in.Byte() % 2 ? in.Int() : static_cast<int>(in.Below(42));

  LasLog result;
  const int id = result.GetID();
  NullProgressSink quiet;
  CutPartialLog(source, positions, firstRow, lastRow, "PART", result, quiet);
  FUZZ_CHECK(result.loaded);
  FUZZ_CHECK(result.GetID() == id);
  FUZZ_CHECK(result.nullValue == source.nullValue || source.nullValue != source.nullValue);
  // The source's index, its first curve, always comes first; then the
  // chosen others in their order.
  std::vector<int> shown;
  if (curveCount > 0) shown.push_back(0);
  for (int position : positions)
    if (position != 0) shown.push_back(position);
  size_t k = 0;
  for (int position : shown) {
    if (position < 0 || position >= static_cast<int>(curveCount)) continue;
    FUZZ_CHECK(k < result.curves.size());
    const LasCurve& from = source.curves[position];
    const LasCurve& cut = result.curves[k++];
    FUZZ_CHECK(cut.mnemonic == from.mnemonic);
    const long long count = static_cast<long long>(from.samples.size());
    const long long first = std::max(1LL, static_cast<long long>(firstRow));
    const long long last = std::min(count, static_cast<long long>(lastRow));
    const size_t expected = first <= last ? static_cast<size_t>(last - first + 1) : 0;
    FUZZ_CHECK(cut.samples.size() == expected);
    double min = 1e10, max = -1e10;
    for (size_t r = 0; r < expected; ++r) {
      const double value = cut.samples[r];
      const double original = from.samples[static_cast<size_t>(first - 1) + r];
      FUZZ_CHECK(value == original || (value != value && original != original));
      if (value == result.nullValue) continue;
      if (value < min) min = value;
      if (value > max) max = value;
    }
    FUZZ_CHECK(cut.min == min && cut.max == max);
  }
  FUZZ_CHECK(k == result.curves.size());
  return 0;
}
