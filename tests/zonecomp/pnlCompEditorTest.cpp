/*
 * Tests the completion editor page and its tool dialog. The fixture hosts a pnlCompEditor in a
 * frame, gives it the sample project and clears the program log. Tests drive the page as a user
 * would: they pick entries in the well and package choices, click its buttons, and answer each
 * modal box or tool dialog in turn through wxTEST_DIALOG. They then check the grid, the items in
 * the project, the well and package positions StoreState writes, and the IsInUse answers and log
 * lines. The sample project has wells A and B. A holds packages P1 with two items and P2 with one,
 * B holds Q1, and the tools are Casing, Tubing, Packer and Perforation.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <functional>

#include "CompletionTestSupport.h"
#include "ExpectMessage.h"
#include "ImportDialogSupport.h"
#include "PageHost.h"
#include "PageStateSupport.h"
#include "function.h"
#include "pnlCompEditor.h"

using namespace testsupport;
using namespace comptest;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Converts to UTF-8 std::string so gtest can compare and print whole vectors.
std::vector<std::string> Strings(const wxArrayString& texts) {
  std::vector<std::string> strings;
  for (const wxString& text : texts) strings.push_back(Utf8(text));
  return strings;
}

// A message box with exactly this text, answered.
ExpectBox Message(const wxString& text, int answer = wxID_OK) {
  // Every box the page shows in these tests carries the information icon. The answer defaults to
  // OK.
  return ExpectBox(text).With(wxICON_INFORMATION).Answer(answer);
}

class CompEditorTest : public PageHostTest<pnlCompEditor> {
 protected:
  // The page is handed a pointer to the fixture's project. Items added through the page therefore
  // land in `project`, and test edits to `project` show after the next RefreshLists. The log is
  // cleared so that only messages from the test body are counted.
  void SetUp() override {
    HostPage("completion", wxSize(1000, 600));
    project = SampleProject();
    page->RefreshLists(&project);
    ClearProgramLog();
  }

  wxItemContainer* Wells() { return Control<wxItemContainer>(page, "ID_CHOICE1"); }
  wxItemContainer* Packages() { return Control<wxItemContainer>(page, "ID_CHOICE2"); }
  wxGrid* Grid() { return Control<wxGrid>(page, "ID_GRID1"); }

  // Picks must reach the page's choice handlers, since a well pick has to fill the package list.
  void Pick(const char* name, int entry) {
    testsupport::ChooseEntry(Control<wxItemContainer>(page, name), entry);
  }
  void Show(int well, int package) {
    Pick("ID_CHOICE1", well);
    Pick("ID_CHOICE2", package);
  }
  // A click on a row of the table.
  void ClickRow(int row) {
    // The page learns the clicked row from this select-cell event on column 0, which is sent
    // straight to the grid's handler.
    wxGridEvent event(Grid()->GetId(), wxEVT_GRID_SELECT_CELL, Grid(), row, 0);
    Grid()->GetEventHandler()->ProcessEvent(event);
  }
  Rows Table() { return GridCells(Grid()); }
  // Returns a reference into the project so tests can change items between refreshes. It is only
  // good while the wells and packages vectors are not reallocated.
  std::vector<CompItem>& ItemsOf(int well, int package) {
    return project.wells[well].packages[package].items;
  }

  Project project;
};

}  // namespace

// The table is read-only and selects whole rows. The well list is filled but has no selection, and
// the package list stays empty until a well is chosen.
TEST_F(CompEditorTest, BuildsItsControlsAndAnEmptyTable) {
  EXPECT_EQ(LabelOf(page, "ID_STATICTEXT1"), "Well Name");
  EXPECT_EQ(LabelOf(page, "ID_STATICTEXT2"), "    Completion Package");
  EXPECT_EQ(Control<wxButton>(page, "ID_BUTTON1")->GetLabel(), "Add Tool");
  EXPECT_EQ(Control<wxButton>(page, "ID_BUTTON3")->GetLabel(), "Edit Tool");
  EXPECT_EQ(Control<wxButton>(page, "ID_BUTTON2")->GetLabel(), "Delete Tool");
  EXPECT_TRUE(Control<wxButton>(page, "ID_BUTTON1")->GetBitmap().IsOk());
  EXPECT_EQ(ColumnLabels(Grid()), (std::vector<std::string>{"Name", "Type", "Top", "Bottom"}));
  EXPECT_EQ(Grid()->GetNumberRows(), 0);
  EXPECT_FALSE(Grid()->IsEditable());
  EXPECT_EQ(Grid()->GetSelectionMode(), wxGrid::wxGridSelectRows);
  EXPECT_EQ(Strings(Wells()->GetStrings()), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Wells()->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(Packages()->GetCount(), 0u);
}

// Add is refused both with nothing chosen and with only a well chosen.
TEST_F(CompEditorTest, AddingNeedsAWellAndAPackage) {
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"), Message("Please select well and package first!"));
  Pick("ID_CHOICE1", 0);
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"), Message("Please select well and package first!"));
  // A refresh keeps the well and still shows no package.
  page->RefreshLists(&project);
  EXPECT_EQ(Wells()->GetSelection(), 0);
  EXPECT_EQ(Packages()->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(Grid()->GetNumberRows(), 0);
}

// P1's two items are shown in stored order, with depths printed without trailing zeros, e.g.
// "1240".
TEST_F(CompEditorTest, ChoosingShowsThePackageAndStoresThePositionsThatAreShown) {
  Show(0, 0);
  EXPECT_EQ(Strings(Packages()->GetStrings()), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(Table(), (Rows{{"Surface casing", "Casing", "0", "1500"},
                           {"Packer 1", "Packer", "1234.5", "1240"}}));
  page->StoreState(project);
  EXPECT_EQ(project.compEditorWell, 0);
  EXPECT_EQ(project.compEditorPackage, 0);

  Pick("ID_CHOICE2", 1);
  EXPECT_EQ(Table(), (Rows{{"Perfs", "Perforation", "1300", "1310.25"}}));
  page->StoreState(project);
  EXPECT_EQ(project.compEditorPackage, 1);

  // Another well: its packages, none chosen, and no package position stored
  // that would pair it with the old well's package on reopening.
  Pick("ID_CHOICE1", 1);
  EXPECT_EQ(Strings(Packages()->GetStrings()), (std::vector<std::string>{"Q1"}));
  EXPECT_EQ(Packages()->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(Grid()->GetNumberRows(), 0);
  page->StoreState(project);
  EXPECT_EQ(project.compEditorWell, 1);
  // -1 marks that no package is chosen in the newly picked well.
  EXPECT_EQ(project.compEditorPackage, -1);
}

// P2's id is taken before P1 is erased, which moves P2 to position 0. The well inserted in front
// moves A to position 1, so only the id can find the shown package again.
TEST_F(CompEditorTest, ARefreshFindsTheShownPackageByIdAtItsNewPosition) {
  Show(0, 1);
  const int id = project.wells[0].packages[1].GetID();
  project.wells[0].packages.erase(project.wells[0].packages.begin());
  // A well added in front moves the shown well too.
  project.wells.insert(project.wells.begin(), Well("New"));
  page->RefreshLists(&project);
  EXPECT_EQ(Wells()->GetSelection(), 1);
  EXPECT_EQ(Strings(Packages()->GetStrings()), (std::vector<std::string>{"P2"}));
  EXPECT_EQ(Packages()->GetSelection(), 0);
  EXPECT_EQ(Table(), (Rows{{"Perfs", "Perforation", "1300", "1310.25"}}));
  page->StoreState(project);
  EXPECT_EQ(project.compEditorWell, 1);
  EXPECT_EQ(project.compEditorPackage, 0);
  EXPECT_TRUE(page->IsInUse(id));

  // Adding goes to that package, not to whatever sits at the old position.
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"), AnswerTool(ToolAnswer{"X", 1}));
  ASSERT_EQ(ItemsOf(1, 0).size(), 2u);
  EXPECT_EQ(ItemsOf(1, 0).back().GetName(), "X");
}

// A user deep in a long package keeps the place: a refresh that changes
// nothing the table shows leaves the row, the selection and the scroll; one
// that changes the table keeps the chosen item wherever it moved, and the
// scroll.
TEST_F(CompEditorTest, ARefreshKeepsTheUsersRowSelectionAndScroll) {
  // The 6000 items follow P1's two sample items, making 6002 rows. Row 5000 therefore holds "Item
  // 4998".
  std::vector<CompItem>& items = ItemsOf(0, 0);
  for (int i = 0; i < 6000; ++i)
    items.push_back(MakeItem(wxString::Format("Item %d", i), project.tools[i % 4], i, i + 1));
  Show(0, 0);
  // Scrolled down, row 5000 clicked.
  Grid()->MakeCellVisible(5000, 0);
  Grid()->SetGridCursor(5000, 0);
  Grid()->SelectRow(5000);
  const int firstShown = Grid()->GetFirstFullyVisibleRow();
  ASSERT_GT(firstShown, 4900);

  // The row shown chosen, the same scroll, and Edit opening that row's item;
  // row -1: nothing chosen, and Edit does nothing.
  const auto expectChosen = [&](const char* step, int row, const wxString& item) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Grid()->GetFirstFullyVisibleRow(), firstShown);
    const wxArrayInt selected = Grid()->GetSelectedRows();
    if (row < 0) {
      EXPECT_TRUE(selected.empty());
      ClickButton(page, "ID_BUTTON3");
      return;
    }
    EXPECT_EQ(Grid()->GetGridCursorRow(), row);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], row);
    ToolShown shown;
    wxTEST_DIALOG(ClickButton(page, "ID_BUTTON3"),
                  AnswerTool(ToolAnswer{"", -1, "0", "0", wxID_CANCEL}, &shown));
    EXPECT_EQ(shown.name, item);
  };

  project.wells.push_back(Well("C"));
  page->RefreshLists(&project);
  expectChosen("a well added elsewhere", 5000, "Item 4998");

  // Its tool renamed in the tool database: the row shows the new name.
  items[5000].tool.name = "Casing 9 5/8";
  page->RefreshLists(&project);
  EXPECT_EQ(Grid()->GetCellValue(5000, 1), "Casing 9 5/8");
  expectChosen("its tool renamed", 5000, "Item 4998");

  // Removing the first item leaves 6001 rows and moves "Item 4998" up to row 4999.
  items.erase(items.begin());
  page->RefreshLists(&project);
  EXPECT_EQ(Grid()->GetNumberRows(), 6001);
  expectChosen("an item above it removed", 4999, "Item 4998");

  // Index 4999 is the chosen item itself, so nothing stays chosen, yet the scroll still must not
  // move.
  items.erase(items.begin() + 4999);
  page->RefreshLists(&project);
  expectChosen("the chosen item removed", -1, "");

  // Cut to three rows: the cursor stays on a row that exists.
  items.resize(3);
  page->RefreshLists(&project);
  EXPECT_EQ(Grid()->GetNumberRows(), 3);
  EXPECT_GE(Grid()->GetGridCursorRow(), 0);
  EXPECT_LT(Grid()->GetGridCursorRow(), 3);
  EXPECT_EQ(Grid()->GetFirstFullyVisibleRow(), 0);
}

// A refresh that changes nothing the table shows does not refill it: the
// rows the user selected beside the chosen one, and a scroll away from it,
// stay as the user left them.
TEST_F(CompEditorTest, ARefreshThatChangesNothingLeavesTheUsersSelectionAndScroll) {
  // 600 items follow the two sample ones. Rows 10 to 12 are selected and the view is then scrolled
  // to row 400, far from the cursor.
  std::vector<CompItem>& items = ItemsOf(0, 0);
  for (int i = 0; i < 600; ++i)
    items.push_back(MakeItem(wxString::Format("Item %d", i), project.tools[i % 4], i, i + 1));
  Show(0, 0);
  // Row 10 chosen, rows 11 and 12 selected with it, then scrolled away.
  Grid()->SetGridCursor(10, 0);
  Grid()->SelectRow(10);
  Grid()->SelectRow(11, true);
  Grid()->SelectRow(12, true);
  Grid()->MakeCellVisible(400, 0);
  const int firstShown = Grid()->GetFirstFullyVisibleRow();
  ASSERT_GT(firstShown, 300);

  // A new well changes the well list but nothing in the table, so the selection, cursor and scroll
  // must all stay.
  project.wells.push_back(Well("C"));
  page->RefreshLists(&project);
  const wxArrayInt selected = Grid()->GetSelectedRows();
  EXPECT_EQ(std::vector<int>(selected.begin(), selected.end()), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(Grid()->GetGridCursorRow(), 10);
  EXPECT_EQ(Grid()->GetFirstFullyVisibleRow(), firstShown);
}

// P2 is removed straight from the project, bypassing the page. The page must drop it: no package
// shown, -1 stored, and Add refused.
TEST_F(CompEditorTest, AShownPackageRemovedWithoutTheCheckIsForgotten) {
  Show(0, 1);
  project.wells[0].packages.pop_back();
  page->RefreshLists(&project);
  EXPECT_EQ(Wells()->GetSelection(), 0);
  EXPECT_EQ(Packages()->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(Grid()->GetNumberRows(), 0);
  page->StoreState(project);
  EXPECT_EQ(project.compEditorPackage, -1);
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"), Message("Please select well and package first!"));
}

TEST_F(CompEditorTest, SetSelectionShowsWhatLiesInsideTheListsAndStoresWhatIsShown) {
  const struct {
    int well, package;
    int shownWell, shownPackage;
    size_t rows;
  } cases[] = {
      {0, 1, 0, 1, 1},   {0, 0, 0, 0, 2},   {1, 0, 1, 0, 0},    {0, 2, 0, -1, 0},
      {0, -1, 0, -1, 0}, {2, 0, -1, -1, 0}, {-1, 0, -1, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.well << "," << c.package);
    // Reset and refresh each case so the previous choice cannot carry over.
    page->Reset();
    page->RefreshLists(&project);
    page->SetSelection(c.well, c.package);
    EXPECT_EQ(Wells()->GetSelection(), c.shownWell);
    EXPECT_EQ(Packages()->GetSelection(), c.shownPackage);
    EXPECT_EQ(Grid()->GetNumberRows(), static_cast<int>(c.rows));
    page->StoreState(project);
    EXPECT_EQ(project.compEditorWell, c.shownWell);
    EXPECT_EQ(project.compEditorPackage, c.shownPackage);
  }
}

// A fresh page restored from what the page stores shows the same well,
// package and items, and stores the same again.
TEST_F(CompEditorTest, StoredStateRestoresAFreshPage) {
  struct Case {
    const char* what;
    std::function<void()> leave;
    int storedWell, storedPackage;
  };
  // Each `leave` puts the page in one state. The stored positions are checked in both the first
  // and the second store.
  const Case cases[] = {
      {"a package shown", [this] { Show(0, 1); }, 0, 1},
      {"a well without a package", [this] { Pick("ID_CHOICE1", 1); }, 1, -1},
      {"nothing chosen", [] {}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page->Reset();
    page->RefreshLists(&project);
    c.leave();
    const auto trip = testsupport::StoreAndRestoreFresh(*page, project, frame);
    pnlCompEditor* fresh = trip.fresh;
    for (const Project* stored : {&trip.saved, &trip.again}) {
      EXPECT_EQ(stored->compEditorWell, c.storedWell);
      EXPECT_EQ(stored->compEditorPackage, c.storedPackage);
    }
    EXPECT_EQ(Control<wxItemContainer>(fresh, "ID_CHOICE1")->GetSelection(),
              Wells()->GetSelection());
    EXPECT_EQ(Control<wxItemContainer>(fresh, "ID_CHOICE2")->GetSelection(),
              Packages()->GetSelection());
    EXPECT_EQ(GridCells(Control<wxGrid>(fresh, "ID_GRID1")), Table());
    // Each fresh page is destroyed within its own case.
    fresh->Destroy();
  }
}

// Reset clears the table and the in-use answer but leaves the positions already stored in the
// project. After a refresh no well is chosen.
TEST_F(CompEditorTest, ResetForgetsTheChoiceAndLeavesTheProjectAlone) {
  Show(0, 0);
  page->StoreState(project);
  const int wellId = project.wells[0].GetID();
  page->Reset();
  EXPECT_EQ(Grid()->GetNumberRows(), 0);
  EXPECT_FALSE(page->IsInUse(wellId));
  EXPECT_EQ(project.compEditorWell, 0);
  EXPECT_EQ(project.compEditorPackage, 0);
  page->RefreshLists(&project);
  EXPECT_EQ(Wells()->GetSelection(), wxNOT_FOUND);
}

// Of these six calls, only the two true answers write to the log, one line each.
TEST_F(CompEditorTest, InUseNamesTheShownWellAndPackageInTheProgramLog) {
  const int wellA = project.wells[0].GetID();
  const int p1 = project.wells[0].packages[0].GetID();
  const int p2 = project.wells[0].packages[1].GetID();
  EXPECT_FALSE(page->IsInUse(wellA));
  Show(0, 1);
  EXPECT_TRUE(page->IsInUse(wellA));
  EXPECT_TRUE(page->IsInUse(p2));
  EXPECT_FALSE(page->IsInUse(p1));
  EXPECT_FALSE(page->IsInUse(project.wells[1].GetID()));
  EXPECT_FALSE(page->IsInUse(-1));
  EXPECT_EQ(
      ProgramLogMessages(),
      (std::vector<std::string>{"Well A is used in completion editor",
                                "Completion package P2 in well A is used in completion editor"}));
  // Another well chosen: the old package is free again.
  Pick("ID_CHOICE1", 1);
  // The log is cleared so the check below sees only what the p2 query writes.
  ClearProgramLog();
  EXPECT_FALSE(page->IsInUse(p2));
  EXPECT_TRUE(ProgramLogMessages().empty());
}

// The first dialog opens on the defaults "Toolname" and top "0", with no type, and its type list
// holds the project's tools in order. OK without a type shows the message and reopens the dialog
// with the typed entries. The final Cancel leaves the package at two items.
TEST_F(CompEditorTest, AddAsksAgainForAMissingToolTypeAndAppendsTheItem) {
  Show(0, 0);
  ToolShown first, again;
  // OK without a type; the dialog comes back with the typed entries; Cancel.
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"),
                AnswerTool(ToolAnswer{"Tubing 1", -1, "10", "20"}, &first),
                Message("Please select tool type!"),
                AnswerTool(ToolAnswer{"Tubing 1", -1, "10", "20", wxID_CANCEL}, &again));
  EXPECT_EQ(first.name, "Toolname");
  EXPECT_EQ(first.top, "0");
  EXPECT_EQ(first.typeIndex, wxNOT_FOUND);
  EXPECT_EQ(Strings(first.types),
            (std::vector<std::string>{"Casing", "Tubing", "Packer", "Perforation"}));
  EXPECT_EQ(again.name, "Tubing 1");
  EXPECT_EQ(again.bottom, "20");
  EXPECT_EQ(ItemsOf(0, 0).size(), 2u);

  // The blanks around " 10.5" and "20 " are accepted. The item stores 10.5 and 20 and links to the
  // tool by id.
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"),
                AnswerTool(ToolAnswer{"Tubing 1", 1, " 10.5", "20 "}));
  ASSERT_EQ(ItemsOf(0, 0).size(), 3u);
  const CompItem& added = ItemsOf(0, 0).back();
  EXPECT_EQ(added.toolId, project.tools[1].id);
  EXPECT_EQ(added.GetTool().GetName(), "Tubing");
  EXPECT_EQ(added.top, 10.5);
  EXPECT_EQ(added.bottom, 20);
  EXPECT_EQ(Table().back(), (std::vector<std::string>{"Tubing 1", "Tubing", "10.5", "20"}));
  // The table was refilled: no item is chosen, so Edit and Delete do nothing
  // (an unexpected dialog would fail the test).
  ClickButton(page, "ID_BUTTON3");
  ClickButton(page, "ID_BUTTON2");
}

// Row 1 is "Packer 1" with type index 2. The answer switches it to type 0, Casing, while its id
// stays the same.
TEST_F(CompEditorTest, EditChangesTheClickedItemInPlace) {
  Show(0, 0);
  const int id = ItemsOf(0, 0)[1].id;
  ClickRow(1);
  ToolShown shown;
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON3"),
                AnswerTool(ToolAnswer{"Packer 2", 0, "1200", "1201"}, &shown));
  EXPECT_EQ(shown.name, "Packer 1");
  EXPECT_EQ(shown.typeIndex, 2);
  EXPECT_EQ(shown.top, "1234.5");
  EXPECT_EQ(shown.bottom, "1240");
  const CompItem& item = ItemsOf(0, 0)[1];
  EXPECT_EQ(item.id, id);
  EXPECT_EQ(item.GetName(), "Packer 2");
  EXPECT_EQ(item.toolId, project.tools[0].id);
  EXPECT_EQ(item.top, 1200);
  EXPECT_EQ(Table()[1], (std::vector<std::string>{"Packer 2", "Casing", "1200", "1201"}));

  // A tool record gone from the database: no type is shown and OK without
  // one is refused.
  project.tools.erase(project.tools.begin());
  ClickRow(1);
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON3"),
                AnswerTool(ToolAnswer{"Packer 2", -1, "1200", "1201"}, &shown),
                Message("Please select tool type!"),
                AnswerTool(ToolAnswer{"Packer 2", -1, "1200", "1201", wxID_CANCEL}));
  EXPECT_EQ(shown.typeIndex, wxNOT_FOUND);
  EXPECT_EQ(ItemsOf(0, 0)[1].GetTool().GetName(), "Casing");
}

// The double click lands on column 1 of row 0, the row chosen just before, and edits that row.
TEST_F(CompEditorTest, DoubleClickEditsTheRowClickedBefore) {
  Show(0, 0);
  ClickRow(0);
  wxGridEvent dclick(Grid()->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, Grid(), 0, 1);
  wxTEST_DIALOG(Grid()->GetEventHandler()->ProcessEvent(dclick),
                AnswerTool(ToolAnswer{"Conductor", 0, "0", "30"}));
  EXPECT_EQ(ItemsOf(0, 0)[0].GetName(), "Conductor");
}

// Both items share a name, so deleting must go by the clicked row. Cancel keeps both; OK removes
// only the second.
TEST_F(CompEditorTest, DeleteRemovesExactlyTheClickedItemAfterOk) {
  ItemsOf(0, 0)[0].SetName("Same");
  ItemsOf(0, 0)[1].SetName("Same");
  const int second = ItemsOf(0, 0)[1].id;
  Show(0, 0);
  ClickRow(1);
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON2"),
                Message("Are you sure to delete tool: Same?", wxID_CANCEL));
  EXPECT_EQ(ItemsOf(0, 0).size(), 2u);
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON2"), Message("Are you sure to delete tool: Same?"));
  ASSERT_EQ(ItemsOf(0, 0).size(), 1u);
  EXPECT_NE(ItemsOf(0, 0)[0].id, second);
  EXPECT_EQ(Table(), (Rows{{"Same", "Casing", "0", "1500"}}));
}

// Text that is not a single number is refused: a decimal comma, a thousands separator, "nan" or
// two numbers. A number followed by a unit, as in "20 m", is accepted. Top equal to bottom is
// accepted, but a top deeper than its bottom is refused, including -5 over -6. " 1e3 " reads as
// 1000. `count` grows only for accepted cases, so a refused case must add no item.
TEST_F(CompEditorTest, TheItemDialogRefusesDepthsThatAreNoNumbersOrAnUpsideDownItem) {
  Show(0, 0);
  const wxString top = "Top Depth", bottom = "Bottom Depth";
  const struct {
    const char* top;
    const char* bottom;
    wxString message;  // empty: accepted
  } cases[] = {
      {"abc", "10", NotANumberMessage(top, "abc")},
      {"", "10", NotANumberMessage(top, "")},
      {"12,5", "20", NotANumberMessage(top, "12,5")},
      {"10", "1,020", NotANumberMessage(bottom, "1,020")},
      {"10", "nan", NotANumberMessage(bottom, "nan")},
      {"10", "20 30", NotANumberMessage(bottom, "20 30")},
      {"10", "20 m", ""},
      {"30", "20", "Top Depth must not be deeper than Bottom Depth."},
      {"-5", "-6", "Top Depth must not be deeper than Bottom Depth."},
      {"20", "20", ""},
      {" 1e3 ", "1000.5", ""},
  };
  size_t count = ItemsOf(0, 0).size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top + std::string("|") + c.bottom);
    if (!c.message.empty()) {
      wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"),
                    AnswerTool(ToolAnswer{"T", 0, c.top, c.bottom}), Message(c.message));
    } else {
      wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"),
                    AnswerTool(ToolAnswer{"T", 0, c.top, c.bottom}));
      ++count;
    }
    EXPECT_EQ(ItemsOf(0, 0).size(), count);
  }
  EXPECT_EQ(ItemsOf(0, 0).back().top, 1000);
}

// The type index stays -1 until an item is set; tools[3] then gives index 3. Depths print as "0.1"
// and "1234.5". A trailing unit after a number is read, but "12,5" reads as 0, not 12.
TEST(dlgTool, ShowsItsFieldsAndReadsDepthsThatAreOneNumber) {
  Project project = SampleProject();
  dlgTool dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Completion Tool");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT1"), "Tool Name                      ");
  EXPECT_EQ(dialog.GetToolName(), "Toolname");
  EXPECT_EQ(dialog.GetToolTypeIndex(), -1);
  dialog.SetProject(&project);
  EXPECT_EQ(dialog.GetToolTypeIndex(), -1);
  dialog.SetItem(MakeItem("x", project.tools[3], 0.1, 1234.5));
  EXPECT_EQ(dialog.GetToolTypeIndex(), 3);
  EXPECT_EQ(Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL2")->GetValue(), "0.1");
  EXPECT_EQ(Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL3")->GetValue(), "1234.5");
  Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL2")->SetValue("  12.5 m");
  EXPECT_EQ(dialog.GetTop(), 12.5);
  Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL3")->SetValue("12,5");
  EXPECT_EQ(dialog.GetBottom(), 0) << "no number, never its leading digits";
}

// A tool database of 10,000 records: the type list holds them all and an item
// opens on its own record, the last.
TEST(dlgTool, TypeListHoldsTenThousandTools) {
  // Every one of the 10,000 names must be listed, and the last tool must open at index 9999.
  const wxArrayString names = NumberedNames("Tool ", 10000);
  Project project;
  for (const wxString& name : names) {
    Tool tool;
    tool.SetName(name);
    project.tools.push_back(tool);
  }
  dlgTool dialog(nullptr);
  dialog.SetProject(&project);
  ExpectLongList(&dialog, "ID_CHOICE1", names);
  EXPECT_EQ(dialog.GetToolTypeIndex(), -1);
  dialog.SetItem(MakeItem("x", project.tools.back(), 1, 2));
  EXPECT_EQ(dialog.GetToolTypeIndex(), 9999);
}

// A well of 10,000 packages: the page's package list holds them all and
// shows the last one picked.
TEST_F(CompEditorTest, PackageListHoldsTenThousandPackagesOfAWell) {
  // Keeping only the first sample package keeps its items; the 9,999 added packages are empty.
  // Package 0's table matches its item count, package 9999 shows nothing, and 9999 is stored.
  const wxArrayString names = NumberedNames("Package ", 10000);
  Well& well = project.wells[0];
  well.packages.resize(1);
  for (int i = 1; i < 10000; ++i) {
    well.packages.emplace_back();
    well.packages.back().SetName(names[i]);
  }
  well.packages[0].SetName(names[0]);
  page->RefreshLists(&project);
  Pick("ID_CHOICE1", 0);
  ExpectLongList(page, "ID_CHOICE2", names);
  Pick("ID_CHOICE2", 0);
  EXPECT_EQ(Table().size(), well.packages[0].items.size());
  Pick("ID_CHOICE2", 9999);
  EXPECT_TRUE(Table().empty());
  page->StoreState(project);
  EXPECT_EQ(project.compEditorPackage, 9999);
}

// A package of more items than its completion file may hold would come back
// without them: the ten thousand and first is refused before the dialog.
TEST_F(CompEditorTest, AddingPastTheItemLimitIsRefused) {
  Show(0, 0);
  std::vector<CompItem>& items = ItemsOf(0, 0);
  // Filled with copies of the first item to one below the limit. One add then reaches kMaxItems,
  // and the next is refused with only the message. The grid must still show every item.
  items.resize(CompPackage::kMaxItems - 1, items[0]);
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"), AnswerTool(ToolAnswer{"Last", 1}));
  ASSERT_EQ(items.size(), CompPackage::kMaxItems);
  EXPECT_EQ(items.back().GetName(), "Last");
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"),
                Message("A completion package holds at most 10000 items: delete one before "
                        "adding another."));
  EXPECT_EQ(items.size(), CompPackage::kMaxItems);
  EXPECT_EQ(Grid()->GetNumberRows(), static_cast<int>(CompPackage::kMaxItems));
}
