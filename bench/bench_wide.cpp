// Two inputs that were once quadratic: a LAS log of 50,000 curves and 10 rows
// written back (each curve's header line was searched for among all), and a
// well-tops table naming 20,000 wells against a project of 20,000 wells
// (each column was compared with every well). Each prints its time beside
// the time to load the same file.
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "LasLog.h"
#include "Project.h"
#include "function.h"

namespace {

constexpr int kCurves = 50000;
constexpr int kRows = 10;
constexpr int kWells = 20000;
constexpr int kZones = 10;

using Clock = std::chrono::steady_clock;

template <typename Work>
double Seconds(Work work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string WideLas() {
  std::string text = "~V\nVERS. 2.0 : v\nWRAP. NO : w\n~W\nNULL. -999.25 : n\n~C\n";
  for (int c = 0; c < kCurves; ++c)
    text += "C" + std::to_string(c) + ".U " + std::to_string(c) + " : curve " + std::to_string(c) +
            "\n";
  text += "~A\n";
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCurves; ++c) text += std::to_string(r * 10 + c % 7) + " ";
    text += "\n";
  }
  return text;
}

// A header naming kWells wells, none of them the project's when matching is
// false, then kZones rows of depths.
std::string WellTops(bool matching) {
  std::string text = "#WELLTOPS";
  for (int w = 0; w < kWells; ++w)
    text += std::string(", ") + (matching ? "W" : "Other ") + std::to_string(w);
  for (int z = 0; z < kZones; ++z) {
    text += "\r\nTop " + std::to_string(z);
    for (int w = 0; w < kWells; ++w) text += ", " + std::to_string(1000 + z * 10 + w % 100);
  }
  return text + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
  wxInitializer initializer(argc, argv);
  if (!initializer.IsOk()) return 1;
  char pattern[] = "/tmp/bench-wide-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::filesystem::path folder = pattern;

  const wxString lasPath = wxString::FromUTF8((folder / "wide.las").string());
  const wxString savedPath = wxString::FromUTF8((folder / "saved.las").string());
  std::ofstream(lasPath.fn_str(), std::ios::binary) << WideLas();
  LasLog log;
  const double load = Seconds([&] { log.Load(lasPath, [](const wxString&) {}); });
  const double save = Seconds([&] { log.Save(false, savedPath); });
  if (log.curves.size() != static_cast<size_t>(kCurves)) {
    std::fprintf(stderr, "the wide log read %zu curves\n", log.curves.size());
    return 1;
  }
  std::printf("LAS of %d curves x %d rows: LasLog::Load %8.1f ms, LasLog::Save %8.1f ms\n", kCurves,
              kRows, load * 1e3, save * 1e3);

  Project project;
  for (int w = 0; w < kWells; ++w) project.wells.push_back(Well("W" + IntToString(w), 0, 0));
  for (bool matching : {false, true}) {
    const wxString tablePath =
        wxString::FromUTF8((folder / (matching ? "match.zone" : "other.zone")).string());
    std::ofstream(tablePath.fn_str(), std::ios::binary) << WellTops(matching);
    wxString text;
    const double read = Seconds([&] { SplitLines((ReadTextFile(tablePath, text), text)); });
    std::vector<Zone> zones;
    const double tops = Seconds([&] { zones = project.ReadWellTops(tablePath); });
    const size_t depths = zones.empty() ? 0 : zones[0].depths.size();
    std::printf(
        "well tops of %d %s wells x %d zones: read the lines %8.1f ms, "
        "Project::ReadWellTops %8.1f ms (%zu depths a zone)\n",
        kWells, matching ? "matching" : "unknown", kZones, read * 1e3, tops * 1e3, depths);
  }

  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
