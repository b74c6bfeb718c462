// Saving and opening a project archive of 100 wells, each with three logs of
// 10,000 rows and 10 curves. The save is timed against "zip -r -6" over the
// same tree and against pigz on as many threads as the save's deflate uses,
// with the share of the save that deflate takes on the worker threads. The
// open is timed as a user meets it, in a process of its own on a fresh copy
// of the archive into a fresh project, against "unzip -q" of the same copy.
//
// bench_archive --open <archive> is the open's own process: it prints the
// seconds of the open and the samples read.
#include <wx/filename.h>
#include <wx/init.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ProgressSink.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "function.h"

namespace {

constexpr int kWells = 100;
constexpr int kLogs = 3;
constexpr int kRows = 10000;
constexpr int kCurves = 10;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

template <typename Work>
double Timed(Work work) {
  const Clock::time_point start = Clock::now();
  work();
  return Seconds(Clock::now() - start);
}

// Samples with four decimals, as logging tools deliver them.
Project BuildProject() {
  Project project;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(0.0, 250.0);
  for (int w = 0; w < kWells; ++w) {
    Well well("Well " + IntToString(w + 1), 1000.0 * w, 500.0 * w);
    for (int l = 0; l < kLogs; ++l) {
      LasLog log;
      log.SetName("Run " + IntToString(l + 1));
      log.AddCurve("DEPT");
      for (int c = 1; c < kCurves; ++c) log.AddCurve("C" + IntToString(c));
      for (LasCurve& curve : log.curves) curve.samples.reserve(kRows);
      for (int r = 0; r < kRows; ++r) {
        log.curves[0].samples.push_back(1000.0 + r * 0.5);
        for (int c = 1; c < kCurves; ++c) {
          const double v = (r + c) % 97 == 0 ? -999.25 : std::round(value(random) * 1e4) / 1e4;
          log.curves[c].samples.push_back(v);
        }
      }
      well.logs.push_back(std::move(log));
    }
    project.wells.push_back(std::move(well));
  }
  return project;
}

// The output of a command, empty when it cannot run.
std::string Output(const std::string& command) {
  std::string text;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return text;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    text.append(buffer, got);
  return text;
}

// The open as the main window runs it: the archive read whole, then its
// wells and logs moved into the project, which starts empty.
int OpenOnce(const char* path) {
  Project project;
  ProjectContents contents;
  NullProgressSink progress;
  wxString reason;
  const Clock::time_point start = Clock::now();
  if (!ReadProjectArchive(wxString::FromUTF8(path), project, contents, progress, LasMessageSink(),
                          &reason)) {
    std::fprintf(stderr, "open failed: %s\n", static_cast<const char*>(reason.utf8_str()));
    return 1;
  }
  for (ProjectContents::WellEntry& entry : contents.wells) {
    project.wells.push_back(entry.well);
    for (LasLog& log : entry.logs) project.wells.back().logs.push_back(std::move(log));
  }
  contents = ProjectContents();
  const double seconds = Seconds(Clock::now() - start);
  size_t samples = 0;
  for (const Well& well : project.wells)
    for (const LasLog& log : well.logs)
      for (const LasCurve& curve : log.curves) samples += curve.samples.size();
  std::printf("%.6f %zu\n", seconds, samples);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  wxInitializer initializer(argc, argv);
  if (!initializer.IsOk()) return 1;
  if (argc == 3 && std::string(argv[1]) == "--open") return OpenOnce(argv[2]);

  char pattern[] = "/tmp/bench-archive-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::filesystem::path folder = pattern;
  const wxString archive = wxString::FromUTF8((folder / "bench.pro++").string());
  const std::filesystem::path tree = folder / "tree";

  const Project project = BuildProject();
  NullProgressSink progress;
  wxString error;

  double save = 0;
  ArchiveWriteFigures figures;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The second save also rotates the first archive into the backup.
    ArchiveWriteFigures these;
    const double seconds = Timed([&] {
      if (!SaveProjectArchive(project, archive, progress, &error, &these)) {
        std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
        std::exit(1);
      }
    });
    if (attempt == 0 || seconds < save) {
      save = seconds;
      figures = these;
    }
  }
  const double archiveMB = std::filesystem::file_size(archive.fn_str().data()) / 1e6;

