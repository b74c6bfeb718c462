// Every step a user takes, timed in a real main window at a count and at ten
// times that count, side by side:
//   zones  1,000 against 10,000 (100 wells): Zonation > Import of a well-tops
//          table, New Zone, the Delete dialog, each page that lists zones shown
//          and refreshed, Save, Close, Open;
//   curves 500 against 5,000 (one log of that many curves): the LAS import,
//          the Log Editor, Rename and Delete Column, the Advance Calculator,
//          Create Partial Log, the LAS Merger, the Template Editor's curve
//          lists, Save, Close, Open;
//   tools  1,000 against 10,000 (./ToolDB of the working folder): the main
//          window built, the tool database manager opened, and its Add,
//          Edit, Delete and Image List > OK, each held to a goal of its own:
//          at ten times the tools at most three times as long, plus 0.3 s;
//          Add and Edit Tool in the Completion Editor, Save, Close, Open of
//          a project with a package;
//   plots  100 against 1,000 (100 wells): Cross Section Add Plot up to that
//          many, Update Plot, the page refreshed, Save, Close, Open;
//   pictures 100 against 1,000 (./ToolDB of the working folder, files no
//          earlier read has seen): the main window built, Close with the
//          tool database unchanged and with one picture file changed, the
//          picture list opened from the tool database manager, and the
//          manager's Add, Edit, Delete and Image List > OK, each held to a
//          goal of its own: at ten times the pictures at most three times
//          as long, plus 0.3 s (they write only what changed); the first
//          write after start (the manager's Add) with the list naming its
//          pictures by their positions and otherwise ("p<i>.png"), the
//          second at most three times as long as the first, plus 0.3 s;
//   package 1,000 against 10,000 (the items of one completion package): the
//          Completion Editor showing it, Well > New and a refresh with the
//          user's row kept, Add and Edit Tool, Save, Close, Open.
// Dialogs are answered through the toolkit's test hook and shown and painted
// meanwhile; entries are chosen through wxItemContainer, whatever list the
// window uses. Every step ends with the events it queued handled and the
// window painted. At the end it prints, step by step, whether the goal holds:
// at ten times the count a step takes at most ten times as long, and at the
// limit no step takes more than 1 s beyond what it takes at one tenth.
// Run under a display:
//   xvfb-run -a -s '-screen 0 1600x1200x24' bench_counts
//            [--only zones|curves|tools|plots|pictures|package] [--scale F]
// --scale multiplies every count (0.1 tries it quickly; then the larger count
// is not the program's limit). Each part first runs once at the smaller count
// unrecorded, so that what the first use of a window costs is not counted.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/ctrlsub.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Stravik2Frame.h"
#include "ToolPictureGrid.h"
#include "TreeSupport.h"
#include "dlgCalculator.h"
#include "dlgCrossSection.h"
#include "dlgDelete.h"
#include "dlgFindWellLog.h"
#include "dlgLasColumnDelete.h"
#include "dlgLasColumnRename.h"
#include "dlgLasMerger.h"
#include "dlgLasMergerAdd.h"
#include "dlgPartialLog.h"
#include "dlgTool.h"
#include "dlgToolDB.h"
#include "dlgToolDBEditor.h"
#include "dlgToolImageList.h"
#include "dlgWell.h"
#include "dlgWellLog.h"
#include "dlgZone.h"
#include "dlgZoneImport.h"
#include "myCrossView.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"
#include "pnlZoneEditor.h"

namespace {

using bench::Answer;
using bench::Click;
using bench::ClickRibbon;
using bench::Clock;
using bench::Milliseconds;
using bench::Paint;

// The wells of the zone and plot runs.
const int kWells = 100;
// Rows of every log the bench makes.
const int kRows = 200;
// Items of the completion package of the tool runs.
const int kItems = 100;
// Below this a time at the larger count is within the scheduler's noise on a
// shared machine: the ratio is not held against it.
const double kNoiseMs = 20;

// One part of the bench: its steps in the order first timed, each with its
// time at the smaller and at the larger count.
class Part {
 public:
  Part(std::string name, std::string subject, int small, int large)
      : name_(std::move(name)), subject_(std::move(subject)), counts_{small, large} {}

  // The count being run: 0 the smaller, 1 the larger.
  int run = 0;
  // Off for the warm-up, a run at the smaller count that pays what the
  // first use of each window costs and is not recorded.
  bool recording = true;
  int Count() const { return counts_[run]; }
  const std::string& Name() const { return name_; }

  // A step held to a goal of its own: at the larger count at most `times`
  // as long as at the smaller, plus `beyondMs`.
  struct Goal {
    double times;
    double beyondMs;
  };

  void Record(const std::string& step, double ms, const Goal* goal = nullptr) {
    if (!recording) return;
    auto found =
        std::find_if(steps_.begin(), steps_.end(), [&](const Step& s) { return s.name == step; });
    if (found == steps_.end()) {
      steps_.push_back({step, {-1, -1}, goal != nullptr, goal ? *goal : Goal{0, 0}});
      found = steps_.end() - 1;
    }
    found->ms[run] = ms;
    std::printf("  [%s %d] %s: %s\n", name_.c_str(), Count(), step.c_str(), Time(ms).c_str());
    std::fflush(stdout);
  }

  // The table of both counts, with each step's verdict; returns the steps
  // that miss the goal.
  std::vector<std::string> Print() const;

  static std::string Time(double ms) {
    char text[32];
    if (ms < 0)
      std::snprintf(text, sizeof text, "-");
    else if (ms < 10000)
      std::snprintf(text, sizeof text, "%.0f ms", ms);
    else
      std::snprintf(text, sizeof text, "%.1f s", ms / 1000);
    return text;
  }

 private:
  struct Step {
    std::string name;
    double ms[2];
    bool ownGoal;
    Goal goal;
  };
  std::string name_;
  std::string subject_;
  int counts_[2];
  std::vector<Step> steps_;
};

// "holds", or what misses: more than ten times as long at ten times the
// count, or more than 1 s beyond the time at one tenth.
std::string Verdict(double small, double large, bool* holds) {
  *holds = false;
  if (small < 0 || large < 0) return "not measured at both counts";
  std::string misses;
  if (large > 10 * small && large >= kNoiseMs) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f x as long", small > 0 ? large / small : 0.0);
    misses = text;
  }
  if (large - small > 1000) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f s beyond", (large - small) / 1000);
    misses += (misses.empty() ? "" : ", ") + std::string(text);
  }
  if (misses.empty()) {
    *holds = true;
    return "holds";
  }
  return "MISSES: " + misses;
}

// "holds", or by how much the time at the larger count misses the goal.
std::string OwnVerdict(double small, double large, const Part::Goal& goal, bool* holds) {
  *holds = false;
  if (small < 0 || large < 0) return "not measured at both counts";
  const double most = goal.times * small + goal.beyondMs;
  char text[96];
  *holds = large <= most;
  std::snprintf(text, sizeof text, "%s (at most %.0f x + %.1f s: %s)", *holds ? "holds" : "MISSES",
                goal.times, goal.beyondMs / 1000, Part::Time(most).c_str());
  return text;
}

