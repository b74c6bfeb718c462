// A well-top table imported as a user does it: a fresh 100,000-line file
// browsed and parsed in the import dialog and its zones and depths set for
// 500 wells, beside the floor of that work (the same bytes read, split into
// lines and cells and their numbers parsed by a plain loop), with the memory
// the import takes beside the size of the file. Then the Zone Editor
// refreshed with its 50 zones x 500 wells, and the common shape, one line
// per zone and one column per well. Last, the largest field a project holds
// (200,000 wells, 10 zones): its table exported as Zonation > Export writes
// it (with the measure that decides whether the export asks first) and
// imported back through the dialog, each well's column typed in, every depth
// compared, beside the same floor. The tables are written into a temporary
// folder. Run under a display (xvfb-run).
#include <stdlib.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "BenchSupport.h"
#include "DelimitedTable.h"
#include "Project.h"
#include "ProjectUnpacker.h"
#include "WellTopImport.h"
#include "dlgZoneImport.h"
#include "function.h"
#include "pnlZoneEditor.h"

namespace {

using bench::Click;
using bench::Clock;
using bench::Milliseconds;
using bench::ResetPeak;
using bench::StatusKb;

const int kWells = 500;
const int kZones = 50;
const int kRuns = 3;

// lines x (zone name + depthColumns) cells, zones repeating in turn.
wxString WriteTable(const std::string& path, int lines, int depthColumns) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> depth(500, 4000);
  std::ofstream out(path, std::ios::binary);
  char cell[32];
  for (int line = 0; line < lines; ++line) {
    out << "Zone " << (line % kZones);
    for (int c = 0; c < depthColumns; ++c) {
      std::snprintf(cell, sizeof cell, ",%.2f", depth(random));
      out << cell;
    }
    out << "\r\n";
  }
  return wxString::FromUTF8(path);
}

// The floor: the file read whole, split into lines and cells in place and
// every number parsed, with nothing kept.
double Floor(const std::string& path, double& sum) {
  const Clock::time_point start = Clock::now();
  std::string bytes;
  {
    FILE* file = std::fopen(path.c_str(), "rb");
    std::fseek(file, 0, SEEK_END);
    bytes.resize(static_cast<size_t>(std::ftell(file)));
    std::fseek(file, 0, SEEK_SET);
    if (std::fread(&bytes[0], 1, bytes.size(), file) != bytes.size()) sum = -1;
    std::fclose(file);
  }
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end) {
    const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', end - p));
    if (!lineEnd) lineEnd = end;
    const char* stop = lineEnd > p && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
    const char* cell = static_cast<const char*>(std::memchr(p, ',', stop - p));
    while (cell) {
      ++cell;
      while (cell < stop && *cell == ' ') ++cell;
      double value = 0;
      std::from_chars(cell, stop, value);
      sum += value;
      cell = static_cast<const char*>(std::memchr(cell, ',', stop - cell));
    }
    p = lineEnd + 1;
  }
  return Milliseconds(start);
}

Project WellsOnly() {
  Project project;
  for (int i = 0; i < kWells; ++i) project.wells.push_back(Well(wxString::Format("Well-%03d", i)));
  return project;
}

struct ImportTimes {
  // wells: the dialog given the project's wells (its grid of columns).
  double wells = 0, browse = 0, parse = 0, zones = 0;
  double Total() const { return wells + browse + parse + zones; }
};

// Browse (the preview), Parse Table from startLine to a drawn grid, then
// the zones and depths as the Zone import command sets them, well i from
// table column columns[i] (0-based).
ImportTimes Import(wxFrame* frame, Project& project, const wxString& path,
                   const std::vector<int>& columns, const char* startLine = "1") {
  ImportTimes times;
  dlgZoneImport dialog(frame);
  Clock::time_point start = Clock::now();
  dialog.SetWells(&project.wells);
  times.wells = Milliseconds(start);
  dialog.Show();
  start = Clock::now();
  wxTEST_DIALOG(Click(&dialog, "ID_BUTTON1"), wxExpectModal<wxFileDialog>(path));
  times.browse = Milliseconds(start);
  dynamic_cast<wxTextCtrl*>(dialog.FindWindow("ID_TEXTCTRL4"))->SetValue(startLine);
  start = Clock::now();
  Click(&dialog, "ID_BUTTON2");
  dialog.Update();
  times.parse = Milliseconds(start);
  start = Clock::now();
  ImportWellTopTable(project, dialog.GetTable(), 0, columns, true,
                     [&project](Zone zone) { project.zones.push_back(std::move(zone)); });
  times.zones = Milliseconds(start);
  dialog.Destroy();
  return times;
}

std::vector<int> CyclingColumns(int depthColumns) {
  std::vector<int> columns(kWells);
  for (int i = 0; i < kWells; ++i) columns[i] = 1 + i % depthColumns;
  return columns;
}

