/*
 * Tests the Log Editor page hosted in a frame, driving it only as a user would: the well and log
 * choices, or the page's own calls (RefreshLists, SetSelection, FillLogTable, Reset, StoreState
 * and RestoreState). The fixture finds the page's controls by window name once in SetUp, and each
 * test fills the fixture's Project before calling RefreshLists, because the page lists only what
 * the project held at the last refresh. The tests check that the page keeps the shown well and log
 * by id rather than by position. They also check that repeated choices leave the table alone, and
 * that saved positions come back through the project's logEditorWell and logEditorLas fields.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <functional>
#include <utility>
#include <vector>

#include "ControlSupport.h"
#include "FakeUserServices.h"
#include "IniReader.h"
#include "LogSupport.h"
#include "PageHost.h"
#include "PageStateSupport.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "RecordingProgress.h"
#include "pnlLogEditor.h"

using testsupport::MakeLog;
using testsupport::RecordingProgress;

namespace {

// Missing-data sample of the logs built here: the data grid still prints it as "-999.25", but the
// statistics skip it, so a curve of only this value gets empty Min and Max cells.
const double kNull = -999.25;

// DEPT and GR with a null sample, RHOB all null.
LasLog SmallLog(const wxString& name = "RUN1") {
  // Three rows, so the expected statistics are DEPT 100 to 101, GR 50.25 to 70 with its null row
  // skipped, and RHOB none.
  return MakeLog(
      name,
      {{"DEPT", {100, 100.5, 101}}, {"GR", {50.25, kNull, 70}}, {"RHOB", {kNull, kNull, kNull}}});
}

// Moves the logs into the well so tests can list them inline; the well's own name is the one shown
// in the well choice.
Well WellWithLogs(const wxString& name, std::vector<LasLog> logs) {
  Well well(name);
  well.logs = std::move(logs);
  return well;
}

// Each test gets a freshly hosted page, and the control pointers stay valid for as long as that
// page lives.
class LogEditorTest : public testsupport::PageHostTest<pnlLogEditor> {
 protected:
  // The well choice is ID_CHOICE3 and the log choice ID_CHOICE1; ID_GRID1 holds the samples and
  // ID_GRID2 the Min and Max statistics.
  void SetUp() override {
    HostPage("Log Editor");
    wellChoice = Find<wxItemContainer>("ID_CHOICE3");
    logChoice = Find<wxItemContainer>("ID_CHOICE1");
    tree = Find<wxTreeCtrl>("ID_TREECTRL1");
    dataGrid = Find<wxGrid>("ID_GRID1");
    statistics = Find<wxGrid>("ID_GRID2");
    number = Find<wxTextCtrl>("ID_TEXTCTRL1");
  }
  template <typename T>
  T* Find(const char* name) {
    return testsupport::Control<T>(page, name);
  }

  // As the user picks an entry: the choice moves, then tells the page.
  void Choose(wxItemContainer* choice, int position) { testsupport::ChooseEntry(choice, position); }

  // Returns the root's text followed by its direct children only, which is the log name and then
  // one entry per curve; it returns an empty list when the tree has no root, as after Reset or an
  // empty fill.
  std::vector<wxString> TreeTexts() {
    std::vector<wxString> texts;
    const wxTreeItemId root = tree->GetRootItem();
    if (!root.IsOk()) return texts;
    texts.push_back(tree->GetItemText(root));
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(root, cookie); child.IsOk();
         child = tree->GetNextChild(root, cookie))
      texts.push_back(tree->GetItemText(child));
    return texts;
  }

  // An empty page still keeps the statistics grid's two columns, Min and Max, while the data grid
  // drops all of its columns.
  void ExpectEmptyTable() {
    EXPECT_EQ(dataGrid->GetNumberRows(), 0);
    EXPECT_EQ(dataGrid->GetNumberCols(), 0);
    EXPECT_EQ(statistics->GetNumberRows(), 0);
    EXPECT_EQ(statistics->GetNumberCols(), 2);
    EXPECT_FALSE(tree->GetRootItem().IsOk());
  }

  // Shows well w, log l through the two choices.
  void Show(int w, int l) {
    // The refresh comes first so that the choices hold the project's current wells; choosing the
    // well refills the log choice before the log position is picked.
    page->RefreshLists(&project);
    Choose(wellChoice, w);
    Choose(logChoice, l);
  }

  // The page receives this object's address through RefreshLists, so tests that assign a new
  // Project must refresh again before the page sees it.
  Project project;
  wxItemContainer* wellChoice = nullptr;
  wxItemContainer* logChoice = nullptr;
  wxTreeCtrl* tree = nullptr;
  wxGrid* dataGrid = nullptr;
  wxGrid* statistics = nullptr;
  wxTextCtrl* number = nullptr;
};

}  // namespace

// The wanted log sits at position 1, behind an empty one, so the ids and stored positions prove
// that the page resolves the chosen position to the right log.
TEST_F(LogEditorTest, ChosenLogShowsGridTreeStatisticsAndCount) {
  project.wells.push_back(WellWithLogs("North", {MakeLog("OTHER", {}), SmallLog()}));
  Show(0, 1);

  const Well& well = project.wells[0];
  EXPECT_EQ(page->GetWellId(), well.id);
  EXPECT_EQ(page->GetLogId(), well.logs[1].id);
  // StoreState writes positions, not ids, into the project.
  page->StoreState(project);
  EXPECT_EQ(project.logEditorWell, 0);
  EXPECT_EQ(project.logEditorLas, 1);

  ASSERT_EQ(dataGrid->GetNumberRows(), 3);
  ASSERT_EQ(dataGrid->GetNumberCols(), 3);
  const char* labels[] = {"DEPT", "GR", "RHOB"};
  const char* cells[3][3] = {
      {"100", "50.25", "-999.25"}, {"100.5", "-999.25", "-999.25"}, {"101", "70", "-999.25"}};
  for (int col = 0; col < 3; ++col) {
    EXPECT_EQ(dataGrid->GetColLabelValue(col), labels[col]);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(dataGrid->GetCellValue(row, col), cells[row][col]);
  }
  // Row labels count from 1, not from 0.
  EXPECT_EQ(dataGrid->GetRowLabelValue(0), "1");
  EXPECT_FALSE(dataGrid->IsEditable());

  EXPECT_EQ(TreeTexts(), (std::vector<wxString>{"RUN1", "DEPT", "GR", "RHOB"}));
  EXPECT_TRUE(tree->IsExpanded(tree->GetRootItem()));

  ASSERT_EQ(statistics->GetNumberRows(), 3);
  EXPECT_EQ(statistics->GetColLabelValue(0), "Min");
  EXPECT_EQ(statistics->GetColLabelValue(1), "Max");
  // RHOB holds only nulls, so both of its statistic cells stay empty rather than showing a start
  // value.
  const char* minMax[3][2] = {{"100", "101"}, {"50.25", "70"}, {"", ""}};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(statistics->GetRowLabelValue(row), labels[row]);
    EXPECT_EQ(statistics->GetCellValue(row, 0), minMax[row][0]) << row;
    EXPECT_EQ(statistics->GetCellValue(row, 1), minMax[row][1]) << row;
  }
  EXPECT_FALSE(statistics->IsEditable());
  // The count is the sample count of the first curve, DEPT here.
  EXPECT_EQ(number->GetValue(), "3");
}

TEST_F(LogEditorTest, FillReportsEachStepAndCountFollowsTheFirstCurve) {
  RecordingProgress progress;
  // Curve lengths 2, 4 and 0 test the row count and the count separately; the percents for three
  // curves match LogTableProgress, at 32, 64 and 97.
  page->FillLogTable(MakeLog("L", {{"A", {1, 2}}, {"B", {1, 2, 3, 4}}, {"C", {}}}), progress);
  const std::vector<std::pair<int, wxString>> expected = {{1, "Generating log table..."},
                                                          {32, "Generating data A"},
                                                          {64, "Generating data B"},
                                                          {97, "Generating data C"},
                                                          {98, "Generating tree data"},
                                                          {99, "Generating statistic data"},
                                                          {100, ""}};
  EXPECT_EQ(progress.steps, expected);
  // There are 4 rows because B is longest, A ends after row 2 so row 4 of column A is empty, and
  // the count of 2 follows A as the first curve.
  EXPECT_EQ(dataGrid->GetNumberRows(), 4);
  EXPECT_EQ(dataGrid->GetCellValue(3, 0), "");
  EXPECT_EQ(number->GetValue(), "2");

  // A log without curves empties everything and counts 0.
  page->FillLogTable(LasLog(), progress);
  // An empty log still ends with the statistics grid holding its two columns.
  ExpectEmptyTable();
  EXPECT_EQ(number->GetValue(), "0");
}

TEST_F(LogEditorTest, CurvesOfOneMnemonicShowTheirOwnSamplesAndStatistics) {
  // Two curves share "GR" exactly and " gr" differs only by case and a space; each column must
  // keep its own samples rather than those of the first match, and 9 is the only valid sample of
  // the third.
  project.wells.push_back(WellWithLogs(
      "North", {MakeLog("DUP", {{"GR", {1, 2}}, {" gr", {5, 6}}, {"GR", {9, kNull}}})}));
  Show(0, 0);
  const char* labels[] = {"GR", " gr", "GR"};
  const char* firstRow[] = {"1", "5", "9"};
  const char* mins[] = {"1", "5", "9"};
  const char* maxs[] = {"2", "6", "9"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dataGrid->GetColLabelValue(i), labels[i]);
    EXPECT_EQ(dataGrid->GetCellValue(0, i), firstRow[i]);
    EXPECT_EQ(statistics->GetRowLabelValue(i), labels[i]);
    EXPECT_EQ(statistics->GetCellValue(i, 0), mins[i]) << i;
    EXPECT_EQ(statistics->GetCellValue(i, 1), maxs[i]) << i;
  }
}

// Each case removes something ahead of the shown log, so its position shifts while its id does
// not.
TEST_F(LogEditorTest, ShownLogIsFoundAgainByIdWhenEarlierObjectsGo) {
  struct Case {
    const char* what;
    void (*remove)(Project&);
    int well, log;
  };
  // After removing the first well, the shown log "C" is in well 0 at log 1; after removing log "B"
  // it is in well 1 at log 0.
  const Case cases[] = {
      {"earlier well deleted", [](Project& p) { p.wells.erase(p.wells.begin()); }, 0, 1},
      {"earlier log deleted", [](Project& p) { p.wells[1].logs.erase(p.wells[1].logs.begin()); }, 1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both the project and the page start over for each case, so the cases do not see each other's
    // ids.
    project = Project();
    page->Reset();
    project.wells.push_back(WellWithLogs("First", {SmallLog("A")}));
    project.wells.push_back(WellWithLogs("Second", {SmallLog("B"), SmallLog("C"), SmallLog("D")}));
    // Shows log "C", the second log of the second well.
    Show(1, 1);
    const int wellId = page->GetWellId();
    const int logId = page->GetLogId();

    c.remove(project);
    page->RefreshLists(&project);
    EXPECT_EQ(page->GetWellId(), wellId);
    EXPECT_EQ(page->GetLogId(), logId);
    // The choices now point at the new positions of the same well and log.
    EXPECT_EQ(wellChoice->GetSelection(), c.well);
    EXPECT_EQ(logChoice->GetSelection(), c.log);
    page->StoreState(project);
    EXPECT_EQ(project.logEditorWell, c.well);
    EXPECT_EQ(project.logEditorLas, c.log);
    // The table is not rebuilt: it still shows "C" with its three rows.
    EXPECT_EQ(TreeTexts().front(), "C");
    EXPECT_EQ(dataGrid->GetNumberRows(), 3);

    // The positions are the new ones: choosing the shown log again does nothing,
    // choosing the other log shows it.
    Choose(logChoice, c.log == 0 ? 1 : 0);
    EXPECT_NE(page->GetLogId(), logId);
  }
}

TEST_F(LogEditorTest, RefreshRenamesChoiceEntriesWithoutRebuildingTheShownLog) {
  project.wells.push_back(WellWithLogs("First", {SmallLog("A")}));
  Show(0, 0);
  // Renames the well and the log and drops a curve, then refreshes without choosing again.
  project.wells[0].SetName("First renamed");
  project.wells[0].logs[0].SetName("A renamed");
  project.wells[0].logs[0].curves.pop_back();
  page->RefreshLists(&project);
  EXPECT_EQ(wellChoice->GetString(0), "First renamed");
  EXPECT_EQ(logChoice->GetString(0), "A renamed");
  EXPECT_EQ(logChoice->GetSelection(), 0);
  // The table shows the log as it was chosen until it is chosen again.
  EXPECT_EQ(TreeTexts().front(), "A");
  // The dropped curve is still shown, because the table was built from the log when it was chosen.
  EXPECT_EQ(dataGrid->GetNumberCols(), 3);
}

TEST_F(LogEditorTest, SelectionOfAGoneWellOrLogIsForgotten) {
  struct Case {
    const char* what;
    void (*remove)(Project&);
    bool wellStays;
  };
  // The first case removes "A", the shown log, so "B" takes its position; the second removes the
  // shown well, so "Second" takes position 0.
  const Case cases[] = {
      {"shown log gone", [](Project& p) { p.wells[0].logs.erase(p.wells[0].logs.begin()); }, true},
      {"shown well gone", [](Project& p) { p.wells.erase(p.wells.begin()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    project = Project();
    page->Reset();
    project.wells.push_back(WellWithLogs("First", {SmallLog("A"), SmallLog("B")}));
    project.wells.push_back(WellWithLogs("Second", {SmallLog("C")}));
    Show(0, 0);
    const int wellId = page->GetWellId();

    c.remove(project);
    // Each case leaves a different object at the old position, and the page must not pick it up.
    page->RefreshLists(&project);
    // Nothing names the object now at the old position.
    EXPECT_EQ(page->GetLogId(), -1);
    EXPECT_EQ(logChoice->GetSelection(), wxNOT_FOUND);
    page->StoreState(project);
    EXPECT_EQ(project.logEditorLas, -1);
    ExpectEmptyTable();
    EXPECT_EQ(number->GetValue(), "0");
    // The well id survives only when the well itself is still in the project.
    EXPECT_EQ(page->GetWellId(), c.wellStays ? wellId : -1);
    EXPECT_EQ(project.logEditorWell, c.wellStays ? 0 : -1);
    EXPECT_EQ(wellChoice->GetSelection(), c.wellStays ? 0 : wxNOT_FOUND);
  }
}

// Well 1 has two logs, so switching to it leaves a log list to choose from but no log chosen.
TEST_F(LogEditorTest, ChoosingAnotherWellEmptiesTheTableAndRepeatsDoNothing) {
  project.wells.push_back(WellWithLogs("First", {SmallLog("A")}));
  project.wells.push_back(WellWithLogs("Second", {SmallLog("B"), SmallLog("C")}));
  Show(0, 0);

  // The same log or well again keeps the table as it is, even when the
  // project's log has changed meanwhile.
  project.wells[0].logs[0].curves.pop_back();
  // Picking the positions that are already shown is ignored, so the curve dropped from the
  // project's log does not reach the table.
  Choose(logChoice, 0);
  Choose(wellChoice, 0);
  EXPECT_EQ(dataGrid->GetNumberCols(), 3);

  // A different well clears the shown log and the table even though that well has logs.
  Choose(wellChoice, 1);
  ExpectEmptyTable();
  EXPECT_EQ(page->GetWellId(), project.wells[1].id);
  EXPECT_EQ(page->GetLogId(), -1);
  // The log choice is refilled with the new well's two logs, and nothing in it is selected.
  EXPECT_EQ(logChoice->GetCount(), 2u);
  EXPECT_EQ(logChoice->GetSelection(), wxNOT_FOUND);
  page->StoreState(project);
  EXPECT_EQ(project.logEditorWell, 1);
  EXPECT_EQ(project.logEditorLas, -1);
}

// A well of 10,000 logs: the log list holds them all, and the last one
// picked is shown.
TEST_F(LogEditorTest, LogListHoldsTenThousandLogsOfAWell) {
  // The names are numbered from 1, so the last of the 10,000 is "Run 10000".
  const wxArrayString names = testsupport::NumberedNames("Run ", 10000);
  Well well("Big");
  for (const wxString& name : names) well.logs.push_back(testsupport::NamedLog(name));
  // Only the last log carries curves, so the tree check below proves that the 10,000th entry was
  // resolved and shown.
  well.logs.back() = SmallLog(names.back());
  project.wells.push_back(std::move(well));
  Show(0, 9999);
  // Checks every entry of the log choice against the names.
  testsupport::ExpectLongList(page, "ID_CHOICE1", names);
  EXPECT_EQ(logChoice->GetSelection(), 9999);
  EXPECT_EQ(page->GetLogId(), project.wells[0].logs[9999].id);
  EXPECT_EQ(TreeTexts().front(), "Run 10000");
}

TEST_F(LogEditorTest, SetSelectionShowsByPositionAndIgnoresPositionsOutOfRange) {
  project.wells.push_back(WellWithLogs("First", {SmallLog("A")}));
  project.wells.push_back(WellWithLogs("Second", {SmallLog("B"), SmallLog("C")}));
  // Only a refresh, with no user choice, before the selection is set by the program.
  page->RefreshLists(&project);

  // Sets both choices and shows the log at well 1, log 1, which is "C".
  page->SetSelection(1, 1);
  EXPECT_EQ(page->GetLogId(), project.wells[1].logs[1].id);
  EXPECT_EQ(TreeTexts().front(), "C");
  EXPECT_EQ(wellChoice->GetSelection(), 1);
  EXPECT_EQ(logChoice->GetSelection(), 1);
  page->StoreState(project);
  EXPECT_EQ(project.logEditorWell, 1);
  EXPECT_EQ(project.logEditorLas, 1);

  // Both out of range: nothing changes.
  page->SetSelection(5, 7);
  // Neither position exists, so the earlier log and its three columns remain.
  EXPECT_EQ(page->GetLogId(), project.wells[1].logs[1].id);
  EXPECT_EQ(dataGrid->GetNumberCols(), 3);

  // Another well without a valid log shows no log rather than one of the
  // well chosen before.
  page->SetSelection(0, 3);
  // Well 0 is in range but log 3 is not: the well is taken and the log is cleared.
  EXPECT_EQ(page->GetWellId(), project.wells[0].id);
  EXPECT_EQ(page->GetLogId(), -1);
  page->StoreState(project);
  EXPECT_EQ(project.logEditorWell, 0);
  EXPECT_EQ(project.logEditorLas, -1);
  ExpectEmptyTable();
}

TEST_F(LogEditorTest, ResetThenRefreshOfAFreshProjectLeavesAnEmptyPage) {
  project.wells.push_back(WellWithLogs("First", {SmallLog("A")}));
  Show(0, 0);

  // Closing a project: reset, a new project, a refresh.
  page->Reset();
  // Reset clears the ids and the table at once.
  EXPECT_EQ(page->GetWellId(), -1);
  EXPECT_EQ(page->GetLogId(), -1);
  ExpectEmptyTable();
  EXPECT_EQ(wellChoice->GetCount(), 1u) << "the choices wait for the refresh";

  // Only the refresh with the new, empty project empties the choices.
  project = Project();
  page->RefreshLists(&project);
  EXPECT_EQ(wellChoice->GetCount(), 0u);
  EXPECT_EQ(logChoice->GetCount(), 0u);
  ExpectEmptyTable();
  // The count box reads 0 once nothing is shown.
  EXPECT_EQ(number->GetValue(), "0");
}

TEST_F(LogEditorTest, ReopenedProjectShowsTheSavedSelection) {
  project.wells.push_back(WellWithLogs("First", {SmallLog("A")}));
  project.wells.push_back(WellWithLogs("Second", {SmallLog("B"), SmallLog("C")}));
  // Saves with the second log of the second well stored as positions 1, 1.
  Show(1, 1);
  page->StoreState(project);
  NullProgressSink progress;
  wxString error;
  ASSERT_TRUE(SaveProjectArchive(project, "field.pro++", progress, &error)) << error;

  // Opening: reset, read every object with new ids, refresh, then restore.
  page->Reset();
  // The reopened project is filled from the archive the way opening a project does.
  Project reopened;
  ProjectContents contents;
  ASSERT_TRUE(ReadProjectArchive("field.pro++", reopened, contents, progress));
  // Each well read from the archive gets its logs attached before it is added.
  for (ProjectContents::WellEntry& entry : contents.wells) {
    entry.well.logs = entry.logs;
    reopened.wells.push_back(entry.well);
  }
  page->RefreshLists(&reopened);
  // Nothing is shown yet, because no reopened object carries the ids the page held before Reset.
  ExpectEmptyTable();
  ASSERT_FALSE(contents.settingsPath.empty());
  IniReader reader(contents.settingsPath);
  reader.Load();
  reopened.ReadSettings(reader);
  // Restores by the positions read back from the settings file, which selects and shows the same
  // log again.
  page->SetSelection(reopened.logEditorWell, reopened.logEditorLas);

  ASSERT_EQ(reopened.wells.size(), 2u);
  EXPECT_EQ(page->GetWellId(), reopened.wells[1].id);
  EXPECT_EQ(page->GetLogId(), reopened.wells[1].logs[1].id);
  EXPECT_EQ(wellChoice->GetSelection(), 1);
  EXPECT_EQ(logChoice->GetSelection(), 1);
  EXPECT_EQ(dataGrid->GetNumberRows(), 3);
  EXPECT_EQ(dataGrid->GetCellValue(0, 1), "50.25");
  EXPECT_EQ(statistics->GetCellValue(2, 0), "");
  // The count box again shows the first curve's three samples.
  EXPECT_EQ(number->GetValue(), "3");
}

// A fresh page restored from what the page stores shows the same well and
// log and stores the same again. Saved positions that name nothing here are
// stored back unchanged, until a shown well leaves the project.
TEST_F(LogEditorTest, StoredStateRestoresAFreshPage) {
  // One scenario of how the original page reached its state, and the positions it must store.
  struct Case {
    const char* what;
    int restoredWell, restoredLog;  // a restore before the user acts, -2 none
    std::function<void()> act;
    int storedWell, storedLog;
  };
  // Positions 5, 0 name nothing here yet are stored back as they are, while a restored well that
  // is erased and refreshed clears both positions to -1.
  const Case cases[] = {
      {"a log shown", -2, -2, [this] { Show(1, 1); }, 1, 1},
      {"a well without a log", -2, -2, [this] { Choose(wellChoice, 1); }, 1, -1},
      {"nothing chosen", -2, -2, [] {}, -1, -1},
      {"saved positions beyond the lists", 5, 0, [] {}, 5, 0},
      {"a restored well that left the project", 0, 0,
       [this] {
         project.wells.erase(project.wells.begin());
         page->RefreshLists(&project);
       },
       -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    project = Project();
    project.wells.push_back(WellWithLogs("First", {SmallLog("A")}));
    project.wells.push_back(WellWithLogs("Second", {SmallLog("B"), SmallLog("C")}));
    // The page is reset before the refresh so that no ids from the previous case remain.
    page->Reset();
    page->RefreshLists(&project);
    // A restoredWell of -2 means the case skips RestoreState and only acts.
    if (c.restoredWell != -2) {
      // The restored positions go through a copy, so the fixture's project keeps its own stored
      // fields.
      Project restored = project;
      restored.logEditorWell = c.restoredWell;
      restored.logEditorLas = c.restoredLog;
      page->RestoreState(restored);
    }
    c.act();
    // Stores the page into the project, restores a new page from that, and has that page store
    // again; trip.saved and trip.again hold the two stored results.
    const auto trip = testsupport::StoreAndRestoreFresh(*page, project, frame);
    pnlLogEditor* fresh = trip.fresh;
    // Both stores must agree, so a round trip changes nothing.
    for (const Project* stored : {&trip.saved, &trip.again}) {
      EXPECT_EQ(stored->logEditorWell, c.storedWell);
      EXPECT_EQ(stored->logEditorLas, c.storedLog);
    }
    EXPECT_EQ(fresh->GetWellId(), page->GetWellId());
    EXPECT_EQ(fresh->GetLogId(), page->GetLogId());
    // Looks the choice up by name under the fresh page, since the fixture's pointers belong to the
    // original page.
    auto choice = [](wxWindow* parent, const char* name) {
      return dynamic_cast<wxItemContainer*>(wxWindow::FindWindowByName(name, parent))
          ->GetSelection();
    };
    EXPECT_EQ(choice(fresh, "ID_CHOICE3"), wellChoice->GetSelection());
    EXPECT_EQ(choice(fresh, "ID_CHOICE1"), logChoice->GetSelection());
    EXPECT_EQ(static_cast<wxGrid*>(wxWindow::FindWindowByName("ID_GRID1", fresh))->GetNumberRows(),
              dataGrid->GetNumberRows());
    // The fresh page is not part of the fixture, so each case destroys it.
    fresh->Destroy();
  }
}

// Chosen from the lists, a log of thousands of curves is reported to the
// progress dialog a few dozen times, not once per curve: each report redraws
// the dialog, and one per curve took seconds. The dialog still ends full.
TEST_F(LogEditorTest, AWideLogIsReportedAFewTimesNotOncePerCurve) {
  testsupport::LogColumns curves;
  // There are 3000 curves of two samples each, wide enough that one report per curve would far
  // exceed the bound below.
  for (int i = 0; i < 3000; ++i) curves.push_back({wxString::Format("C%d", i), {1, 2}});
  project.wells.push_back(WellWithLogs("North", {MakeLog("WIDE", curves)}));
  // Records the progress dialogs that are opened while it exists, including the one Show causes.
  testsupport::FakeUserServices user;
  Show(0, 0);
  ASSERT_EQ(dataGrid->GetNumberCols(), 3000);
  // One choice opens exactly one progress dialog.
  ASSERT_EQ(user.progress.size(), 1u);
  const auto& shown = user.progress[0];
  // At most 60 reports for 3000 curves, and the last one must reach 100.
  EXPECT_LE(shown.percents.size(), 60u);
  ASSERT_FALSE(shown.percents.empty());
  EXPECT_EQ(shown.percents.back(), 100);
}