std::vector<std::string> Part::Print() const {
  std::vector<std::string> missed;
  std::printf("\n%s (%s): %d against %d\n", name_.c_str(), subject_.c_str(), counts_[0],
              counts_[1]);
  std::printf("  %-62s %10d %10d %8s  %s\n", "step", counts_[0], counts_[1], "ratio", "verdict");
  for (const Step& step : steps_) {
    bool holds = false;
    const std::string verdict = step.ownGoal ? OwnVerdict(step.ms[0], step.ms[1], step.goal, &holds)
                                             : Verdict(step.ms[0], step.ms[1], &holds);
    char ratio[16] = "-";
    if (step.ms[0] > 0 && step.ms[1] >= 0)
      std::snprintf(ratio, sizeof ratio, "%.1f", step.ms[1] / step.ms[0]);
    std::printf("  %-62s %10s %10s %8s  %s\n", step.name.c_str(), Time(step.ms[0]).c_str(),
                Time(step.ms[1]).c_str(), ratio, verdict.c_str());
    if (!holds) missed.push_back(name_ + ": " + step.name + " (" + verdict + ")");
  }
  return missed;
}

// One main window at one count of one part.
class Session {
 public:
  Session(Part& part, const std::string& folder, int serial)
      : part(part), count(part.Count()), folder(folder), serial(serial) {}

  Part& part;
  const int count;
  const std::string folder;
  // Numbers the session's files apart from those of the others.
  const int serial;
  Stravik2Frame* frame = nullptr;
  // False once a step did not do what it should: the rest of the part is
  // not run.
  bool ok = true;

  void Open() {
    frame = new Stravik2Frame(nullptr);
    frame->Show();
    Paint(frame);
  }

  // Runs the action, waits for the window to be painted, records and
  // prints the time; nothing once a step has failed.
  void Time(const std::string& step, const std::function<void()>& action) {
    if (!ok) return;
    const Clock::time_point start = Clock::now();
    action();
    Paint(frame);
    part.Record(step, Milliseconds(start));
  }

  // False, saying what went wrong, when the condition does not hold; every
  // later step is then left out.
  bool Check(bool condition, const std::string& what) {
    if (ok && !condition) {
      std::fprintf(stderr, "[%s %d] %s: the rest of this part is not run\n", part.Name().c_str(),
                   count, what.c_str());
      ok = false;
    }
    return ok;
  }

  std::string File(const std::string& name) const {
    return folder + "/" + std::to_string(serial) + "-" + part.Name() + "-" + std::to_string(count) +
           "-" + name;
  }

  void ShowPage(wxWindow* page) {
    // Leaving the Template Editor may ask about its edits.
    wxTEST_DIALOG(frame->notebook->SetSelection(frame->notebook->GetPageIndex(page)),
                  wxExpectModal<wxMessageDialog>(wxID_NO).Optional());
    Paint(frame);
  }

  // Project > Save As to a new file, Project > Close (not saved again),
  // Project > Open of that file; true when it opened.
  void SaveCloseOpen(const std::function<bool()>& opened) {
    const std::string archive = File("project.pro++");
    Time("Project > Save As (a new file)", [&] {
      wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Project", "Save As"),
                    wxExpectModal<wxFileDialog>(wxString::FromUTF8(archive)));
    });
    if (!Check(std::filesystem::exists(archive), "the project was not saved")) return;
    if (part.recording)
      std::printf("  [%s %d] archive: %.2f MB\n", part.Name().c_str(), count,
                  std::filesystem::file_size(archive) / 1e6);
    Time("Project > Close (not saved)", [&] {
      // The save question, then perhaps the Template Editor's about its edits.
      wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Project", "Close"),
                    wxExpectModal<wxMessageDialog>(wxID_NO),
                    wxExpectModal<wxMessageDialog>(wxID_NO).Optional());
    });
    if (!Check(frame->IsProjectEmpty(), "the project was not closed")) return;
    Time("Project > Open", [&] {
      wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Project", "Open"),
                    wxExpectModal<wxFileDialog>(wxString::FromUTF8(archive)));
    });
    Check(opened(), "the project did not open whole");
  }

  void Close() {
    if (!frame) return;
    // No question about saving on the way out.
    frame->CloseProject();
    frame->Destroy();
    wxTheApp->ProcessIdle();
    frame = nullptr;
  }
};

std::string WellName(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "Well-%03d", i);
  return name;
}

// kWells wells, given straight to the project with the pages refreshed once.
void AddWells(Stravik2Frame* frame) {
  frame->loading = true;
  for (int i = 0; i < kWells; ++i)
    frame->AddWell(Well(WellName(i), 1000.0 * (i % 10), 1000.0 * (i / 10)));
  frame->loading = false;
  frame->RefreshAllPanels();
  Paint(frame);
}

// A log of these curves over kRows rows from 1000 m, the first the depth,
// the others random readings, which pack no better than real ones.
LasLog MakeLog(const std::vector<wxString>& curves, const wxString& name) {
  std::mt19937 random(17);
  std::uniform_real_distribution<double> reading(0, 150);
  LasLog log;
  for (const wxString& curve : curves) log.AddCurve(curve);
  for (size_t c = 0; c < curves.size(); ++c) {
    std::vector<double>& samples = log.curves[c].samples;
    samples.reserve(kRows);
    for (int row = 0; row < kRows; ++row)
      samples.push_back(c == 0 ? 1000 + row * 0.5 : std::round(reading(random) * 1e4) / 1e4);
  }
  log.UpdateMinMax();
  log.SetName(name);
  return log;
}

// ----------------------------------------------------------------- zones

// One line per zone: its name, then a top depth per well.
void WriteTopsTable(const std::string& path, int zones) {
  std::mt19937 random(13);
  std::uniform_real_distribution<double> step(0.5, 3);
  std::ofstream out(path, std::ios::binary);
  std::vector<double> depth(kWells, 1000.0);
  char cell[32];
  for (int zone = 0; zone < zones; ++zone) {
    std::snprintf(cell, sizeof cell, "Top-%05d", zone);
    out << cell;
    for (int w = 0; w < kWells; ++w) {
      depth[w] += step(random);
      std::snprintf(cell, sizeof cell, ",%.2f", depth[w]);
      out << cell;
    }
    out << "\n";
  }
}

