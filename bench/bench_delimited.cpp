// A large delimited file browsed and parsed in the well-top import dialog as
// a user does it, for the figures of time and peak memory beside the size of
// the file:
//   bench_delimited 1000000        a table of that many 24-byte lines
//   bench_delimited --line 200     one line of that many MB
// Run under a display (xvfb-run), best under /usr/bin/time -v.
#include <stdlib.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/testing.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "dlgZoneImport.h"

namespace {

using bench::Click;
using bench::ResetPeak;
using bench::StatusKb;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_delimited <lines> | --line <MB>\n");
    return 2;
  }
  const bool oneLine = std::strcmp(argv[1], "--line") == 0;
  const long count = std::atol(argv[oneLine ? 2 : 1]);
  char pattern[] = "/tmp/bench-delimited-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::string file = std::string(pattern) + "/table.txt";
  {
    std::ofstream out(file, std::ios::binary);
    if (oneLine) {
      const std::string cell = "1234.56,";
      for (long i = 0; i < count * 1000000 / static_cast<long>(cell.size()); ++i) out << cell;
      out << "\n";
    } else {
      char line[32];
      for (long i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "Zone %02ld,%07.2f,%07.2f\n", i % 50,
                      1000 + i % 9000 * 0.5, 2000 + i % 7000 * 0.25);
        out << line;
      }
    }
  }
  const double fileMB = std::filesystem::file_size(file) / 1e6;

  int toolkitArgc = 1;
  if (!bench::StartToolkit(toolkitArgc, argv)) return 1;
  // A refused file's message goes to the terminal.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    frame->Show();
    const long before = StatusKb("VmRSS:");
    ResetPeak();
    dlgZoneImport dialog(frame);
    dialog.Show();
    const Clock::time_point start = Clock::now();
    wxTEST_DIALOG(Click(&dialog, "ID_BUTTON1"),
                  wxExpectModal<wxFileDialog>(wxString::FromUTF8(file)));
    const double browse = Seconds(start);
    Click(&dialog, "ID_BUTTON2");
    dialog.Update();
    const double total = Seconds(start);
    std::printf(
        "%.1f MB file: Browse %.2f s, Browse and Parse Table %.2f s, %d rows; "
        "peak memory %.0f MB above the start (%.1f x the file)\n",
        fileMB, browse, total, dialog.GetRowCount(), (StatusKb("VmHWM:") - before) / 1e3,
        (StatusKb("VmHWM:") - before) / 1e3 / fileMB);
    dialog.Destroy();
    frame->Destroy();
  }
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
  wxTheApp->ProcessIdle();
  wxEntryCleanup();
  return 0;
}
