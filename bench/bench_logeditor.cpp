// Chooses a 100,000-row, 30-curve log in the Log Editor page as a user does
// (log choice, progress dialog) and prints the time until the grid has drawn
// and the process's resident memory before and after. Run under a display
// (xvfb-run).
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/init.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "Project.h"
#include "pnlLogEditor.h"

namespace {

using bench::Clock;
using bench::Milliseconds;

const int kRows = 100000;
const int kCurves = 30;

// VmRSS of this process in kB, -1 when it cannot be read.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

LasLog MakeLog(const wxString& name) {
  LasLog log;
  log.SetName(name);
  log.AddCurve("DEPT");
  for (int c = 1; c < kCurves; ++c) log.AddCurve(wxString::Format("C%02d", c));
  for (LasCurve& curve : log.curves) curve.samples.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    log.curves[0].samples.push_back(1000 + i * 0.1524);
    for (int c = 1; c < kCurves; ++c)
      log.curves[c].samples.push_back(i % 97 == 0 ? log.nullValue : std::sin(i * 0.001 * c) * 100);
  }
  log.UpdateMinMax();
  log.loaded = true;
  return log;
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartToolkit(argc, argv)) return 1;
  {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    pnlLogEditor* page = new pnlLogEditor(frame);
    frame->Show();
    // Whatever kind of list the page uses for its wells and logs.
    wxWindow* wellChoice = page->FindWindow("ID_CHOICE3");
    wxWindow* logChoice = page->FindWindow("ID_CHOICE1");
    wxGrid* grid = dynamic_cast<wxGrid*>(page->FindWindow("ID_GRID1"));
    if (!grid) {
      std::fprintf(stderr, "the Log Editor has no grid ID_GRID1\n");
      return 1;
    }

    const long startKb = ResidentKilobytes();
    Project project;
    Well well("BENCH");
    well.logs.push_back(MakeLog("RUN-A"));
    well.logs.push_back(MakeLog("RUN-B"));
    project.wells.push_back(well);
    well.logs.clear();
    const double logMb = kRows * kCurves * sizeof(double) / 1048576.0;

    page->RefreshLists(&project);
    if (!bench::Choose(wellChoice, 0, "the Log Editor's well list ID_CHOICE3")) return 1;
    grid->Update();
    const long beforeKb = ResidentKilobytes();

    // Restored settings show a log quietly: the fill alone.
    Clock::time_point start = Clock::now();
    page->SetSelection(0, 0);
    grid->Refresh();
    grid->Update();
    const double quietMs = Milliseconds(start);
    const long quietKb = ResidentKilobytes();

    // A user choosing logs: the progress dialog comes and goes each time. The
    // grid keeps one log at a time, so memory settles.
    double chooseMs[4];
    long chooseKb[4];
    for (int i = 0; i < 4; ++i) {
      start = Clock::now();
      if (!bench::Choose(logChoice, i % 2 == 0 ? 1 : 0, "the Log Editor's log list ID_CHOICE1"))
        return 1;
      grid->Refresh();
      grid->Update();
      chooseMs[i] = Milliseconds(start);
      chooseKb[i] = ResidentKilobytes();
    }

    std::printf("log: %d rows x %d curves = %.1f MB of samples (the project holds two such logs)\n",
                kRows, kCurves, logMb);
    std::printf("VmRSS at start: %.1f MB, with the project: %.1f MB\n", startKb / 1024.0,
                beforeKb / 1024.0);
    std::printf(
        "show log quietly: %.1f ms to a drawn grid of %d rows x %d columns; VmRSS %.1f MB"
        " (+%.1f MB)\n",
        quietMs, grid->GetNumberRows(), grid->GetNumberCols(), quietKb / 1024.0,
        (quietKb - beforeKb) / 1024.0);
    for (int i = 0; i < 4; ++i)
      std::printf(
          "choose log in the log choice: %.1f ms to a drawn grid; VmRSS %.1f MB (+%.1f MB)\n",
          chooseMs[i], chooseKb[i] / 1024.0, (chooseKb[i] - beforeKb) / 1024.0);
    frame->Destroy();
  }
  wxTheApp->ProcessIdle();
  wxEntryCleanup();
  return 0;
}