void Zones(Session& s) {
  Stravik2Frame* frame = s.frame;
  AddWells(frame);
  const int zones = s.count;
  const std::string table = s.File("tops.txt");
  WriteTopsTable(table, zones - 1);

  // The table holds one zone fewer than the count: New Zone makes the last.
  s.Time("Zonation > Import (a table of N-1 zones)", [&] {
    wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Zonation", "Import"),
                  Answer<dlgZoneImport>([&](dlgZoneImport* dialog) {
                    wxTEST_DIALOG(Click(dialog, "ID_BUTTON1"),
                                  wxExpectModal<wxFileDialog>(wxString::FromUTF8(table)));
                    Click(dialog, "ID_BUTTON2");
                    // Well i reads column i + 2 (the first holds the zone names).
                    auto* columns = dynamic_cast<wxGrid*>(dialog->FindWindow("ID_GRID2"));
                    if (!columns) return;
                    columns->BeginBatch();
                    for (int w = 0; w < columns->GetNumberRows(); ++w)
                      columns->SetCellValue(w, 1, wxString::Format("%d", w + 2));
                    columns->EndBatch();
                  }));
  });
  if (!s.Check(static_cast<int>(frame->project.zones.size()) == zones - 1,
               "the import made " + std::to_string(frame->project.zones.size()) + " zones"))
    return;

  s.Time("Zonation > New (New Zone dialog, OK)",
         [&] { wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Zonation", "New"), Answer<dlgZone>()); });
  if (!s.Check(static_cast<int>(frame->project.zones.size()) == zones, "New Zone made no zone"))
    return;

  int listed = -1;
  s.Time("Zonation > Delete (dialog, a zone chosen, Cancel)", [&] {
    wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Zonation", "Delete"),
                  Answer<dlgDelete>(
                      [&](dlgDelete* dialog) {
                        wxWindow* list = dialog->FindWindow("ID_CHOICE4");
                        if (auto* entries = dynamic_cast<wxItemContainer*>(list))
                          listed = static_cast<int>(entries->GetCount());
                        bench::Choose(list, zones / 2, "the Delete dialog's well tops");
                      },
                      wxID_CANCEL));
  });
  if (!s.Check(listed == zones && static_cast<int>(frame->project.zones.size()) == zones,
               "the Delete dialog listed " + std::to_string(listed) + " zones"))
    return;

  Project* project = &frame->project;
  s.Time("Zone Editor shown (grid rebuilt)", [&] { s.ShowPage(frame->zoneEditor); });
  s.Time("Zone Editor refreshed (nothing changed)",
         [&] { frame->zoneEditor->RefreshLists(project); });

  s.Time("Log Plot shown", [&] { s.ShowPage(frame->logPlot); });
  s.Time("Log Plot refreshed (its well-top list)", [&] { frame->logPlot->RefreshLists(project); });
  s.Time("Log Plot: a well chosen", [&] {
    bench::Choose(frame->logPlot->FindWindow("ID_CHOICE1"), kWells / 2, "the Log Plot's wells");
  });
  s.Time("Log Plot: a well top ticked", [&] {
    bench::Tick(frame->logPlot->FindWindow("ID_CHECKLISTBOX1"), zones / 2, true,
                "the Log Plot's well tops");
  });

  s.Time("Cross Section shown", [&] { s.ShowPage(frame->crossSection); });
  s.Time("Cross Section refreshed (Flat at Zone, Well Tops)",
         [&] { frame->crossSection->RefreshLists(project); });
  s.Time("Cross Section: a zone chosen in Flat at Zone", [&] {
    if (auto* radio =
            dynamic_cast<wxRadioButton*>(frame->crossSection->FindWindow("ID_RADIOBUTTON2")))
      radio->SetValue(true);
    bench::Choose(frame->crossSection->FindWindow("ID_CHOICE1"), zones / 2,
                  "the Cross Section's Flat at Zone");
  });
  s.Time("Cross Section: a well top unticked", [&] {
    bench::Tick(frame->crossSection->FindWindow("ID_CHECKLISTBOX2"), zones / 3, false,
                "the Cross Section's well tops");
  });

  s.SaveCloseOpen([&] { return static_cast<int>(frame->project.zones.size()) == zones; });
}

// ---------------------------------------------------------------- curves

// A LAS file of this many curves (the depth first) over kRows rows.
void WriteWideLas(const std::string& path, int curves) {
  std::vector<wxString> names{"DEPT"};
  for (int c = 1; c < curves; ++c) names.push_back(wxString::Format("C%05d", c));
  MakeLog(names, "Wide").Save(false, wxString::FromUTF8(path));
}

using testsupport::FindItem;

// Picks the well and the log of the well-and-log chooser.
Answer<dlgFindWellLog> ChooseFirstLog() {
  return Answer<dlgFindWellLog>([](dlgFindWellLog* dialog) {
    bench::Choose(dialog->FindWindow("ID_CHOICE1"), 0, "the chooser's wells");
    bench::Choose(dialog->FindWindow("ID_CHOICE2"), 0, "the chooser's logs");
  });
}

// The count of entries of the window's list of that name, -1 when none.
int EntriesOf(wxWindow* window, const char* name) {
  wxWindow* list = window->FindWindow(name);
  if (auto* own = dynamic_cast<CheckList*>(list)) return static_cast<int>(own->GetCount());
  auto* entries = dynamic_cast<wxItemContainer*>(list);
  return entries ? static_cast<int>(entries->GetCount()) : -1;
}

