// Fills a well chooser with N names as the pages do, the toolkit's choice
// beside the list chooser, and times each page's RefreshLists over a project
// of N wells. Prints one line per step for 2,000 and 20,000 wells (or
// --wells N) with the machine's load. With --screenshot FILE it saves the
// screen as a PNG while the Log Plot page's well list is open, to look at.
// Run under a display (xvfb-run).
#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/vlbox.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ListChoice.h"
#include "Project.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlZoneEditor.h"

namespace {

using bench::Clock;
using bench::Milliseconds;

const double kChoiceBudgetMs = 60000;
const int kChoiceSetLimit = 5000;

std::string Load() {
  std::ifstream loadavg("/proc/loadavg");
  std::string one, five;
  loadavg >> one >> five;
  return one + " " + five;
}

// Lets the toolkit lay out and draw what is pending, as it does between two
// user actions.
void Settle(wxWindow* window) {
  window->Layout();
  window->Update();
  wxYield();
}

wxArrayString WellNames(int count) {
  wxArrayString names;
  names.reserve(count);
  for (int i = 0; i < count; ++i) names.push_back(wxString::Format("Field A-%05d ST%d", i, i % 3));
  return names;
}

Project FieldOf(int count) {
  Project project;
  const wxArrayString names = WellNames(count);
  project.wells.reserve(count);
  for (int i = 0; i < count; ++i) {
    project.wells.emplace_back(names[i]);
  }
  return project;
}

void Row(const char* what, int wells, double ms) {
  std::printf("%-44s %6d wells: %9.1f ms\n", what, wells, ms);
}

void Choosers(wxFrame* frame, int wells) {
  const wxArrayString names = WellNames(wells);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  frame->SetSizer(sizer, true);

  // A fresh control each time, placed and drawn, as a page shows it. The
  // choice grows faster than its entries: filled one at a time it stops at
  // the budget and says how far it came.
  {
    auto* choice = new wxChoice(frame, wxID_ANY);
    sizer->Add(choice, 0, wxEXPAND);
    const auto start = Clock::now();
    int added = 0;
    while (added < wells && Milliseconds(start) < kChoiceBudgetMs) {
      const int end = std::min(wells, added + 250);
      for (; added < end; ++added) choice->Append(names[added]);
      Settle(frame);
    }
    if (added == wells) {
      Row("wxChoice, Append one at a time + layout", wells, Milliseconds(start));
    } else {
      std::printf("%-44s %6d wells: over %.0f s, stopped at %d entries\n",
                  "wxChoice, Append one at a time + layout", wells, kChoiceBudgetMs / 1000, added);
    }
    choice->Destroy();
  }
  if (wells <= kChoiceSetLimit) {
    auto* choice = new wxChoice(frame, wxID_ANY);
    sizer->Add(choice, 0, wxEXPAND);
    const auto start = Clock::now();
    choice->Set(names);
    Settle(frame);
    Row("wxChoice, Set in one call + layout", wells, Milliseconds(start));
    choice->Destroy();
  } else {
    std::printf("%-44s %6d wells: not run (one call cannot stop at the budget)\n",
                "wxChoice, Set in one call + layout", wells);
  }
  {
    auto* list = new ListChoice(frame, wxID_ANY, wxDefaultSize, "list");
    sizer->Add(list, 0, wxEXPAND);
    auto start = Clock::now();
    list->SetEntries(names);
    Settle(frame);
    Row("ListChoice, SetEntries + layout", wells, Milliseconds(start));
    list->SetSelection(wells / 2);
    start = Clock::now();
    list->Popup();
    wxYield();
    list->GetListRows()->Update();
    Row("ListChoice, open the list (chosen mid-way)", wells, Milliseconds(start));
    list->Dismiss();
    wxYield();
    list->Destroy();
  }
  frame->SetSizer(nullptr, true);
}

void SaveScreen(const wxString& path) {
  wxScreenDC screen;
  const wxSize size = screen.GetSize();
  wxBitmap shot(size);
  wxMemoryDC memory(shot);
  memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
  memory.SelectObject(wxNullBitmap);
  shot.SaveFile(path, wxBITMAP_TYPE_PNG);
}

// Opens the page's well list as a click does, with the third well chosen.
void ShowWellList(wxWindow* page, const wxString& screenshot) {
  auto* wells = dynamic_cast<ListChoice*>(page->FindWindow("ID_CHOICE1"));
  if (!wells) {
    std::fprintf(stderr, "the Log Plot's well list ID_CHOICE1 is no ListChoice: not opened\n");
    return;
  }
  wells->SetSelection(2);
  const auto start = Clock::now();
  wells->Popup();
  wxYield();
  wells->GetListRows()->Update();
  Row("pnlLogPlot, open the well list", static_cast<int>(wells->GetCount()), Milliseconds(start));
  for (int i = 0; i < 10; ++i) {
    wxYield();
    wxMilliSleep(20);
  }
  if (!screenshot.empty()) SaveScreen(screenshot);
  wells->Dismiss();
  wxYield();
}

void Pages(wxFrame* frame, int wells, const wxString& screenshot) {
  Project project = FieldOf(wells);
  auto page = [&](const char* what, wxWindow* window, const std::function<void()>& refresh,
                  const std::function<void()>& after = {}) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window, 1, wxEXPAND);
    frame->SetSizer(sizer, true);
    Settle(frame);
    const auto start = Clock::now();
    refresh();
    Settle(frame);
    Row(what, wells, Milliseconds(start));
    if (after) after();
    frame->SetSizer(nullptr, true);
    window->Destroy();
  };
  auto* logPlot = new pnlLogPlot(frame);
  page(
      "pnlLogPlot::RefreshLists", logPlot, [&] { logPlot->RefreshLists(&project); },
      [&] { ShowWellList(logPlot, screenshot); });
  auto* logEditor = new pnlLogEditor(frame);
  page("pnlLogEditor::RefreshLists", logEditor, [&] { logEditor->RefreshLists(&project); });
  auto* section = new pnlCrossSection(frame);
  page("pnlCrossSection::RefreshLists", section, [&] { section->RefreshLists(&project); });
  auto* zones = new pnlZoneEditor(frame);
  page("pnlZoneEditor::RefreshLists", zones, [&] { zones->RefreshLists(&project); });
  auto* completions = new pnlCompEditor(frame);
  page("pnlCompEditor::RefreshLists", completions, [&] { completions->RefreshLists(&project); });
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
  std::vector<int> counts = {2000, 20000};
  wxString screenshot;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--wells") == 0) counts = {std::atoi(argv[i + 1])};
    if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];
  }
  int toolkitArgc = 1;  // the toolkit refuses options it does not know
  if (!bench::StartToolkit(toolkitArgc, argv)) return 1;
  wxImage::AddHandler(new wxPNGHandler);
  {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    std::printf("load (1, 5 min) at start: %s\n", Load().c_str());
    for (int wells : counts) {
      Choosers(frame, wells);
      Pages(frame, wells, screenshot);
    }
    std::printf("load (1, 5 min) at end: %s\n", Load().c_str());
    frame->Destroy();
  }
  wxEntryCleanup();
  return 0;
}
