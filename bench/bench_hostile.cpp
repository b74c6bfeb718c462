// Hostile inputs that a user can open, each read by the program's own reader
// in a child process of its own (well-tops tables of a wide field among them): prints the input's
// size beside the time and the peak memory of reading it (the child's own peak, start-up included:
// see the first line), so that no input costs far more than it holds. Run under xvfb-run (the tool
// pictures become bitmaps).
//   bench_hostile            every case
//   bench_hostile <case>     one case, in this process
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CompPackage.h"
#include "FormulaFile.h"
#include "LasLog.h"
#include "LasMerge.h"
#include "ProgressSink.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "ProjectUnpacker.h"
#include "Template.h"
#include "WorkerPool.h"
#include "ZipArchiveWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path folder;

wxString PathOf(const char* name) { return wxString((folder / name).string()); }

void WriteFile(const char* name, const std::string& bytes) {
  std::ofstream out((folder / name).string(), std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Repeat(const std::string& piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A line of 50 MB without a line end: the readers once held it several
// times over in wide characters.
const size_t kLongLine = 50u << 20;

// Two logs of rows rows on the same depths; one depth of file 2 near its end
// is out of order, and file 2's curve is interpolated at every row of file 1.
void MergeWithOneDepthOutOfOrder(size_t rows) {
  LasLog file1, file2;
  file1.AddCurve("DEPT");
  file1.AddCurve("GR");
  file2.AddCurve("DEPT");
  file2.AddCurve("RHOB");
  for (size_t r = 0; r < rows; ++r) {
    const double depth = 1000 + r * 0.5;
    file1.curves[0].samples.push_back(depth);
    file1.curves[1].samples.push_back(50 + std::sin(r * 0.01));
    file2.curves[0].samples.push_back(depth + 0.25);
    file2.curves[1].samples.push_back(2.3 + 0.1 * std::cos(r * 0.01));
  }
  std::swap(file2.curves[0].samples[rows - 3], file2.curves[0].samples[rows - 2]);
  file1.UpdateMinMax();
  file2.UpdateMinMax();
  LasMerge merge(file1, file2, {{0, 0, "DEPT"}, {1, 2, "GR"}, {2, 1, "RHOB"}}, 0, 0);
  NullProgressSink quiet;
  merge.Execute(quiet);
}

// A field of wellCount wells, their names as the program writes them.
Project FieldOfWells(int wellCount) {
  Project project;
  project.wells.reserve(wellCount);
  for (int w = 0; w < wellCount; ++w) project.wells.emplace_back("Well-" + std::to_string(w));
  return project;
}

// The well-tops table of a field of 20,000 wells with 3,000 rows that hold a
// zone's name alone (166 KB): every row once cost a null depth per well.
std::string NameOnlyTopsTable() {
  std::string table = "#WELLTOPS";
  for (int w = 0; w < 20000; ++w) table += ", Well-" + std::to_string(w);
  for (int z = 0; z < 3000; ++z) table += "\r\nZone " + std::to_string(z);
  return table + "\r\n";
}

// The same field with rows of empty cells, 64 MB of them: cells without a
// depth cost nothing either.
std::string EmptyCellsTopsTable() {
  std::string table = "#WELLTOPS";
  for (int w = 0; w < 20000; ++w) table += ", Well-" + std::to_string(w);
  const std::string row = Repeat(", ", 20000);
  for (int z = 0; table.size() < (64u << 20) - row.size(); ++z)
    table += "\r\nZone " + std::to_string(z) + row;
  return table + "\r\n";
}

// A project archive of the field holding the name-only table, as a user
// could be handed it: every file a save writes, 780 KB packed.
size_t WriteFieldArchive() {
  WorkerPool pool;
  ZipArchiveWriter zip(PathOf("field.pro++"), pool);
  auto put = [&zip](const std::string& name, const std::string& bytes) {
    zip.AddEntry(name, [&bytes](const ZipArchiveWriter::Sink& sink) {
      return sink(bytes.data(), bytes.size());
    });
  };
  std::string wells;
  for (int w = 0; w < 20000; ++w) {
    const std::string id = std::to_string(1000 + w);
    wells += id + "|Well-" + std::to_string(w) + "|0|0\n";
    put("Well/" + id + "/asci.ini", "\r\n");
    put("Well/" + id + "/comp.ini", "\r\n");
  }
  put("Well/well.ini", wells + "\r\n");
  put("TEMPLATE/template.ini", "\r\n");
  const std::string table = NameOnlyTopsTable();
  put("ZONES/zones.zone", table);
  put("ZONES/zones.ini", "\r\n");
  put("setting.ini", "\r\n");
  zip.Finish();
  return table.size();
}

// A project archive of one well whose log holds 150 MB of rows that give
// one value each ("1"), some 400 KB packed: once parsed, a sample of eight
// bytes per two bytes of text.
size_t WriteShortRowsArchive() {
  WorkerPool pool;
  ZipArchiveWriter zip(PathOf("rows.pro++"), pool);
  auto put = [&zip](const std::string& name, const std::string& bytes) {
    zip.AddEntry(name, [&bytes](const ZipArchiveWriter::Sink& sink) {
      return sink(bytes.data(), bytes.size());
    });
  };
  put("Well/well.ini", "1000|Short rows|0|0\n\r\n");
  put("Well/1000/asci.ini", "1001|Rows\n\r\n");
  // A digit of its own every thousand rows keeps it within what deflate
  // packs of real text: no bomb, about 400 to 1.
  std::string las = "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\n~A\n";
  las.reserve(las.size() + 150000000);
  unsigned state = 7;
  for (int row = 0; row < 75000000; ++row) {
    state = state * 1103515245u + 12345u;
    las += row % 1000 == 0 ? static_cast<char>('0' + (state >> 16) % 10) : '1';
    las += '\n';
  }
  put("Well/1000/ASCI/1001.las", las);
  zip.Finish();
  return static_cast<size_t>(std::filesystem::file_size(folder / "rows.pro++"));
}

// The log of that archive read as the open reads it, with memory free for
// the logs given: how many rows it holds, or why it was refused.
void ReadShortRowsLog(uint64_t memoryLimit) {
  WorkerPool pool;
  ProjectUnpacker unpacker(pool, memoryLimit);
  const wxString unpacked = PathOf("unpacked");
  wxMkdir(unpacked);
  LasLog log;
  if (unpacker.Unpack(PathOf("rows.pro++"), unpacked) &&
      unpacker.ReadLog("Well/1000/ASCI/1001.las", log, LasMessageSink()))
    std::printf("  read: %d rows\n", log.GetSampleCount(0));
  else
    std::printf("  refused: %s\n", unpacker.GetFailure().utf8_str().data());
}

struct Case {
  std::string name;
  // Writes the input and returns its size in bytes.
  std::function<size_t()> make;
  std::function<void()> read;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  // What the child costs before it reads anything.
  cases.push_back({"nothing (start-up alone)", [] { return size_t(1); }, [] {}});
  // A count of a million tracks behind a million one-letter lines.
  const std::string manyTracks = "All.nTrack=1000000\n" + Repeat("x\n", 1000000);
  cases.push_back({"template: 1,000,000 tracks, load",
                   [manyTracks] {
                     WriteFile("tracks.template", manyTracks);
                     return manyTracks.size();
                   },
                   [] {
                     Template t;
                     t.Load(PathOf("tracks.template"));
                     std::printf("  loaded %d tracks\n", static_cast<int>(t.tracks.size()));
                   }});
  cases.push_back({"template: 1,000,000 tracks, load and save",
                   [manyTracks] {
                     WriteFile("tracks.template", manyTracks);
                     return manyTracks.size();
                   },
                   [] {
                     Template t;
                     t.Load(PathOf("tracks.template"));
                     t.Save(PathOf("saved.template"));
                   }});
  // A template as the writer makes it, of 100,000 log tracks spelt out.
  const auto makeSpelt = [] {
    std::string text = "All.nTrack=100000\n";
    for (int t = 1; t <= 100000; ++t) {
      const std::string p = "Track" + std::to_string(t) + ".";
      text += p + "PosX=" + std::to_string(t * 100) + "\n" + p + "Width=100\n" + p + "Type=0\n" +
              p + "BorderLineColor=rgb(0,0,0)\n" + p + "nCurve=0\n";
    }
    WriteFile("spelt.template", text);
    return text.size();
  };
  cases.push_back({"template: 100,000 tracks spelt out, load", makeSpelt, [] {
                     Template t;
                     t.Load(PathOf("spelt.template"));
                     std::printf("  loaded %d tracks\n", static_cast<int>(t.tracks.size()));
                   }});
  cases.push_back({"template: 100,000 tracks spelt out, load and save", makeSpelt, [] {
                     Template t;
                     t.Load(PathOf("spelt.template"));
                     t.Save(PathOf("saved.template"));
                   }});
  cases.push_back({"template: one 50 MB line",
                   [] {
                     WriteFile("line.template", std::string(kLongLine, 'a'));
                     return kLongLine;
                   },
                   [] {
                     Template t;
                     t.Load(PathOf("line.template"));
                   }});
  cases.push_back({"tool database: one 50 MB line",
                   [] {
                     WriteFile("line.tdb", std::string(kLongLine, 'a'));
                     WriteFile("empty.list", "");
                     return kLongLine;
                   },
                   [] {
                     Project project;
                     project.LoadToolDB(PathOf("empty.list"), PathOf("line.tdb"));
                   }});
  for (size_t times : {1000, 100000}) {
    const std::string name =
        "tool database: one 24x240 picture named " + std::to_string(times) + " times";
    cases.push_back({name,
                     [times] {
                       wxImage picture(24, 240);
                       picture.SaveFile(PathOf("0.png"), wxBITMAP_TYPE_PNG);
                       const std::string list = Repeat((folder / "0.png").string() + "\n", times);
                       WriteFile("image.list", list);
                       WriteFile("empty.tdb", "");
                       return list.size();
                     },
                     [] {
                       Project project;
                       project.LoadToolDB(PathOf("image.list"), PathOf("empty.tdb"));
                       std::printf("  %zu pictures\n", project.toolPictures.size());
                     }});
  }
  cases.push_back({"completion file: one 50 MB line",
                   [] {
                     WriteFile("line.comp",
                               "#COMPLETION\n#W\n#P\n#D\n" + std::string(kLongLine, 'a'));
                     return kLongLine;
                   },
                   [] {
                     Project project;
                     CompPackage package;
                     package.Load(PathOf("line.comp"), project);
                   }});
  cases.push_back({"formula history: one 50 MB line",
                   [] {
                     WriteFile("line.formula", std::string(kLongLine, 'a'));
                     return kLongLine;
                   },
                   [] { ReadFormulaHistory(PathOf("line.formula")); }});
  // A well-tops table of the field of 20,000 wells, read against it.
  const auto topsCase = [&cases](const char* name, const char* file, std::string (*table)()) {
    cases.push_back({name,
                     [file, table] {
                       const std::string text = table();
                       WriteFile(file, text);
                       return text.size();
                     },
                     [file] {
                       const std::vector<Zone> zones =
                           FieldOfWells(20000).ReadWellTops(PathOf(file));
                       std::printf("  %zu zones\n", zones.size());
                     }});
  };
  topsCase("well tops: 20,000 wells, 3,000 name-only rows, read", "names.zone", NameOnlyTopsTable);
  topsCase("well tops: 20,000 wells, 64 MB of empty cells, read", "empty.zone",
           EmptyCellsTopsTable);
  cases.push_back(
      {"project: 20,000 wells, name-only tops table, open", WriteFieldArchive, [] {
         ProjectContents contents;
         NullProgressSink quiet;
         wxString reason;
         const bool read = ReadProjectArchive(PathOf("field.pro++"), Project(), contents, quiet,
                                              LasMessageSink(), &reason);
         std::printf("  %s: %zu wells, %zu zones\n", read ? "opened" : reason.utf8_str().data(),
                     contents.wells.size(), contents.zones.size());
       }});
  // The archive's size beside the memory its log takes once parsed: as the
  // open reads it, and with 256 MB free, where the open is refused before
  // it takes more.
  cases.push_back({"project: a log of 150 MB of one-value rows, open", WriteShortRowsArchive, [] {
                     ProjectContents contents;
                     NullProgressSink quiet;
                     wxString reason;
                     const bool read = ReadProjectArchive(PathOf("rows.pro++"), Project(), contents,
                                                          quiet, LasMessageSink(), &reason);
                     std::printf("  %s\n", read ? "opened" : reason.utf8_str().data());
                   }});
  cases.push_back({"project: the same log read with 256 MB free", WriteShortRowsArchive,
                   [] { ReadShortRowsLog(uint64_t(256) << 20); }});
  for (size_t rows : {20000, 100000, 2000000}) {
    const std::string name =
        "merge: two logs of " + std::to_string(rows) + " rows, one depth out of order";
    cases.push_back({name, [rows] { return rows * 2 * 2 * sizeof(double); },
                     [rows] { MergeWithOneDepthOutOfOrder(rows); }});
  }
  return cases;
}

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// The peak memory of this process since its start (after exec), in kB.
long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

int RunOne(const Case& c) {
  const Clock::time_point start = Clock::now();
  c.read();
  std::printf("  read in %.3f s\n", Seconds(start));
  std::ofstream((folder / "peak").string()) << PeakKilobytes();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The toolkit reads no arguments of ours: a child learns its case and
  // folder from the environment.
  const char* childCase = std::getenv("BENCH_HOSTILE_CASE");
  const std::string only = argc > 1 ? argv[1] : "";
  int toolkitArgc = 1;
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(toolkitArgc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "no display: run under xvfb-run\n");
    return 1;
  }
  wxInitAllImageHandlers();
  wxLog::EnableLogging(false);
  const std::vector<Case> cases = Cases();

  if (childCase) {
    // A child: the input exists already.
    folder = std::getenv("BENCH_HOSTILE_FOLDER");
    for (const Case& c : cases)
      if (c.name == childCase) return RunOne(c);
    return 1;
  }

  char pattern[] = "/tmp/bench-hostile-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  folder = pattern;
  std::printf("%-58s %8s %8s %8s %14s %10s\n", "input", "size MB", "seconds", "peak MB",
              "over start MB", "over/size");
  double startPeak = -1;
  for (const Case& c : cases) {
    if (!only.empty() && c.name != only) continue;
    const size_t size = c.make();
    // The child's own peak is the reader's: it starts from the same image.
    const Clock::time_point start = Clock::now();
    // Spawned, not forked: a forked child would count the parent's pages in
    // its peak.
    setenv("BENCH_HOSTILE_CASE", c.name.c_str(), 1);
    setenv("BENCH_HOSTILE_FOLDER", folder.c_str(), 1);
    pid_t child = 0;
    char* const childArgv[] = {argv[0], nullptr};
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, childArgv, environ) != 0) return 1;
    unsetenv("BENCH_HOSTILE_CASE");
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = Seconds(start);
    long peakKilobytes = -1;
    std::ifstream((folder / "peak").string()) >> peakKilobytes;
    std::filesystem::remove(folder / "peak");
    const double peak = peakKilobytes / 1024.0;
    const double megabytes = size / 1048576.0;
    // The first case reads nothing: its peak is the start-up's.
    if (startPeak < 0) startPeak = peak;
    const double over = peak - startPeak;
    std::printf("%-58s %8.1f %8.2f %8.1f %14.1f %10.2f%s\n", c.name.c_str(), megabytes, seconds,
                peak, over, over / megabytes,
                WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "  (failed)");
    std::fflush(stdout);
  }
  std::filesystem::remove_all(folder);
  wxEntryCleanup();
  return 0;
}