void Curves(Session& s) {
  Stravik2Frame* frame = s.frame;
  const int curves = s.count;
  const std::string las = s.File("wide.las");
  WriteWideLas(las, curves);
  wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Log Template", "New"),
                wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
  Paint(frame);

  s.Time("Log Data > Import (the LAS file, a new well)", [&] {
    wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Log Data", "Import"),
                  wxExpectModal<wxFileDialog>(wxString::FromUTF8(las)), Answer<dlgWellLog>());
  });
  if (!s.Check(frame->project.wells.size() == 1 && frame->project.wells[0].logs.size() == 1 &&
                   static_cast<int>(frame->project.wells[0].logs[0].curves.size()) == curves,
               "the LAS file was not imported whole"))
    return;

  pnlLogEditor* editor = frame->logEditor;
  s.ShowPage(editor);
  s.Time("Log Editor: the well chosen",
         [&] { bench::Choose(editor->FindWindow("ID_CHOICE3"), 0, "the Log Editor's wells"); });
  s.Time("Log Editor: the log chosen (table filled)",
         [&] { bench::Choose(editor->FindWindow("ID_CHOICE1"), 0, "the Log Editor's logs"); });
  if (!s.Check(editor->GetLogId() == frame->project.wells[0].logs[0].GetID(),
               "the Log Editor does not show the log"))
    return;

  // What the curve tree's popup sends: a shown popup would wait for a click.
  auto popup = [&](long entry) {
    wxCommandEvent chosen(wxEVT_MENU, entry);
    chosen.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(chosen);
  };
  int listed = -1;
  s.Time("Log Editor > Rename Column (dialog, Cancel)", [&] {
    wxTEST_DIALOG(
        popup(pnlLogEditor::ID_MENUITEM1),
        Answer<dlgLasColumnRename>(
            [&](dlgLasColumnRename* d) { listed = EntriesOf(d, "ID_CHOICE1"); }, wxID_CANCEL));
  });
  s.Check(listed == curves, "Rename Column listed " + std::to_string(listed) + " curves");
  listed = -1;
  s.Time("Log Editor > Delete Column (dialog, Cancel)", [&] {
    wxTEST_DIALOG(
        popup(pnlLogEditor::ID_MENUITEM2),
        Answer<dlgLasColumnDelete>(
            [&](dlgLasColumnDelete* d) { listed = EntriesOf(d, "ID_CHOICE1"); }, wxID_CANCEL));
  });
  s.Check(listed == curves, "Delete Column listed " + std::to_string(listed) + " curves");

  s.Time("Log Data > Advance Calculator (chooser, calculator, Cancel)", [&] {
    wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Log Data", "Advance Calculator"), ChooseFirstLog(),
                  Answer<dlgCalculator>({}, wxID_CANCEL));
  });
  listed = -1;
  s.Time("Log Data > Create Partial Log (chooser, dialog, Cancel)", [&] {
    wxTEST_DIALOG(
        ClickRibbon(frame->ribbon, "Log Data", "Create Partial Log"), ChooseFirstLog(),
        Answer<dlgPartialLog>([&](dlgPartialLog* d) { listed = EntriesOf(d, "ID_CHECKLISTBOX1"); },
                              wxID_CANCEL));
  });
  s.Check(listed == curves, "Create Partial Log listed " + std::to_string(listed) + " curves");

  // The merger's own steps, each timed inside it; the file merged with itself.
  const wxString lasPath = wxString::FromUTF8(las);
  Clock::time_point start = Clock::now();
  int keys = -1;
  if (s.ok) {
    wxTEST_DIALOG(
        ClickRibbon(frame->ribbon, "Log Data", "Combine LAS Files"),
        Answer<dlgLasMerger>(
            [&](dlgLasMerger* merger) {
              s.part.Record("LAS Merger opened", Milliseconds(start));
              start = Clock::now();
              wxTEST_DIALOG(Click(merger, "ID_BUTTON2"), wxExpectModal<wxFileDialog>(lasPath));
              Paint(merger);
              s.part.Record("LAS Merger: LAS File - 1 browsed", Milliseconds(start));
              start = Clock::now();
              wxTEST_DIALOG(Click(merger, "ID_BUTTON1"), wxExpectModal<wxFileDialog>(lasPath));
              Paint(merger);
              s.part.Record("LAS Merger: LAS File - 2 browsed", Milliseconds(start));
              start = Clock::now();
              wxTEST_DIALOG(Click(merger, "ID_BUTTON4"),
                            Answer<dlgLasMergerAdd>([&](dlgLasMergerAdd* add) {
                              bench::Choose(add->FindWindow("ID_CHOICE1"), curves - 1,
                                            "the merger's LAS File-1 columns");
                              bench::Choose(add->FindWindow("ID_CHOICE2"), curves - 1,
                                            "the merger's LAS File-2 columns");
                            }));
              Paint(merger);
              s.part.Record("LAS Merger > Add Column (a curve of each file, OK)",
                            Milliseconds(start));
              keys = EntriesOf(merger, "ID_CHOICE1");
            },
            wxID_CANCEL));
    Paint(frame);
  }
  s.Check(keys == 1, "the LAS Merger's Add Column added no column");

  pnlTemplateEditor* templates = frame->templateEditor;
  s.Time("Template Editor shown", [&] { s.ShowPage(templates); });
  s.Time("Template Editor: the template chosen (General page)", [&] {
    bench::Choose(templates->FindWindow("ID_CHOICE1"), 0, "the Template Editor's templates");
  });
  auto* tree = dynamic_cast<wxTreeCtrl*>(templates->FindWindow("ID_TREECTRL1"));
  auto selectItem = [&](const wxString& text, const wxString& kind) {
    const wxTreeItemId item = tree ? FindItem(tree, text) : wxTreeItemId();
    if (!item.IsOk()) return;
    tree->SelectItem(item);
    if (templates->GetPageKind() != kind) {
      wxTreeEvent chosen(wxEVT_TREE_SEL_CHANGED, tree, item);
      tree->GetEventHandler()->ProcessEvent(chosen);
    }
  };
  s.Time("Template Editor: Curve-1 chosen (its curve list)",
         [&] { selectItem("Curve-1", "CURVE"); });
  s.Check(templates->GetPageKind() == "CURVE", "the Template Editor shows no curve page");
  s.Time("Template Editor refreshed (curve page shown)",
         [&] { templates->RefreshLists(&frame->project); });
  s.Time("Template Editor: Track-1 chosen", [&] { selectItem("Track-1 (Curves)", "TRACK"); });

  s.SaveCloseOpen([&] {
    return frame->project.wells.size() == 1 && frame->project.wells[0].logs.size() == 1 &&
           static_cast<int>(frame->project.wells[0].logs[0].curves.size()) == curves &&
           frame->project.wells[0].logs[0].GetSampleCount(curves - 1) == kRows;
  });
}

// ----------------------------------------------------------------- tools

// A record file of this many tools, their pictures taken in turn from the
// picture list.
void WriteToolDB(const std::string& path, int tools) {
  std::ofstream out(path, std::ios::binary);
  out << "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER\n";
  char line[128];
  for (int i = 0; i < tools; ++i) {
    std::snprintf(line, sizeof line, "%d;Tool %05d;%d;%s;%.3f;%.3f;%d\n", i, i, i % 11,
                  i % 2 ? "TRUE" : "FALSE", 3 + (i % 60) * 0.125, 2 + (i % 40) * 0.1, i % 5);
    out << line;
  }
  out << "\r\n";
}

