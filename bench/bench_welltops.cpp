// A well-top table imported as a user does it: a fresh 100,000-line file
// browsed and parsed in the import dialog, its zones and depths set for 500
// wells, then the Zone Editor refreshed with its 50 zones x 500 wells. Also
// the common shape, one line per zone and one column per well. Prints the
// times; run under a display (xvfb-run).
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/testing.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "DelimitedTable.h"
#include "Project.h"
#include "WellTopImport.h"
#include "WxUserServices.h"
#include "dlgZoneImport.h"
#include "function.h"
#include "pnlZoneEditor.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kWells = 500;
const int kZones = 50;

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// lines x (zone name + depthColumns) cells, zones repeating in turn.
wxString WriteTable(const char* name, int lines, int depthColumns) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> depth(500, 4000);
  std::ofstream out(name, std::ios::binary);
  char cell[32];
  for (int line = 0; line < lines; ++line) {
    out << "Zone " << (line % kZones);
    for (int c = 0; c < depthColumns; ++c) {
      std::snprintf(cell, sizeof cell, ",%.2f", depth(random));
      out << cell;
    }
    out << "\r\n";
  }
  return wxFileName(name).GetAbsolutePath();
}

Project WellsOnly() {
  Project project;
  for (int i = 0; i < kWells; ++i) project.wells.push_back(Well(wxString::Format("Well-%03d", i)));
  return project;
}

void Click(wxWindow* dialog, const char* name) {
  auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(name));
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

void Run(wxFrame* frame, pnlZoneEditor* page, const char* title, int lines, int depthColumns) {
  const wxString path = WriteTable("bench-welltops.txt", lines, depthColumns);
  Project project = WellsOnly();
  std::printf("%s: %d lines x %d columns, %d wells, %d zones\n", title, lines, depthColumns + 1,
              kWells, kZones);

  // The plain reading and splitting.
  Clock::time_point start = Clock::now();
  wxString text;
  ReadTextFile(path, text);
  std::printf("  read the text: %.1f ms\n", Milliseconds(start));
  start = Clock::now();
  std::vector<wxString> fileLines;
  DelimitedTable::ReadLines(path, fileLines);
  std::printf("  read: %.1f ms\n", Milliseconds(start));
  const DelimitedTable table = DelimitedTable::Parse(fileLines, ",", 1);
  std::printf("  read and parse: %.1f ms (%d rows x %d columns)\n", Milliseconds(start),
              table.GetRowCount(), table.GetColumnCount());

  // The dialog: Browse (preview of every line), then Parse Table to a drawn grid.
  dlgZoneImport dialog(frame);
  dialog.SetWells(&project.wells);
  dialog.Show();
  start = Clock::now();
  wxTEST_DIALOG(Click(&dialog, "ID_BUTTON1"), wxExpectModal<wxFileDialog>(path));
  const double browseMs = Milliseconds(start);
  start = Clock::now();
  Click(&dialog, "ID_BUTTON2");
  dialog.Update();
  std::printf("  dialog Browse (preview): %.1f ms, Parse Table: %.1f ms\n", browseMs,
              Milliseconds(start));

  std::vector<int> columns(kWells);
  for (int i = 0; i < kWells; ++i) columns[i] = 1 + i % depthColumns;
  start = Clock::now();
  ImportWellTopTable(project, dialog.GetTable(), 0, columns, true,
                     [&project](Zone zone) { project.zones.push_back(std::move(zone)); });
  std::printf("  set zones and depths: %.1f ms (%zu zones)\n", Milliseconds(start),
              project.zones.size());
  dialog.Destroy();

  start = Clock::now();
  page->RefreshLists(&project);
  page->Update();
  std::printf("  Zone Editor refresh: %.1f ms to a drawn grid of %d x %d\n", Milliseconds(start),
              page->GetGrid()->GetNumberRows(), page->GetGrid()->GetNumberCols());

  // For comparison: the same cells set one by one through the grid.
  wxGrid* grid = page->GetGrid();
  start = Clock::now();
  for (int r = 0; r < grid->GetNumberRows(); ++r)
    for (int c = 0; c < grid->GetNumberCols(); ++c) grid->SetCellValue(r, c, "1234.5");
  grid->Update();
  std::printf("  (comparison) %d cells set one by one through the grid: %.1f ms\n",
              grid->GetNumberRows() * grid->GetNumberCols(), Milliseconds(start));
  wxRemoveFile(path);
}

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
    return 1;
  }
  // Messages, progress and file dialogs as the program shows them.
  WxUserServices services;
  BasicUI::Install(&services);
  {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    pnlZoneEditor* page = new pnlZoneEditor(frame);
    frame->Show();
    Run(frame, page, "long table", 100000, 20);
    Run(frame, page, "one line per zone, one column per well", kZones, kWells);
    frame->Destroy();
  }
  wxTheApp->ProcessIdle();
  wxEntryCleanup();
  return 0;
}
