// Reading and writing speed of LAS files: 100,000 rows of 30 curves, timed
// against a bare std::from_chars pass over the same data text; and the
// import of such a file, and of one whose second column is a time of day,
// read with the account of its rows beside the plain reading.
#include <wx/init.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "LasLog.h"

namespace {

constexpr int kRows = 100000;
constexpr int kCurves = 30;
constexpr int kRepeats = 5;

using Clock = std::chrono::steady_clock;

// timeColumn: the second column holds a time of day ("08:15:30"), no number.
std::string GenerateLas(bool timeColumn = false) {
  std::string text =
      "~Version Information\n VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
      " WRAP.   NO  : ONE LINE PER DEPTH STEP\n~Well Information\n"
      " STRT.M  1000.0 : START DEPTH\n STOP.M  16239.8476 : STOP DEPTH\n"
      " STEP.M  0.1524 : STEP\n NULL.   -999.25 : NULL VALUE\n WELL.   BENCH-1 : WELL\n"
      "~Curve Information\n DEPT.M : DEPTH\n";
  for (int c = 1; c < kCurves; ++c) text += " C" + std::to_string(c) + ".UNIT : CURVE\n";
  text += "~A\n";
  std::mt19937 random(42);
  std::uniform_real_distribution<double> value(0.0, 250.0);
  char buffer[64];
  for (int r = 0; r < kRows; ++r) {
    std::snprintf(buffer, sizeof buffer, "%.4f", 1000.0 + r * 0.1524);
    text += buffer;
    for (int c = 1; c < kCurves; ++c) {
      const double v = (r + c) % 97 == 0 ? -999.25 : value(random);
      if (timeColumn && c == 1)
        std::snprintf(buffer, sizeof buffer, " %02d:%02d:%02d", r / 3600 % 24, r / 60 % 60, r % 60);
      else
        std::snprintf(buffer, sizeof buffer, " %.4f", v);
      text += buffer;
    }
    text += '\n';
  }
  return text;
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

template <typename Work>
double Best(Work work) {
  double best = 1e30;
  for (int i = 0; i < kRepeats; ++i) {
    const Clock::time_point start = Clock::now();
    work();
    best = std::min(best, Seconds(Clock::now() - start));
  }
  return best;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  wxInitializer initializer(argc, argv);
  if (!initializer.IsOk()) return 1;

  char pattern[] = "/tmp/bench-las-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::filesystem::path folder = pattern;
  const std::string source = (folder / "source.las").string();
  const std::string text = GenerateLas();
  std::ofstream(source, std::ios::binary) << text;
  const size_t dataStart = text.find("~A\n") + 3;
  const double fileMB = text.size() / 1e6;
  const double dataMB = (text.size() - dataStart) / 1e6;

  // The floor: every number of the data text through from_chars, nothing kept.
  double checksum = 0;
  size_t numbers = 0;
  const double bare = Best([&] {
    const char* p = text.data() + dataStart;
    const char* last = text.data() + text.size();
    double sum = 0;
    size_t count = 0;
    while (p < last) {
      while (p < last && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
      if (p >= last) break;
      double v;
      const std::from_chars_result result = std::from_chars(p, last, v);
      if (result.ec != std::errc()) break;
      sum += v;
      ++count;
      p = result.ptr;
    }
    checksum = sum;
    numbers = count;
  });

  LasLog log;
  const double load = Best([&] { log.Load(wxString::FromUTF8(source)); });
  if (log.curves.size() != static_cast<size_t>(kCurves) ||
      log.curves[0].samples.size() != static_cast<size_t>(kRows)) {
    std::fprintf(stderr, "load read %zu curves\n", log.curves.size());
    return 1;
  }

  // The import reads with the account of what the rows met: on a clean file
  // it finds nothing, and costs nothing beside the plain reading.
  LasReadAccount clean;
  const double loadTold =
      Best([&] { log.Load(wxString::FromUTF8(source), LasMessageSink(), &clean); });
  if (!clean.textCells.empty() || clean.shortRows != 0 || clean.noDepths) {
    std::fprintf(stderr, "the clean file's account told something\n");
    return 1;
  }

  // The import reads a file asking which cells held text: a file of a time
  // column, read so and plainly.
  const std::string timed = (folder / "timed.las").string();
  std::ofstream(timed, std::ios::binary) << GenerateLas(true);
  LasLog timedLog;
  const double timedPlain = Best([&] { timedLog.Load(wxString::FromUTF8(timed)); });
  LasReadAccount account;
  const double timedTold =
      Best([&] { timedLog.Load(wxString::FromUTF8(timed), LasMessageSink(), &account); });
  const std::vector<LasTextCells>& textCells = account.textCells;
  if (textCells.size() != 1 || textCells[0].count != static_cast<size_t>(kRows)) {
    std::fprintf(stderr, "the time column's text cells were not all told\n");
    return 1;
  }

  const std::string plainPath = (folder / "plain.las").string();
  const std::string fixedPath = (folder / "fixed.las").string();
  const double savePlain = Best([&] { log.Save(false, wxString::FromUTF8(plainPath)); });
  const double saveFixed = Best([&] { log.Save(true, wxString::FromUTF8(fixedPath)); });
  const double plainMB = ReadAll(plainPath).size() / 1e6;
  const double fixedMB = ReadAll(fixedPath).size() / 1e6;

  std::printf("LAS file: %d rows x %d curves, %.1f MB (data text %.1f MB, %zu numbers, sum %.6g)\n",
              kRows, kCurves, fileMB, dataMB, numbers, checksum);
  std::printf("bare from_chars pass : %8.1f ms  %7.1f MB/s\n", bare * 1e3, dataMB / bare);
  std::printf("LasLog::Load         : %8.1f ms  %7.1f MB/s\n", load * 1e3, fileMB / load);
  std::printf("LasLog::Save plain   : %8.1f ms  %7.1f MB/s (%.1f MB)\n", savePlain * 1e3,
              plainMB / savePlain, plainMB);
  std::printf("LasLog::Save fixed   : %8.1f ms  %7.1f MB/s (%.1f MB)\n", saveFixed * 1e3,
              fixedMB / saveFixed, fixedMB);
  std::printf("load / bare          : %8.2f\n", load / bare);
  std::printf("clean file, import   : %8.1f ms (account of the rows)\n", loadTold * 1e3);
  std::printf("clean import / load  : %8.2f\n", loadTold / load);
  std::printf("time column, plain   : %8.1f ms\n", timedPlain * 1e3);
  std::printf("time column, import  : %8.1f ms (text cells told)\n", timedTold * 1e3);
  std::printf("import / plain       : %8.2f\n", timedTold / timedPlain);

  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