void Tools(Session& s, const std::string& toolDB) {
  const int tools = s.count;
  WriteToolDB(toolDB, tools);
  // The main window reads the tool database as it is built.
  s.Time("Main window built (the tool database read)", [&] { s.Open(); });
  Stravik2Frame* frame = s.frame;
  if (!s.Check(static_cast<int>(frame->project.tools.size()) == tools,
               "the main window read " + std::to_string(frame->project.tools.size()) + " tools"))
    return;

  int rows = -1;
  s.Time("Completion > Tool DB (the manager, OK)", [&] {
    wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Completion", "Tool DB"),
                  Answer<dlgToolDB>([&](dlgToolDB* manager) {
                    if (auto* grid = dynamic_cast<wxGrid*>(manager->FindWindow("ID_GRID1")))
                      rows = grid->GetNumberRows();
                  }));
  });
  if (!s.Check(rows == tools, "the manager listed " + std::to_string(rows) + " tools")) return;

  // The manager's steps, each held to a goal of its own: at ten times the
  // tools at most three times as long, plus 0.3 s (they show only the rows
  // that changed and write the records alone).
  const Part::Goal goal{3, 300};
  auto timeStep = [&](dlgToolDB* manager, const std::string& step,
                      const std::function<void()>& action) {
    const Clock::time_point stepStart = Clock::now();
    action();
    Paint(manager);
    s.part.Record(step, Milliseconds(stepStart), &goal);
  };
  wxTEST_DIALOG(
      ClickRibbon(frame->ribbon, "Completion", "Tool DB"),
      Answer<dlgToolDB>([&](dlgToolDB* manager) {
        auto* grid = dynamic_cast<wxGrid*>(manager->FindWindow("ID_GRID1"));
        // The last tool first, so that Add stays within the database's bound;
        // no item uses a tool yet.
        if (grid) grid->SetGridCursor(tools - 1, 0);
        timeStep(manager, "Tool DB > Delete (Yes)", [&] {
          wxTEST_DIALOG(Click(manager, "ID_BUTTON3"), wxExpectModal<wxMessageDialog>(wxID_YES));
        });
        timeStep(manager, "Tool DB > Add (the editor's defaults, OK)",
                 [&] { wxTEST_DIALOG(Click(manager, "ID_BUTTON1"), Answer<dlgToolDBEditor>()); });
        // Far down the table, where a user who scrolled would be.
        if (grid) grid->SetGridCursor(tools / 2, 0);
        timeStep(manager, "Tool DB > Edit (a name changed, OK)", [&] {
          wxTEST_DIALOG(
              Click(manager, "ID_BUTTON2"), Answer<dlgToolDBEditor>([](dlgToolDBEditor* editor) {
                if (auto* name = dynamic_cast<wxTextCtrl*>(editor->FindWindow("ID_TEXTCTRL1")))
                  name->SetValue(name->GetValue() + " (edited)");
              }));
        });
        timeStep(manager, "Tool DB > Image List > OK (nothing changed)", [&] {
          wxTEST_DIALOG(
              Click(manager, "ID_BUTTON5"),
              Answer<dlgToolImageList>([](dlgToolImageList* list) { Click(list, "ID_BUTTON3"); },
                                       dlgToolImageList::kResultOK));
        });
        if (grid) rows = grid->GetNumberRows();
      }));
  Paint(frame);
  if (!s.Check(rows == tools && static_cast<int>(frame->project.tools.size()) == tools &&
                   frame->project.tools[tools / 2].name.EndsWith(" (edited)"),
               "the manager's steps did not leave " + std::to_string(tools) + " tools, one edited"))
    return;

  // A well with a package of kItems items, its tools spread over the database.
  frame->AddWell(Well("Completed", 0, 0));
  {
    CompPackage package;
    package.SetName("Completion");
    package.SetDate(wxDateTime::Now());
    for (int i = 0; i < kItems; ++i) {
      CompItem item;
      item.Set(wxString::Format("Item %d", i), frame->project.tools[(i * 7919) % tools],
               1000 + i * 10, 1005 + i * 10);
      package.items.push_back(item);
    }
    frame->AddPackage(frame->project.wells[0].GetID(), package);
  }
  Paint(frame);

  pnlCompEditor* editor = frame->compEditor;
  s.Time("Completion Editor shown", [&] { s.ShowPage(editor); });
  s.Time("Completion Editor: the well chosen", [&] {
    bench::Choose(editor->FindWindow("ID_CHOICE1"), 0, "the Completion Editor's wells");
  });
  s.Time("Completion Editor: the package chosen", [&] {
    bench::Choose(editor->FindWindow("ID_CHOICE2"), 0, "the Completion Editor's packages");
  });
  int listed = -1;
  s.Time("Completion Editor > Add Tool (a tool type chosen, OK)", [&] {
    wxTEST_DIALOG(Click(editor, "ID_BUTTON1"), Answer<dlgTool>([&](dlgTool* dialog) {
                    listed = EntriesOf(dialog, "ID_CHOICE1");
                    bench::Choose(dialog->FindWindow("ID_CHOICE1"), tools - 1,
                                  "the item dialog's tool types");
                  }));
  });
  const std::vector<CompItem>& items = frame->project.wells[0].packages[0].items;
  if (!s.Check(listed == tools && static_cast<int>(items.size()) == kItems + 1,
               "Add Tool listed " + std::to_string(listed) + " tools"))
    return;
  bool edited = false;
  s.Time("Completion Editor > Edit Tool (an item chosen, dialog, Cancel)", [&] {
    // Moving the cursor to a row is what a click on it does.
    if (auto* grid = dynamic_cast<wxGrid*>(editor->FindWindow("ID_GRID1")))
      grid->SetGridCursor(kItems / 2, 0);
    wxTEST_DIALOG(Click(editor, "ID_BUTTON3"),
                  Answer<dlgTool>([&](dlgTool*) { edited = true; }, wxID_CANCEL));
  });
  if (!s.Check(edited, "Edit Tool showed no dialog")) return;

  s.SaveCloseOpen([&] {
    return frame->project.wells.size() == 1 && frame->project.wells[0].packages.size() == 1 &&
           static_cast<int>(frame->project.wells[0].packages[0].items.size()) == kItems + 1 &&
           static_cast<int>(frame->project.tools.size()) == tools;
  });
}

// ----------------------------------------------------------------- plots

void Plots(Session& s) {
  Stravik2Frame* frame = s.frame;
  const int plots = s.count;
  AddWells(frame);
  frame->loading = true;
  for (int i = 0; i < kWells; ++i)
    frame->AddLog(frame->project.wells[i].GetID(),
                  MakeLog({"DEPT", "GR", "CALI", "ILD", "NPHI", "RHOB"}, "Run 1"),
                  frame->project.wells[i].GetName());
  frame->loading = false;
  frame->RefreshAllPanels();
  wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Log Template", "New"),
                wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
  Paint(frame);

  pnlCrossSection* page = frame->crossSection;
  s.ShowPage(page);
  auto* autoRefresh = dynamic_cast<wxCheckBox*>(page->FindWindow("ID_CHECKBOX1"));
  auto setAutoRefresh = [&](bool on) {
    if (!autoRefresh) return;
    autoRefresh->SetValue(on);
    wxCommandEvent click(wxEVT_CHECKBOX, autoRefresh->GetId());
    click.SetEventObject(autoRefresh);
    click.SetInt(on);
    autoRefresh->GetEventHandler()->ProcessEvent(click);
  };
  // The plot of well i % kWells, its log and the template.
  auto addPlot = [&](int i) {
    wxTEST_DIALOG(Click(page, "ID_BUTTON1"), Answer<dlgCrossSection>([&](dlgCrossSection* dialog) {
                    if (auto* name = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL1")))
                      name->SetValue(wxString::Format("Plot %d", i + 1));
                    bench::Choose(dialog->FindWindow("ID_CHOICE1"), i % kWells, "the plot's wells");
                    bench::Choose(dialog->FindWindow("ID_CHOICE2"), 0, "the plot's logs");
                    bench::Choose(dialog->FindWindow("ID_CHOICE3"), 0, "the plot's templates");
                  }));
  };

  // A user adding many plots switches Auto Refresh off first.
  setAutoRefresh(false);
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < plots - 2 && s.ok; ++i) {
    addPlot(i);
    if (i % 50 == 49) Paint(frame);
  }
  Paint(frame);
  if (!s.Check(static_cast<int>(page->items.size()) == plots - 2,
               "the page holds " + std::to_string(page->items.size()) + " plots"))
    return;
  s.part.Record("Cross Section > + (each of the first N-2, Auto Refresh off, mean)",
                Milliseconds(start) / std::max(1, plots - 2));
  s.Time("Cross Section > + (plot N-1, Auto Refresh off)", [&] { addPlot(plots - 2); });
  setAutoRefresh(true);
  s.Time("Cross Section > + (plot N, Auto Refresh on: drawn)", [&] { addPlot(plots - 1); });
  if (!s.Check(static_cast<int>(page->items.size()) == plots && !page->plotEmpty &&
                   static_cast<int>(page->canvas->model.columns.size()) == plots,
               "the page holds " + std::to_string(page->items.size()) + " plots, not drawn"))
    return;
  s.Time("Cross Section > Update Plot", [&] { Click(page, "ID_BUTTON5"); });
  s.Time("Cross Section refreshed (its plot list)", [&] { page->RefreshLists(&frame->project); });
  s.Time("Cross Section: a plot selected", [&] {
    bench::Select(page->FindWindow("ID_CHECKLISTBOX1"), plots / 2, "the Cross Section's plots");
  });
  s.Time("Cross Section > ... (the plot's dialog, Cancel)", [&] {
    wxTEST_DIALOG(Click(page, "ID_BUTTON2"), Answer<dlgCrossSection>({}, wxID_CANCEL));
  });

  s.SaveCloseOpen([&] { return static_cast<int>(page->items.size()) == plots; });
}

