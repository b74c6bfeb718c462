// The LAS merge as a user runs it: two fresh files of 200,000 rows and 20
// curves each, with different depth steps and half their depths shared, are
// read and merged on the depth, with every column of the other file
// interpolated over the shared half, and the result written. Prints the merge
// beside the time of reading both files.
#include <wx/init.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "LasLog.h"
#include "LasMerge.h"
#include "ProgressSink.h"

namespace {

constexpr int kRows = 200000;
constexpr int kCurves = 20;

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
  for (LasCurve& curve : log.curves) curve.samples.reserve(kRows);
  for (int r = 0; r < kRows; ++r) {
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

}  // namespace

int main(int argc, char** argv) {
  wxInitializer initializer(argc, argv);
  if (!initializer.IsOk()) return 1;
  char pattern[] = "/tmp/bench-merge-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::filesystem::path folder = pattern;
  const wxString path1 = (folder / "one.las").string();
  const wxString path2 = (folder / "two.las").string();
  const wxString merged = (folder / "merged.las").string();

  // File 2 starts half way down file 1 and steps 0.1 m against 0.1524 m.
  const double step1 = 0.1524;
  if (!MakeLog(1000, step1, "A").Save(false, path1) ||
      !MakeLog(1000 + kRows / 2 * step1, 0.1, "B").Save(false, path2))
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

  const Clock::time_point mergeStart = Clock::now();
  LasMerge merge(file1, file2, columns, 0, 0);
  StepClock steps;
  if (!merge.Execute(steps)) return 1;
  const Clock::time_point mergeEnd = Clock::now();
  const double merging = Seconds(mergeStart);

  const Clock::time_point writeStart = Clock::now();
  if (!WriteMergedLog(merge.GetMergedLog(), merged)) return 1;
  const double writing = Seconds(writeStart);

  const size_t rows = merge.GetMergedLog().curves[0].samples.size();
  std::printf("rows %d + %d, %d curves each -> %zu rows, %zu curves\n", kRows, kRows, kCurves, rows,
              merge.GetMergedLog().curves.size());
  std::printf("read both files  %.3f s\n", read);
  std::printf("merge            %.3f s (%.2f x the read)\n", merging, merging / read);
  for (size_t i = 0; i < steps.steps.size(); ++i) {
    const Clock::time_point end = i + 1 < steps.steps.size() ? steps.steps[i + 1].at : mergeEnd;
    std::printf("  %-40s %.3f s\n", static_cast<const char*>(steps.steps[i].text.utf8_str()),
                std::chrono::duration<double>(end - steps.steps[i].at).count());
  }
  std::printf("write merged     %.3f s\n", writing);
  std::filesystem::remove_all(folder);
  return 0;
}