  // The zip tools over the same tree, in the same run.
  int status = 0;
  std::error_code failed;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", failed).string();
  if (failed) return 1;
  // Each round opens a fresh copy of the archive in a fresh process, and
  // unzips the same copy into a fresh folder; the best of three of each.
  double open = 1e300, unzipTool = 1e300;
  size_t samples = 0;
  for (int round = 0; round < 3; ++round) {
    const std::filesystem::path copy = folder / ("open-" + std::to_string(round) + ".pro++");
    std::filesystem::copy_file(archive.fn_str().data(), copy, failed);
    if (failed) return 1;
    const std::string opened = Output("'" + self + "' --open '" + copy.string() + "'");
    double seconds = 0;
    if (std::sscanf(opened.c_str(), "%lf %zu", &seconds, &samples) != 2) {
      std::fprintf(stderr, "the open's process failed\n");
      return 1;
    }
    open = std::min(open, seconds);
    const std::filesystem::path into = folder / ("unzipped-" + std::to_string(round));
    const std::string unzip = "unzip -q '" + copy.string() + "' -d '" + into.string() + "'";
    unzipTool = std::min(unzipTool, Timed([&] { status = std::system(unzip.c_str()); }));
    if (status != 0) {
      std::fprintf(stderr, "unzip failed (%d)\n", status);
      return 1;
    }
    if (round == 0) std::filesystem::rename(into, tree, failed);
    std::filesystem::remove_all(into, failed);
    std::filesystem::remove(copy, failed);
  }
  double treeMB = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
    if (entry.is_regular_file()) treeMB += entry.file_size() / 1e6;
  const std::string zip =
      "cd '" + tree.string() + "' && zip -q -r -6 '" + (folder / "tool.zip").string() + "' .";
  const double zipTool = Timed([&] { status = std::system(zip.c_str()); });
  if (status != 0) {
    std::fprintf(stderr, "zip failed (%d)\n", status);
    return 1;
  }
  const double toolMB = std::filesystem::file_size(folder / "tool.zip") / 1e6;
  // pigz deflates one stream in blocks on its threads: the tree as one tar.
  const std::string pigz = "tar -cf - -C '" + tree.string() + "' . | pigz -6 -p " +
                           std::to_string(figures.threads) + " > '" +
                           (folder / "tool.tar.gz").string() + "'";
  const double pigzTool = Timed([&] { status = std::system(pigz.c_str()); });
  if (status != 0) {
    std::fprintf(stderr, "tar | pigz failed (%d)\n", status);
    return 1;
  }
  const double pigzMB = std::filesystem::file_size(folder / "tool.tar.gz") / 1e6;

  std::printf("project: %d wells x %d logs x %d rows x %d curves; tree %.1f MB\n", kWells, kLogs,
              kRows, kCurves, treeMB);
  std::printf("save (.tmp, .bak)  : %8.2f s   archive %.1f MB\n", save, archiveMB);
  std::printf("  deflate on %u threads: %.2f s of work, %.0f%% of the save's time on them\n",
              figures.threads, figures.deflateSeconds,
              100 * figures.deflateSeconds / (save * figures.threads));
  std::printf("zip -r -6 the tree : %8.2f s   archive %.1f MB\n", zipTool, toolMB);
  std::printf("save / zip -r -6   : %8.2f   (goal <= 0.6)\n", save / zipTool);
  std::printf("tar | pigz -6 -p %u: %8.2f s   archive %.1f MB\n", figures.threads, pigzTool,
              pigzMB);
  std::printf("save / pigz        : %8.2f\n", save / pigzTool);
  std::printf("open (own process) : %8.2f s   %zu samples\n", open, samples);
  std::printf("unzip -q           : %8.2f s\n", unzipTool);
  std::printf("open / unzip -q    : %8.2f   (goal <= 1.0)\n", open / unzipTool);
  std::printf("machine: %s", Output("uptime").c_str());

  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