// --------------------------------------------------------------- pictures

// Verdicts of the pictures named otherwise against numbered ones, at one
// count: not a ratio between counts, so kept apart from the parts' tables.
std::vector<std::string>& NameGoalsMissed() {
  static std::vector<std::string> missed;
  return missed;
}

// A tool's picture: a body of one colour on white with speckles, which
// compress no better than a real drawing's details.
wxImage ToolPicture(std::mt19937& random) {
  std::uniform_int_distribution<int> shade(0, 255);
  wxImage picture(64, 256);
  picture.SetRGB(wxRect(0, 0, 64, 256), 255, 255, 255);
  picture.SetRGB(wxRect(12, 0, 40, 256), shade(random), shade(random), shade(random));
  std::uniform_int_distribution<int> x(0, 63);
  std::uniform_int_distribution<int> y(0, 255);
  for (int k = 0; k < 300; ++k)
    picture.SetRGB(x(random), y(random), shade(random), shade(random), shade(random));
  return picture;
}

// What a write changes of a file: its inode when it is replaced, its date
// when written in place.
struct FileState {
  unsigned long inode = 0;
  long long modified = 0;
};

std::map<std::string, FileState> FolderFiles(const std::string& folder) {
  std::map<std::string, FileState> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    struct stat info;
    if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    files[entry.path().filename().string()] = {
        static_cast<unsigned long>(info.st_ino),
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
  }
  return files;
}

// How many files came, went, or were replaced or written.
int ChangedFiles(const std::map<std::string, FileState>& before,
                 const std::map<std::string, FileState>& after) {
  int changed = 0;
  for (const auto& [name, state] : before) {
    const auto now = after.find(name);
    if (now == after.end() || now->second.inode != state.inode ||
        now->second.modified != state.modified)
      ++changed;
  }
  for (const auto& entry : after)
    if (before.count(entry.first) == 0) ++changed;
  return changed;
}

// This many pictures in ./ToolDB, numbered as the program writes them (or
// named prefix and their number, as lists made by hand name them), and the
// list naming them. The seed makes one session's files unlike any other
// session's, so no earlier read in this process decides what is decoded.
void WritePictures(const std::string& folder, int count, unsigned seed,
                   const std::string& prefix = "") {
  std::mt19937 random(seed);
  std::string list;
  for (int i = 0; i < count; ++i) {
    const std::string name = "ToolDB/" + prefix + std::to_string(i) + ".png";
    ToolPicture(random).SaveFile(wxString::FromUTF8(folder + "/" + name), wxBITMAP_TYPE_PNG);
    list += "./" + name + "\n";
  }
  std::ofstream(folder + "/ToolDB/image.list", std::ios::binary) << list << "\r\n";
}

