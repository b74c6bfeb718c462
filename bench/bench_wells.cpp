// A field of many wells worked as a user works it, in a real main window:
// a well table of N wells (name, X, Y) imported through the well import
// dialog, a well-tops table of one column per well imported through its
// dialog, the well tops exported through Zonation > Export and imported back
// through the same dialog (each depth compared), the wells header exported
// through Well > Export and imported back through its dialog (each
// coordinate compared), then New Well, Delete of
// one well, Duplicate and Delete of a log, printed beside one rebuild of the
// Zone Editor (which each of them should cost less than: the page is hidden
// behind the Log Editor and waits), then Save and Open of the project, and a
// well chosen in the Log Plot page. Every step ends with the pages refreshed and the window
// painted. Run under a display (xvfb-run):
//   bench_wells [--wells N] [--logs K]   (defaults 2000 and 0)
// With --logs, each well holds K short logs and a completion package before
// the save, so the open adds them all.
// Run it at 2,000 and 20,000 wells and compare: the import should grow with
// the number of wells, and every other step stay well under a second.
#include <stdlib.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/ctrlsub.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "BenchSupport.h"
#include "Stravik2Frame.h"
#include "dlgWell.h"
#include "dlgWellImport.h"
#include "dlgZoneImport.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlZoneEditor.h"

namespace {

using bench::Click;
using bench::Clock;
using bench::Milliseconds;

const int kZones = 10;

// A dialog of ours answered by steps run inside its modal loop.
template <typename T>
class Answering : public wxExpectModalBase<T, Answering<T>> {
 public:
  explicit Answering(std::function<void(T*)> steps) : steps_(std::move(steps)) {}

 protected:
  int OnInvoked(T* dialog) const override {
    steps_(dialog);
    return wxID_OK;
  }

 private:
  std::function<void(T*)> steps_;
};

std::string WellName(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "Well-%06d", i);
  return name;
}

// "name,x,y" per well, in a field of 50 x 50 km.
void WriteWellTable(const std::string& path, int wells) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> coordinate(0, 50000);
  std::ofstream out(path, std::ios::binary);
  char line[96];
  for (int i = 0; i < wells; ++i) {
    std::snprintf(line, sizeof line, "%s,%.2f,%.2f\n", WellName(i).c_str(), coordinate(random),
                  coordinate(random));
    out << line;
  }
}

// One line per zone: its name, then a top depth per well.
void WriteTopsTable(const std::string& path, int wells) {
  std::mt19937 random(13);
  std::uniform_real_distribution<double> step(5, 50);
  std::ofstream out(path, std::ios::binary);
  char cell[32];
  std::vector<double> depth(wells, 1000.0);
  for (int zone = 0; zone < kZones; ++zone) {
    out << "Top-" << zone;
    for (int w = 0; w < wells; ++w) {
      depth[w] += step(random);
      std::snprintf(cell, sizeof cell, ",%.2f", depth[w]);
      out << cell;
    }
    out << "\n";
  }
}

// Browses an import dialog to the table and parses it from its line
// startLine.
void BrowseAndParse(wxDialog* dialog, const std::string& path, const char* startLine) {
  wxTEST_DIALOG(Click(dialog, "ID_BUTTON1"), wxExpectModal<wxFileDialog>(wxString::FromUTF8(path)));
  dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL4"))->SetValue(startLine);
  Click(dialog, "ID_BUTTON2");
}

// Zonation > Import of a table through its dialog, well i reading column
// i + 2 (the first holds the zone names).
void ImportTops(Stravik2Frame* frame, const std::string& path, const char* startLine) {
  wxTEST_DIALOG(frame->ImportZones(), Answering<dlgZoneImport>([&](dlgZoneImport* dialog) {
                  BrowseAndParse(dialog, path, startLine);
                  auto* columns = dynamic_cast<wxGrid*>(dialog->FindWindow("ID_GRID2"));
                  columns->BeginBatch();
                  for (int w = 0; w < columns->GetNumberRows(); ++w)
                    columns->SetCellValue(w, 1, wxString::Format("%d", w + 2));
                  columns->EndBatch();
                }));
}

// Well > Import of a table through its dialog, the name, X and Y in its
// first three columns.
void ImportWellTable(Stravik2Frame* frame, const std::string& path, const char* startLine) {
  wxTEST_DIALOG(frame->ImportWells(), Answering<dlgWellImport>([&](dlgWellImport* dialog) {
                  BrowseAndParse(dialog, path, startLine);
                }));
}