// goals: print the targets, which hold for a long table (a short one is all
// the dialog's own cost).
void Run(wxFrame* frame, pnlZoneEditor* page, const std::string& folder, const char* title,
         int lines, int depthColumns, bool goals) {
  const std::string file = folder + "/welltops.txt";
  const wxString path = WriteTable(file, lines, depthColumns);
  const double fileMB = std::filesystem::file_size(file) / 1e6;
  std::printf("%s: %d lines x %d columns (%.1f MB), %d wells, %d zones\n", title, lines,
              depthColumns + 1, fileMB, kWells, kZones);

  double floor = 1e30, sum = 0;
  for (int run = 0; run < kRuns; ++run) floor = std::min(floor, Floor(file, sum));

  // The first import also gives the memory it takes at its peak.
  Project project = WellsOnly();
  const long before = StatusKb("VmRSS:");
  ResetPeak();
  ImportTimes best = Import(frame, project, path, CyclingColumns(depthColumns));
  const long peak = StatusKb("VmHWM:");
  for (int run = 1; run < kRuns; ++run) {
    Project fresh = WellsOnly();
    const ImportTimes times = Import(frame, fresh, path, CyclingColumns(depthColumns));
    if (times.Total() < best.Total()) best = times;
  }
  std::printf("  import, best of %d: %.1f ms (Browse %.1f, Parse Table %.1f, zones %.1f)\n", kRuns,
              best.Total(), best.browse, best.parse, best.zones);
  std::printf("  floor (read, split, parse numbers): %.1f ms   (checksum %.6g)\n", floor, sum);
  std::printf("  import / floor: %.2f%s\n", best.Total() / floor, goals ? "   (goal <= 2)" : "");
  if (before > 0 && peak > 0)
    std::printf("  peak memory of the import: %.1f MB = %.2f x the file%s\n", (peak - before) / 1e3,
                (peak - before) / 1e3 / fileMB, goals ? "   (goal <= 10)" : "");

  const Clock::time_point start = Clock::now();
  page->RefreshLists(&project);
  page->Update();
  std::printf("  Zone Editor refresh: %.1f ms to a drawn grid of %d x %d\n", Milliseconds(start),
              page->GetGrid()->GetNumberRows(), page->GetGrid()->GetNumberCols());
  page->RefreshLists(nullptr);
  wxRemoveFile(path);
}

// The largest field: its table as the export writes it, imported back.
bool RunLargestField(wxFrame* frame, const std::string& folder) {
  const size_t wells = ProjectUnpacker::kMaxObjects;
  const int zones = 10;
  Project exported;
  exported.wells.reserve(wells);
  for (size_t w = 0; w < wells; ++w)
    exported.wells.push_back(Well(wxString::Format("Well-%06zu", w)));
  std::mt19937 random(17);
  std::uniform_real_distribution<double> step(5, 50);
  std::vector<double> depth(wells, 1000.0);
  for (int z = 0; z < zones; ++z) {
    exported.zones.push_back(Zone(wxString::Format("Top-%d", z)));
    exported.zones.back().depths.reserve(wells);
    for (size_t w = 0; w < wells; ++w) {
      // Quarters: written and read back exactly.
      depth[w] += std::round(step(random) * 4) / 4;
      exported.zones.back().depths.push_back(ZoneDepth{exported.wells[w].GetID(), depth[w]});
    }
  }
  const std::string file = folder + "/field.txt";
  const wxString path = wxString::FromUTF8(file);

  Clock::time_point start = Clock::now();
  const bool fits = exported.WellTopsTableFits(DelimitedText::kMaxFileBytes);
  const double measure = Milliseconds(start);
  start = Clock::now();
  if (!exported.ExportWellTops(path)) return false;
  const double write = Milliseconds(start);
  const double fileMB = std::filesystem::file_size(file) / 1e6;
  std::printf("largest field: %zu wells x %d zones, exported %.1f MB (%s the import's %zu MB)\n",
              wells, zones, fileMB, fits ? "within" : "PAST", DelimitedText::kMaxFileBytes >> 20);
  std::printf("  export: %.1f ms, and the measure that decides whether it asks first %.1f ms\n",
              write, measure);

  double floor = 1e30, sum = 0;
  for (int run = 0; run < kRuns; ++run) floor = std::min(floor, Floor(file, sum));

  // Well w reads table column w + 1, as a user types it; the header skipped.
  std::vector<int> columns(wells);
  for (size_t w = 0; w < wells; ++w) columns[w] = static_cast<int>(w + 1);
  Project imported;
  imported.wells = exported.wells;
  const long before = StatusKb("VmRSS:");
  ResetPeak();
  const ImportTimes times = Import(frame, imported, path, columns, "2");
  const long peak = StatusKb("VmHWM:");
  std::printf(
      "  import: %.1f ms (the dialog given the wells %.1f, Browse %.1f, Parse Table %.1f, zones "
      "%.1f)\n",
      times.Total(), times.wells, times.browse, times.parse, times.zones);
  std::printf("  floor (read, split, parse numbers): %.1f ms   (checksum %.6g)\n", floor, sum);
  std::printf("  import / floor: %.2f\n", times.Total() / floor);
  if (before > 0 && peak > 0)
    std::printf("  peak memory of the import: %.1f MB = %.2f x the file\n", (peak - before) / 1e3,
                (peak - before) / 1e3 / fileMB);
  bool same = imported.zones.size() == exported.zones.size();
  for (size_t z = 0; same && z < exported.zones.size(); ++z) {
    const std::vector<ZoneDepth>& in = imported.zones[z].depths;
    const std::vector<ZoneDepth>& out = exported.zones[z].depths;
    same = imported.zones[z].GetName() == exported.zones[z].GetName() && in.size() == out.size();
    for (size_t e = 0; same && e < in.size(); ++e)
      same = in[e].wellId == out[e].wellId && in[e].depth == out[e].depth;
  }
  std::printf("  every zone and depth back as exported: %s\n", same ? "yes" : "NO");
  wxRemoveFile(path);
  return same;
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartToolkit(argc, argv)) return 1;
  char pattern[] = "/tmp/bench-welltops-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  int status = 0;
  {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    pnlZoneEditor* page = new pnlZoneEditor(frame);
    frame->Show();
    Run(frame, page, pattern, "long table", 100000, 20, true);
    Run(frame, page, pattern, "one line per zone, one column per well", kZones, kWells, false);
    if (!RunLargestField(frame, pattern)) status = 1;
    frame->Destroy();
  }
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
  wxTheApp->ProcessIdle();
  wxEntryCleanup();
  return status;
}