void Pictures(Session& s) {
  const int pictures = s.count;
  WritePictures(s.folder, pictures, 1000 + s.serial);
  auto reportDecoded = [&](size_t before, const char* when) {
    if (s.part.recording)
      std::printf("  [%s %d] pictures decoded %s: %zu\n", s.part.Name().c_str(), pictures, when,
                  Project::ToolPicturesDecoded() - before);
  };
  size_t decoded = Project::ToolPicturesDecoded();
  s.Time("Main window built (the pictures read)", [&] { s.Open(); });
  reportDecoded(decoded, "at start-up");
  Stravik2Frame* frame = s.frame;
  if (!s.Check(static_cast<int>(frame->project.toolPictures.size()) == pictures,
               "the main window read " + std::to_string(frame->project.toolPictures.size()) +
                   " pictures"))
    return;

  decoded = Project::ToolPicturesDecoded();
  s.Time("Project > Close (empty project, the tool database unchanged)",
         [&] { ClickRibbon(frame->ribbon, "Project", "Close"); });
  reportDecoded(decoded, "at Close, nothing changed");

  // One picture replaced on disk, as Change Selected and OK write it.
  std::mt19937 other(7 + s.serial);
  const wxImage changed = ToolPicture(other);
  const int last = pictures - 1;
  changed.SaveFile(wxString::FromUTF8(s.folder + "/ToolDB/" + std::to_string(last) + ".png"),
                   wxBITMAP_TYPE_PNG);
  decoded = Project::ToolPicturesDecoded();
  s.Time("Project > Close (one picture file changed)",
         [&] { ClickRibbon(frame->ribbon, "Project", "Close"); });
  reportDecoded(decoded, "at Close, one file changed");
  const wxImage& read = frame->project.toolPictures[last];
  if (!s.Check(static_cast<int>(frame->project.toolPictures.size()) == pictures && read.IsOk() &&
                   std::memcmp(read.GetData(), changed.GetData(), 64 * 256 * 3) == 0,
               "the changed picture was not read again"))
    return;

  int shown = -1;
  Clock::time_point start = Clock::now();
  wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Completion", "Tool DB"),
                Answer<dlgToolDB>([&](dlgToolDB* manager) {
                  start = Clock::now();
                  wxTEST_DIALOG(Click(manager, "ID_BUTTON5"),
                                Answer<dlgToolImageList>(
                                    [&](dlgToolImageList* list) {
                                      s.part.Record("Tool DB > Image List (the picture list shown)",
                                                    Milliseconds(start));
                                      if (auto* grid = dynamic_cast<ToolPictureGrid*>(
                                              list->FindWindow("ID_LISTCTRL1")))
                                        shown = grid->GetCount();
                                    },
                                    dlgToolImageList::kResultCancel));
                }));
  Paint(frame);
  if (!s.Check(shown == pictures, "the picture list was not shown")) return;

  // The manager's steps write only what they changed: the record file, or
  // nothing, whatever the count of pictures.
  const std::string toolDB = s.folder + "/ToolDB";
  const Part::Goal goal{3, 300};
  auto timeStep = [&](dlgToolDB* manager, const std::string& step,
                      const std::function<void()>& action) {
    const std::map<std::string, FileState> before = FolderFiles(toolDB);
    const Clock::time_point stepStart = Clock::now();
    action();
    Paint(manager);
    s.part.Record(step, Milliseconds(stepStart), &goal);
    if (s.part.recording)
      std::printf("  [%s %d] files replaced: %d\n", s.part.Name().c_str(), pictures,
                  ChangedFiles(before, FolderFiles(toolDB)));
  };
  const size_t tools = frame->project.tools.size();
  wxTEST_DIALOG(
      ClickRibbon(frame->ribbon, "Completion", "Tool DB"),
      Answer<dlgToolDB>([&](dlgToolDB* manager) {
        timeStep(manager, "Tool DB > Add (the editor's defaults, OK)",
                 [&] { wxTEST_DIALOG(Click(manager, "ID_BUTTON1"), Answer<dlgToolDBEditor>()); });
        auto* grid = dynamic_cast<wxGrid*>(manager->FindWindow("ID_GRID1"));
        if (grid) grid->SetGridCursor(static_cast<int>(tools) / 2, 0);
        timeStep(manager, "Tool DB > Edit (OK, nothing changed)",
                 [&] { wxTEST_DIALOG(Click(manager, "ID_BUTTON2"), Answer<dlgToolDBEditor>()); });
        // The tool just added: no item uses it.
        if (grid) grid->SetGridCursor(static_cast<int>(tools), 0);
        timeStep(manager, "Tool DB > Delete (Yes)", [&] {
          wxTEST_DIALOG(Click(manager, "ID_BUTTON3"), wxExpectModal<wxMessageDialog>(wxID_YES));
        });
        timeStep(manager, "Tool DB > Image List > OK (nothing changed)", [&] {
          wxTEST_DIALOG(
              Click(manager, "ID_BUTTON5"),
              Answer<dlgToolImageList>([](dlgToolImageList* list) { Click(list, "ID_BUTTON3"); },
                                       dlgToolImageList::kResultOK));
        });
      }));
  Paint(frame);
  s.Check(frame->project.tools.size() == tools &&
              static_cast<int>(frame->project.toolPictures.size()) == pictures,
          "the manager's steps did not leave the tool database as it was");
  s.Close();

  // The first write after start, where the list names its pictures by
  // their positions and where it names them otherwise: it writes the
  // record file alone either way, so it costs about the same.
  const std::string steps[] = {"First write after start: Tool DB > Add (pictures <i>.png)",
                               "First write after start: Tool DB > Add (pictures p<i>.png)"};
  double ms[2] = {-1, -1};
  for (int named = 0; named < 2 && s.ok; ++named) {
    WritePictures(s.folder, pictures, 3000 + s.serial * 2 + named, named ? "p" : "");
    s.Open();
    const std::map<std::string, FileState> before = FolderFiles(toolDB);
    const Clock::time_point stepStart = Clock::now();
    wxTEST_DIALOG(ClickRibbon(s.frame->ribbon, "Completion", "Tool DB"),
                  Answer<dlgToolDB>([&](dlgToolDB* manager) {
                    wxTEST_DIALOG(Click(manager, "ID_BUTTON1"),
                                  Answer<dlgToolDBEditor>([named](dlgToolDBEditor* editor) {
                                    if (auto* name = dynamic_cast<wxTextCtrl*>(
                                            editor->FindWindow("ID_TEXTCTRL1")))
                                      name->SetValue(wxString::Format("First write %d", named));
                                  }));
                  }));
    Paint(s.frame);
    ms[named] = Milliseconds(stepStart);
    s.part.Record(steps[named], ms[named], &goal);
    const int replaced = ChangedFiles(before, FolderFiles(toolDB));
    if (s.part.recording)
      std::printf("  [%s %d] files replaced: %d\n", s.part.Name().c_str(), pictures, replaced);
    s.Check(replaced == 1, "the first write replaced " + std::to_string(replaced) + " files");
    s.Close();
  }
  if (s.part.recording && ms[0] >= 0 && ms[1] >= 0) {
    const Part::Goal names{3, 300};
    bool holds = false;
    const std::string verdict = OwnVerdict(ms[0], ms[1], names, &holds);
    std::printf("  [%s %d] first write, pictures p<i>.png against <i>.png: %s against %s: %s\n",
                s.part.Name().c_str(), pictures, Part::Time(ms[1]).c_str(),
                Part::Time(ms[0]).c_str(), verdict.c_str());
    if (!holds)
      NameGoalsMissed().push_back("pictures " + std::to_string(pictures) +
                                  ": first write with pictures p<i>.png (" + verdict + ")");
  }
}

// --------------------------------------------------------------- package

