// A formula over 3 curves of a 1,000,000-row log, as the calculator runs it
// (a fresh log, the formula text as typed, progress reported, the new curve
// appended to the log), beside a plain C++ loop computing the same
// expression with the same null rules into fresh memory, as the formula's
// curve is. Prints rows per second of each and their ratio. Needs no
// display.
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "FormulaCurve.h"
#include "LasLog.h"
#include "ProgressSink.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kRows = 1000000;
const int kRuns = 3;
const char kFormula[] = "X1 * 2 + LOG10(X2) - X3 / 3";

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// DEPT and three curves; every 97th row of GR is null, RHOB has zeros
// and negatives so some logarithms fail.
LasLog MakeLog() {
  LasLog log;
  log.SetName("BENCH");
  for (const char* name : {"DEPT", "GR", "RHOB", "NPHI"}) log.AddCurve(name);
  for (LasCurve& curve : log.curves) curve.samples.resize(kRows);
  for (int i = 0; i < kRows; ++i) {
    log.curves[0].samples[i] = 1000 + i * 0.1524;
    log.curves[1].samples[i] = i % 97 == 0 ? log.nullValue : 50 + std::sin(i * 0.001) * 40;
    log.curves[2].samples[i] = std::cos(i * 0.0007) * 2.5;
    log.curves[3].samples[i] = 0.05 + (i % 1000) * 0.0003;
  }
  log.UpdateMinMax();
  return log;
}

// The same expression written out, with the calculator's null rules, into
// memory allocated for it.
std::vector<double> PlainLoop(const LasLog& log) {
  const double null = log.nullValue;
  const std::vector<double>& gr = log.curves[1].samples;
  const std::vector<double>& rhob = log.curves[2].samples;
  const std::vector<double>& nphi = log.curves[3].samples;
  std::vector<double> out(gr.size());
  for (size_t i = 0; i < gr.size(); ++i) {
    if (gr[i] == null || rhob[i] == null || nphi[i] == null || rhob[i] <= 0) {
      out[i] = null;
      continue;
    }
    const double value = gr[i] * 2 + std::log10(rhob[i]) - nphi[i] / 3;
    out[i] = std::isfinite(value) ? value : null;
  }
  return out;
}

class CountingProgress : public ProgressSink {
 public:
  void Update(int, const wxString&) override { ++calls; }
  int calls = 0;
};

}  // namespace

int main(int argc, char** argv) {
  wxInitializer toolkit(argc, argv);
  double bestFormula = 1e30;
  double bestPlain = 1e30;
  double checksum = 0;
  for (int run = 0; run < kRuns; ++run) {
    LasLog log = MakeLog();
    CountingProgress progress;
    Clock::time_point start = Clock::now();
    if (!AppendFormulaCurve(log, kFormula, "OUT", &progress, [](const wxString& message) {
          std::fprintf(stderr, "%s\n", static_cast<const char*>(message.utf8_str()));
        }))
      return 1;
    bestFormula = std::min(bestFormula, Seconds(start));

    start = Clock::now();
    const std::vector<double> plain = PlainLoop(log);
    bestPlain = std::min(bestPlain, Seconds(start));

    const std::vector<double>& computed = log.curves.back().samples;
    for (size_t i = 0; i < plain.size(); ++i) {
      if (std::fabs(plain[i] - computed[i]) > 1e-9 * std::max(1.0, std::fabs(plain[i]))) {
        std::fprintf(stderr, "row %zu differs: %.17g against %.17g\n", i, computed[i], plain[i]);
        return 1;
      }
      checksum += plain[i];
    }
  }
  std::printf("formula \"%s\" over %d rows, best of %d runs\n", kFormula, kRows, kRuns);
  std::printf("  calculator: %8.3f s  %12.0f rows/s\n", bestFormula, kRows / bestFormula);
  std::printf("  plain C++:  %8.3f s  %12.0f rows/s\n", bestPlain, kRows / bestPlain);
  std::printf("  calculator / plain: %.1f   (goal <= 3; checksum %.6g)\n", bestFormula / bestPlain,
              checksum);
  return 0;
}