// What a user waits for after a step: the events it queued handled and the
// window painted.
void Settle(wxWindow* frame) {
  wxTheApp->ProcessPendingEvents();
  frame->Update();
}

double LoadAverage() {
  double load = -1;
  if (FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(file, "%lf", &load) != 1) load = -1;
    std::fclose(file);
  }
  return load;
}

void Step(const std::string& label, double ms) {
  std::printf("%s: %.0f ms\n", label.c_str(), ms);
  std::fflush(stdout);
}

// An export command whose file dialog is answered with path, timed, with
// the size of the file it wrote.
void TimedExport(const std::string& label, const std::function<void()>& command,
                 const std::string& path) {
  const Clock::time_point start = Clock::now();
  wxTEST_DIALOG(command(), wxExpectModal<wxFileDialog>(wxString::FromUTF8(path)));
  Step(label + " (" + std::to_string(std::filesystem::file_size(path) / 1000) + " kB)",
       Milliseconds(start));
}

}  // namespace

int main(int argc, char** argv) {
  int wells = 2000;
  int logsPerWell = 0;
  // The toolkit gets the arguments that are not ours.
  int toolkitArgc = 0;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--wells") == 0 && i + 1 < argc)
      wells = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--logs") == 0 && i + 1 < argc)
      logsPerWell = std::atoi(argv[++i]);
    else
      argv[toolkitArgc++] = argv[i];
  }
  if (wells < 2 || logsPerWell < 0) {
    std::fprintf(stderr, "usage: bench_wells [--wells N] [--logs K] (N >= 2, K >= 0)\n");
    return 1;
  }
  if (!bench::StartToolkit(toolkitArgc, argv)) return 1;
  const std::filesystem::path home = std::filesystem::current_path();
  const std::string folder = bench::EnterWorkingFolder("bench-wells");
  if (folder.empty()) return 1;
  const std::string wellTable = folder + "/wells.txt";
  const std::string topsTable = folder + "/tops.txt";
  const std::string archive = folder + "/field.pro++";
  WriteWellTable(wellTable, wells);
  WriteTopsTable(topsTable, wells);
  std::printf("%d wells, %d zones; load average at start %.2f\n", wells, kZones, LoadAverage());

  auto* frame = new Stravik2Frame(nullptr);
  frame->Show();
  Settle(frame);
  bench::ResetPeak();

  Clock::time_point start = Clock::now();
  ImportWellTable(frame, wellTable, "1");
  Settle(frame);
  Step("import " + std::to_string(wells) + " wells", Milliseconds(start));
  if (static_cast<int>(frame->project.wells.size()) != wells) {
    std::fprintf(stderr, "imported %zu wells, not %d\n", frame->project.wells.size(), wells);
    return 1;
  }

  start = Clock::now();
  ImportTops(frame, topsTable, "1");
  Settle(frame);
  Step("import well tops", Milliseconds(start));
  if (static_cast<int>(frame->project.zones.size()) != kZones ||
      static_cast<int>(frame->project.zones[0].depths.size()) != wells) {
    std::fprintf(stderr, "the well tops were not imported\n");
    return 1;
  }

  // Zonation > Export, then the exported table imported back through
  // Zonation > Import (its header skipped, well i in column i + 2): every
  // depth comes back as it was.
  const std::string exportedTops = folder + "/exported-tops.txt";
  TimedExport(
      "export well tops", [frame] { frame->ExportWellTops(); }, exportedTops);
  std::vector<std::vector<ZoneDepth>> depthsBefore;
  for (const Zone& zone : frame->project.zones) depthsBefore.push_back(zone.depths);
  for (Zone& zone : frame->project.zones) zone.depths.clear();
  start = Clock::now();
  ImportTops(frame, exportedTops, "2");
  Settle(frame);
  Step("import the exported well tops", Milliseconds(start));
  bool sameTops = frame->project.zones.size() == depthsBefore.size();
  for (size_t z = 0; sameTops && z < depthsBefore.size(); ++z) {
    const std::vector<ZoneDepth>& now = frame->project.zones[z].depths;
    sameTops = now.size() == depthsBefore[z].size();
    for (size_t e = 0; sameTops && e < now.size(); ++e)
      sameTops =
          now[e].wellId == depthsBefore[z][e].wellId && now[e].depth == depthsBefore[z][e].depth;
  }
  if (!sameTops) {
    std::fprintf(stderr, "the exported well tops did not come back as they were\n");
    return 1;
  }

  // Well > Export, then the exported header imported back through
  // Well > Import (its header line skipped): every well keeps its place and
  // gets its coordinates back, none is added.
  const std::string exportedHeader = folder + "/exported-wells.txt";
  TimedExport(
      "export wells header", [frame] { frame->ExportWellsHeader(); }, exportedHeader);
  std::vector<std::pair<double, double>> coordinatesBefore;
  for (Well& well : frame->project.wells) {
    coordinatesBefore.emplace_back(well.x, well.y);
    well.x = well.y = -1;
  }
  start = Clock::now();
  ImportWellTable(frame, exportedHeader, "2");
  Settle(frame);
  Step("import the exported wells header", Milliseconds(start));
  bool sameWells = frame->project.wells.size() == coordinatesBefore.size();
  for (size_t w = 0; sameWells && w < coordinatesBefore.size(); ++w)
    sameWells = frame->project.wells[w].x == coordinatesBefore[w].first &&
                frame->project.wells[w].y == coordinatesBefore[w].second;
  if (!sameWells) {
    std::fprintf(stderr, "the exported wells header did not come back as it was\n");
    return 1;
  }

  // A log to duplicate, in the middle of the field.
  const int logWell = frame->project.wells[wells / 3].GetID();
  {
    LasLog log;
    for (const char* curve : {"DEPT", "GR"}) log.AddCurve(curve);
    for (int row = 0; row < 200; ++row) {
      log.curves[0].samples.push_back(1000 + row * 0.5);
      log.curves[1].samples.push_back(40 + row % 70);
    }
    log.UpdateMinMax();
    log.SetName("Run 1");
    frame->AddLog(logWell, log, "");
    Settle(frame);
  }

  start = Clock::now();
  wxTEST_DIALOG(frame->NewWell(), Answering<dlgWell>([](dlgWell* dialog) {
                  dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL1"))->SetValue("New 1");
                  dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL2"))->SetValue("100");
                  dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL3"))->SetValue("200");
                }));
  Settle(frame);
  const double newWell = Milliseconds(start);
  Step("new well", newWell);

  const int doomed = frame->project.wells[wells / 2].GetID();
  start = Clock::now();
  wxTEST_DIALOG(frame->DeleteWell(doomed), wxExpectModal<wxMessageDialog>(wxID_YES));
  Settle(frame);
  const double deleteWell = Milliseconds(start);
  Step("delete well", deleteWell);
  if (static_cast<int>(frame->project.wells.size()) != wells) {
    std::fprintf(stderr, "new well or delete did not happen\n");
    return 1;
  }

  // Duplicate from the tree's popup, then Delete of the copy.
  Well* withLog = &frame->project.wells[frame->project.FindWellById(logWell)];
  const int original = withLog->logs[0].GetID();
  start = Clock::now();
  frame->DuplicateObject(frame->project.FindTreeLink(original));
  Settle(frame);
  const double duplicateLog = Milliseconds(start);
  Step("duplicate log", duplicateLog);
  withLog = &frame->project.wells[frame->project.FindWellById(logWell)];
  if (withLog->logs.size() != 2) {
    std::fprintf(stderr, "the log was not duplicated\n");
    return 1;
  }
  const int copy = withLog->logs[1].GetID();
  start = Clock::now();
  wxTEST_DIALOG(frame->DeleteLog(copy), wxExpectModal<wxMessageDialog>(wxID_YES));
  Settle(frame);
  const double deleteLog = Milliseconds(start);
  Step("delete log", deleteLog);

  // The Zone Editor, hidden so far, rebuilt as it is shown.
  start = Clock::now();
  frame->notebook->SetSelection(frame->notebook->GetPageIndex(frame->zoneEditor));
  Settle(frame);
  const double zoneEditor = Milliseconds(start);
  if (frame->zoneEditor->GetGrid()->GetNumberCols() != wells) {
    std::fprintf(stderr, "the Zone Editor does not show the field\n");
    return 1;
  }
  std::printf("  beside one Zone Editor refresh (%.0f ms, shown and rebuilt):", zoneEditor);
  const std::pair<const char*, double> edits[] = {{"new well", newWell},
                                                  {"delete well", deleteWell},
                                                  {"duplicate log", duplicateLog},
                                                  {"delete log", deleteLog}};
  for (const auto& [name, ms] : edits)
    std::printf(" %s %.2f x;", name, zoneEditor > 0 ? ms / zoneEditor : 0.0);
  std::printf("   (goal < 1 each)\n");
  frame->notebook->SetSelection(frame->notebook->GetPageIndex(frame->logEditor));
  Settle(frame);

  // Where a refresh of the pages goes, page by page.
  {
    Project* project = &frame->project;
    const std::pair<const char*, std::function<void()>> pages[] = {
        {"Log Editor", [&] { frame->logEditor->RefreshLists(project); }},
        {"Log Plot", [&] { frame->logPlot->RefreshLists(project); }},
        {"Cross Section", [&] { frame->crossSection->RefreshLists(project); }},
        {"Completion Editor", [&] { frame->compEditor->RefreshLists(project); }},
        // Hidden, it only notes that it must catch up when shown.
        {"Zone Editor (hidden)", [&] { frame->zoneEditor->RefreshLists(project); }},
    };
    std::printf("  one refresh of each page:");
    for (const auto& [name, refresh] : pages) {
      start = Clock::now();
      refresh();
      Settle(frame);
      std::printf(" %s %.0f ms;", name, Milliseconds(start));
    }
    std::printf("\n");
  }

  if (logsPerWell > 0) {
    // Given straight to the project: the steps below save and open them.
    LasLog log;
    for (const char* curve : {"DEPT", "GR", "RHOB"}) log.AddCurve(curve);
    for (int row = 0; row < 200; ++row) {
      log.curves[0].samples.push_back(1000 + row * 0.5);
      log.curves[1].samples.push_back(40 + row % 70);
      log.curves[2].samples.push_back(2.2 + (row % 30) * 0.01);
    }
    log.UpdateMinMax();
    CompPackage package;
    package.SetName("Completion");
    for (Well& well : frame->project.wells) {
      for (int k = 0; k < logsPerWell; ++k) {
        well.logs.push_back(log);
        well.logs.back().SetName("Run " + std::to_string(k + 1));
      }
      well.packages.push_back(package);
    }
    std::printf("  each well given %d logs of 200 rows and a package\n", logsPerWell);
  }

  start = Clock::now();
  wxTEST_DIALOG(frame->SaveProjectAs(),
                wxExpectModal<wxFileDialog>(wxString::FromUTF8(archive)).Optional());
  Settle(frame);
  Step("save", Milliseconds(start));
  std::printf("  archive: %.1f MB\n", std::filesystem::file_size(archive) / 1e6);

  start = Clock::now();
  frame->CloseProject();
  // A project that cannot be opened says so in a box: answered, so that the
  // bench ends and tells.
  wxTEST_DIALOG(frame->OpenProject(wxString::FromUTF8(archive)),
                wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
  Settle(frame);
  Step("open", Milliseconds(start));
  if (static_cast<int>(frame->project.wells.size()) != wells) {
    std::fprintf(stderr, "opened %zu wells, not %d\n", frame->project.wells.size(), wells);
    return 1;
  }

  frame->notebook->SetSelection(frame->notebook->GetPageIndex(frame->logPlot));
  Settle(frame);
  // Whatever kind of list the page uses for its wells.
  wxWindow* wellChoice = frame->logPlot->FindWindow("ID_CHOICE1");
  auto* wellEntries = dynamic_cast<wxItemContainer*>(wellChoice);
  if (!wellEntries) {
    std::fprintf(stderr, "the Log Plot has no well list\n");
    return 1;
  }
  start = Clock::now();
  wellEntries->SetSelection(wells / 3);
  wxCommandEvent choose(wxEVT_CHOICE, wellChoice->GetId());
  choose.SetEventObject(wellChoice);
  choose.SetInt(wells / 3);
  wellChoice->GetEventHandler()->ProcessEvent(choose);
  Settle(frame);
  Step("choose well in log plot", Milliseconds(start));

  std::printf("peak memory (VmHWM): %.1f MB\n", bench::StatusKb("VmHWM:") / 1e3);
  std::printf("load average at end: %.2f\n", LoadAverage());

  // No question about saving on the way out.
  frame->CloseProject();
  frame->Destroy();
  wxTheApp->ProcessIdle();
  std::filesystem::current_path(home);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  wxEntryCleanup();
  return 0;
}