void Package(Session& s) {
  Stravik2Frame* frame = s.frame;
  const int items = s.count;
  const int tools = static_cast<int>(frame->project.tools.size());
  if (!s.Check(tools > 0, "the tool database holds no tools")) return;
  // The package holds one item fewer than the count: Add Tool makes the last.
  frame->AddWell(Well("Completed", 0, 0));
  {
    CompPackage package;
    package.SetName("Completion");
    package.SetDate(wxDateTime::Now());
    package.items.reserve(items);
    for (int i = 0; i < items - 1; ++i) {
      CompItem item;
      item.Set(wxString::Format("Item %05d", i), frame->project.tools[i % tools], 1000 + i * 2.5,
               1002 + i * 2.5);
      package.items.push_back(std::move(item));
    }
    frame->AddPackage(frame->project.wells[0].GetID(), package);
  }
  Paint(frame);

  pnlCompEditor* editor = frame->compEditor;
  auto* grid = dynamic_cast<wxGrid*>(editor->FindWindow("ID_GRID1"));
  if (!s.Check(grid != nullptr, "the Completion Editor has no table")) return;
  s.Time("Completion Editor shown", [&] { s.ShowPage(editor); });
  s.Time("Completion Editor: the well chosen", [&] {
    bench::Choose(editor->FindWindow("ID_CHOICE1"), 0, "the Completion Editor's wells");
  });
  s.Time("Completion Editor: the package chosen (N-1 items shown)", [&] {
    bench::Choose(editor->FindWindow("ID_CHOICE2"), 0, "the Completion Editor's packages");
  });
  if (!s.Check(grid->GetNumberRows() == items - 1,
               "the table shows " + std::to_string(grid->GetNumberRows()) + " rows"))
    return;

  // The user scrolls half-way down and clicks an item.
  const int chosen = items / 2;
  grid->MakeCellVisible(chosen, 0);
  grid->SetGridCursor(chosen, 0);
  grid->SelectRow(chosen);
  Paint(frame);
  const int firstShown = grid->GetFirstFullyVisibleRow();
  s.Time("Well > New (the page refreshed, its table unchanged)",
         [&] { wxTEST_DIALOG(ClickRibbon(frame->ribbon, "Well", "New"), Answer<dlgWell>()); });
  if (!s.Check(frame->project.wells.size() == 2, "Well > New made no well")) return;
  s.Time("Completion Editor refreshed (nothing changed)",
         [&] { editor->RefreshLists(&frame->project); });
  if (!s.Check(grid->GetGridCursorRow() == chosen && grid->GetFirstFullyVisibleRow() == firstShown,
               "the refreshes moved the user's row or scroll"))
    return;

  s.Time("Completion Editor > Add Tool (a tool type chosen, OK)", [&] {
    wxTEST_DIALOG(Click(editor, "ID_BUTTON1"), Answer<dlgTool>([&](dlgTool* dialog) {
                    bench::Choose(dialog->FindWindow("ID_CHOICE1"), tools - 1,
                                  "the item dialog's tool types");
                  }));
  });
  const std::vector<CompItem>& shownItems = frame->project.wells[0].packages[0].items;
  if (!s.Check(static_cast<int>(shownItems.size()) == items && grid->GetNumberRows() == items,
               "Add Tool added no item"))
    return;
  bool edited = false;
  s.Time("Completion Editor > Edit Tool (an item chosen, dialog, Cancel)", [&] {
    grid->SetGridCursor(chosen, 0);
    wxTEST_DIALOG(Click(editor, "ID_BUTTON3"),
                  Answer<dlgTool>([&](dlgTool*) { edited = true; }, wxID_CANCEL));
  });
  if (!s.Check(edited, "Edit Tool showed no dialog")) return;

  s.SaveCloseOpen([&] {
    return frame->project.wells.size() == 2 && frame->project.wells[0].packages.size() == 1 &&
           static_cast<int>(frame->project.wells[0].packages[0].items.size()) == items;
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::string only;
  double scale = 1;
  // The toolkit gets the arguments that are not ours.
  int toolkitArgc = 0;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
      only = argv[++i];
    else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
      scale = std::atof(argv[++i]);
    else
      argv[toolkitArgc++] = argv[i];
  }
  const std::vector<std::string> known = {"zones", "curves",   "tools",
                                          "plots", "pictures", "package"};
  if (scale <= 0 || scale > 1 ||
      (!only.empty() && std::find(known.begin(), known.end(), only) == known.end())) {
    std::fprintf(
        stderr,
        "usage: bench_counts [--only zones|curves|tools|plots|pictures|package] [--scale F] "
        "(0 < F <= 1)\n");
    return 1;
  }
  if (!bench::StartToolkit(toolkitArgc, argv)) return 1;
  // As the program does at its start.
  wxInitAllImageHandlers();
  bench::PrintAssertions();
  bench::UnexpectedDialogs unexpected;

  const std::filesystem::path home = std::filesystem::current_path();
  const std::string folder = bench::EnterWorkingFolder("bench-counts");
  if (folder.empty()) return 1;
  const std::string toolDB = folder + "/ToolDB/db.tdb";
  const std::string shippedToolDB = folder + "/shipped-db.tdb";
  std::filesystem::copy_file(toolDB, shippedToolDB);
  // The pictures part writes its own pictures; the shipped ones come back after it.
  const std::string shippedPictures = folder + "/shipped-ToolDB";
  std::filesystem::copy(folder + "/ToolDB", shippedPictures,
                        std::filesystem::copy_options::recursive);

  auto scaled = [&](int count) {
    return std::max(2, static_cast<int>(std::lround(count * scale)));
  };
  std::vector<Part> parts;
  parts.emplace_back("zones", std::to_string(kWells) + " wells", scaled(1000), scaled(10000));
  parts.emplace_back("curves", "one log of that many curves", scaled(500), scaled(5000));
  parts.emplace_back("tools", "a tool database of that many", scaled(1000), scaled(10000));
  parts.emplace_back("plots", "cross-section plots of " + std::to_string(kWells) + " wells",
                     scaled(100), scaled(1000));
  parts.emplace_back("pictures", "tool pictures in ./ToolDB", scaled(100), scaled(1000));
  parts.emplace_back("package", "items of one completion package", scaled(1000), scaled(10000));
  std::printf("load average at start %.2f%s\n", bench::LoadAverage(),
              scale < 1 ? "; counts scaled, the larger is not the program's limit" : "");

  int serial = 0;
  for (Part& part : parts) {
    if (!only.empty() && part.Name() != only) continue;
    // Pass -1 is the warm-up.
    for (int pass = -1; pass < 2; ++pass) {
      part.run = std::max(pass, 0);
      part.recording = pass >= 0;
      const Clock::time_point start = Clock::now();
      Session session(part, folder, ++serial);
      if (part.Name() == "tools") {
        Tools(session, toolDB);
        std::filesystem::copy_file(shippedToolDB, toolDB,
                                   std::filesystem::copy_options::overwrite_existing);
      } else if (part.Name() == "pictures") {
        Pictures(session);
        session.Close();
        std::filesystem::remove_all(folder + "/ToolDB");
        std::filesystem::copy(shippedPictures, folder + "/ToolDB",
                              std::filesystem::copy_options::recursive);
      } else {
        session.Open();
        if (part.Name() == "zones")
          Zones(session);
        else if (part.Name() == "curves")
          Curves(session);
        else if (part.Name() == "package")
          Package(session);
        else
          Plots(session);
      }
      session.Close();
      if (pass < 0)
        std::printf("  [%s %d] warm-up, not recorded: %.1f s\n", part.Name().c_str(), part.Count(),
                    Milliseconds(start) / 1000);
    }
  }

  std::printf(
      "\nGoal: at ten times the count each step takes at most ten times as long (a step under "
      "%.0f ms at the larger count is within noise); at every limit no step past 1 s beyond what "
      "it takes at one tenth.\n",
      kNoiseMs);
  std::vector<std::string> missed;
  for (const Part& part : parts) {
    if (!only.empty() && part.Name() != only) continue;
    const std::vector<std::string> partMissed = part.Print();
    missed.insert(missed.end(), partMissed.begin(), partMissed.end());
  }
  missed.insert(missed.end(), NameGoalsMissed().begin(), NameGoalsMissed().end());
  std::printf("\n%s\n", missed.empty() ? "The goal holds for every step."
                                       : "The goal does not hold for these steps:");
  for (const std::string& step : missed) std::printf("  %s\n", step.c_str());
  if (unexpected.count > 0) std::printf("%d unexpected dialogs were cancelled\n", unexpected.count);
  std::printf("load average at end %.2f\n", bench::LoadAverage());

  std::filesystem::current_path(home);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  wxEntryCleanup();
  return 0;
}
