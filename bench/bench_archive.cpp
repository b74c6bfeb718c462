// Saving and opening a project archive of 100 wells, each with three logs of
// 10,000 rows and 10 curves, timed against "zip -r -6" over the same tree.
#include <wx/filename.h>
#include <wx/init.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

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
      well.logs.push_back(log);
    }
    project.wells.push_back(well);
  }
  return project;
}

}  // namespace

int main(int argc, char** argv) {
  wxInitializer initializer(argc, argv);
  if (!initializer.IsOk()) return 1;

  char pattern[] = "/tmp/bench-archive-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::filesystem::path folder = pattern;
  const wxString archive = wxString::FromUTF8((folder / "bench.pro++").string());
  const std::filesystem::path tree = folder / "tree";

  const Project project = BuildProject();
  NullProgressSink progress;
  wxString error;

  double save = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The second save also rotates the first archive into the backup.
    const double seconds = Timed([&] {
      if (!SaveProjectArchive(project, archive, progress, &error)) {
        std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
        std::exit(1);
      }
    });
    save = attempt == 0 ? seconds : std::min(save, seconds);
  }
  const double archiveMB = std::filesystem::file_size(archive.fn_str().data()) / 1e6;

  ProjectContents contents;
  const double open = Timed([&] {
    if (!ReadProjectArchive(archive, project, contents, progress)) std::exit(1);
  });
  size_t samples = 0;
  for (const ProjectContents::WellEntry& entry : contents.wells)
    for (const LasLog& log : entry.logs)
      for (const LasCurve& curve : log.curves) samples += curve.samples.size();
  contents = ProjectContents();

  // The same folder tree, packed by ZipFolder alone and by the zip tool.
  if (!ExtractZipFiles(archive, wxString::FromUTF8(tree.string()))) return 1;
  double treeMB = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
    if (entry.is_regular_file()) treeMB += entry.file_size() / 1e6;
  const wxString zipFolderArchive = wxString::FromUTF8((folder / "zipfolder.zip").string());
  const double zipFolder =
      Timed([&] { ZipFolder(zipFolderArchive, wxString::FromUTF8(tree.string())); });
  const std::string command =
      "cd '" + tree.string() + "' && zip -q -r -6 '" + (folder / "tool.zip").string() + "' .";
  int status = 0;
  const double zipTool = Timed([&] { status = std::system(command.c_str()); });
  if (status != 0) {
    std::fprintf(stderr, "zip failed (%d)\n", status);
    return 1;
  }
  const double toolMB = std::filesystem::file_size(folder / "tool.zip") / 1e6;

  std::printf("project: %d wells x %d logs x %d rows x %d curves; tree %.1f MB\n", kWells, kLogs,
              kRows, kCurves, treeMB);
  std::printf("save (tree, zip, .tmp/.bak) : %8.2f s   archive %.1f MB\n", save, archiveMB);
  std::printf("open (unzip, read)          : %8.2f s   %zu samples\n", open, samples);
  std::printf("ZipFolder over the tree     : %8.2f s\n", zipFolder);
  std::printf("zip -r -6 over the tree     : %8.2f s   archive %.1f MB\n", zipTool, toolMB);
  std::printf("save / zip -r -6            : %8.2f   (goal <= 1.30)\n", save / zipTool);

  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
