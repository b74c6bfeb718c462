// The LAS merge as a user runs it: two fresh files of 200,000 rows (or
// --rows N) and 20 curves each, with different depth steps and half their
// depths shared, are read and merged on the depth, with every column of the
// other file interpolated over the shared half, and the result written.
// Prints the merge beside the time of reading both files and beside numpy
// doing the same merge (bench/merge_peer.py, numpy.interp for the shared
// half), with the machine's load.
//
// usage: bench_merge [--rows N] [--no-peer]
#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LasLog.h"
#include "LasMerge.h"
#include "ProgressSink.h"

namespace {

// Rows of each log (--rows).
int rowsPerLog = 200000;
constexpr int kCurves = 20;
// Fresh merges timed, of which the median counts; the peer runs as many.
constexpr int kRuns = 5;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// DEPT from start with the step, then kCurves - 1 curves named prefix + i.
LasLog MakeLog(double start, double step, const char* prefix) {
  LasLog log;
  log.AddCurve("DEPT");
  log.curves[0].unit = "M";
  for (int c = 1; c < kCurves; ++c) log.AddCurve(wxString::Format("%s%02d", prefix, c));
  for (LasCurve& curve : log.curves) curve.samples.reserve(rowsPerLog);
  for (int r = 0; r < rowsPerLog; ++r) {
    log.curves[0].samples.push_back(start + r * step);
    for (int c = 1; c < kCurves; ++c)
      log.curves[c].samples.push_back((r + c) % 89 == 0 ? log.nullValue
                                                        : 100 + 50 * std::sin(r * 0.001 * c));
  }
  return log;
}

// Notes when each step of the merge starts.
class StepClock : public ProgressSink {
 public:
  void Update(int percent, const wxString& text) override {
    steps.push_back({percent, text, Clock::now()});
  }
  struct Step {
    int percent;
    wxString text;
    Clock::time_point at;
  };
  std::vector<Step> steps;
};

// The load averages of the machine, as uptime prints them.
std::string Load() {
  std::ifstream file("/proc/loadavg");
  double one = 0, five = 0, fifteen = 0;
  file >> one >> five >> fifteen;
  char text[80];
  std::snprintf(text, sizeof text, "load average: %.2f, %.2f, %.2f", one, five, fifteen);
  return text;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// numpy's time for the same merge in milliseconds, or -1 when python3
// cannot run it.
double PeerMilliseconds() {
  const wxString python = wxFileExists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const wxString script = wxString(STRAVIK_BENCH_DIR) + "/merge_peer.py";
  wxArrayString output, errors;
  const long code = wxExecute(
      python + " \"" + script + "\" " + wxString::Format("%d %d %d", rowsPerLog, kCurves, kRuns),
      output, errors, wxEXEC_SYNC);
  for (const wxString& line : output) {
    double ms = 0;
    if (code == 0 && line.StartsWith("peer: ") && line.Mid(6).BeforeFirst(' ').ToDouble(&ms))
      return ms;
  }
  if (!errors.empty())
    std::printf("numpy peer not run: %s\n", static_cast<const char*>(errors.Last().utf8_str()));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  bool peer = true;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--rows") && i + 1 < argc && std::atoi(argv[i + 1]) > 1) {
      rowsPerLog = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--no-peer")) {
      peer = false;
    } else {
      std::fprintf(stderr, "usage: bench_merge [--rows N] [--no-peer]\n");
      return 2;
    }
  }
  wxInitializer initializer(argc, argv);
  if (!initializer.IsOk()) return 1;
  std::printf("before: %s\n", Load().c_str());
  char pattern[] = "/tmp/bench-merge-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::filesystem::path folder = pattern;
  const wxString path1 = (folder / "one.las").string();
  const wxString path2 = (folder / "two.las").string();
  const wxString merged = (folder / "merged.las").string();

  // File 2 starts half way down file 1 and steps 0.1 m against 0.1524 m.
  const double step1 = 0.1524;
  if (!MakeLog(1000, step1, "A").Save(false, path1) ||
      !MakeLog(1000 + rowsPerLog / 2 * step1, 0.1, "B").Save(false, path2))
    return 1;

  const Clock::time_point readStart = Clock::now();
  LasLog file1, file2;
  if (!file1.Load(path1) || !file2.Load(path2)) return 1;
  const double read = Seconds(readStart);

  // The key, every column of file 1 and every column of file 2: inside the
  // shared depths the columns of file 2 are interpolated.
  std::vector<MergeColumn> columns = {{0, 0, "DEPT"}};
  for (int c = 1; c < kCurves; ++c) columns.push_back({c, kCurves, file1.GetCurveName(c)});
  for (int c = 1; c < kCurves; ++c) columns.push_back({kCurves, c, file2.GetCurveName(c)});

  // The merge as the merger runs it: a fresh merge of the logs read.
  std::vector<double> merges;
  StepClock steps;
  Clock::time_point mergeEnd;
  LasLog mergedLog;
  for (int run = 0; run < kRuns; ++run) {
    mergedLog = LasLog();
    const Clock::time_point mergeStart = Clock::now();
    LasMerge merge(file1, file2, columns, 0, 0);
    steps.steps.clear();
    if (!merge.Execute(steps)) return 1;
    mergeEnd = Clock::now();
    merges.push_back(Seconds(mergeStart));
    mergedLog = merge.TakeMergedLog();
  }
  const double merging = Median(merges);

  const Clock::time_point writeStart = Clock::now();
  if (!WriteMergedLog(mergedLog, merged)) return 1;
  const double writing = Seconds(writeStart);

  const size_t rows = mergedLog.curves[0].samples.size();
  std::printf("rows %d + %d, %d curves each -> %zu rows, %zu curves\n", rowsPerLog, rowsPerLog,
              kCurves, rows, mergedLog.curves.size());
  std::printf("read both files  %.3f s\n", read);
  std::printf("merge            %.3f s (median of %d; %.2f x the read)\n", merging, kRuns,
              merging / read);
  std::printf("  the last merge's steps:\n");
  for (size_t i = 0; i < steps.steps.size(); ++i) {
    const Clock::time_point end = i + 1 < steps.steps.size() ? steps.steps[i + 1].at : mergeEnd;
    std::printf("  %-40s %.3f s\n", static_cast<const char*>(steps.steps[i].text.utf8_str()),
                std::chrono::duration<double>(end - steps.steps[i].at).count());
  }
  std::printf("write merged     %.3f s\n", writing);
  mergedLog = LasLog();
  if (peer) {
    const double peerMs = PeerMilliseconds();
    if (peerMs > 0) {
      std::printf("numpy.interp     %.3f s (median of %d)\n", peerMs / 1000, kRuns);
      std::printf("merge / numpy.interp: %.2f (target at most 1.5)\n", merging * 1000 / peerMs);
    }
  }
  std::printf("after: %s\n", Load().c_str());
  std::filesystem::remove_all(folder);
  return 0;
}
