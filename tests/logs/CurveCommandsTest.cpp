// The Log Editor's popup commands on the shown log: rename and delete a curve,
// cut a partial log.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "CheckList.h"
#include "ControlSupport.h"
#include "ExpectMessage.h"
#include "LasDialogAnswers.h"
#include "LasImportExport.h"
#include "LogSupport.h"
#include "ModalSupport.h"
#include "ObjectName.h"
#include "PageHost.h"
#include "ProgressSink.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "ScreenInput.h"
#include "TestSupport.h"
#include "dlgLasColumnDelete.h"
#include "dlgLasColumnRename.h"
#include "dlgPartialLog.h"
#include "pnlLogEditor.h"

using testsupport::MakeLog;

namespace {

// What a column dialog showed, and what the user does in it.
struct ColumnAnswer {
  // An empty optional and a null pointer are both skipped by AnswerColumnDialog. The pointers let
  // a test read back what the dialog showed once wxTEST_DIALOG has returned, so they must point at
  // variables that outlive the dialog.
  std::optional<int> choose;  // a curve picked in the choice, as a user does
  std::optional<wxString> name;
  // The code the answered dialog returns to the command; wxID_CANCEL makes the command do nothing.
  int result = wxID_OK;
  int* shownColumn = nullptr;
  wxString* shownName = nullptr;
  wxArrayString* shownEntries = nullptr;
  // Read after choose and before name is typed, so it holds what the dialog filled in by itself
  // for the curve picked.
  wxString* nameAfterChoice = nullptr;
};

// The steps run in a fixed order. The selection, entries and name are read before anything is
// changed, so they show the dialog as it opened. Then the curve is picked, the name it brought is
// read, and the new name is typed. Without the curve choice the test fails and the dialog is
// cancelled. The name field may be absent, and then every step that uses it is skipped.
template <typename Dialog>
int AnswerColumnDialog(Dialog* dialog, const ColumnAnswer& answer) {
  auto* choice = dynamic_cast<wxControlWithItems*>(dialog->FindWindow("ID_CHOICE1"));
  auto* text = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL1"));
  if (!choice) {
    ADD_FAILURE() << "curve choice not found";
    return wxID_CANCEL;
  }
  EXPECT_EQ(dialog->GetTitle(), "Stravik++");
  if (answer.shownColumn) *answer.shownColumn = choice->GetSelection();
  if (answer.shownEntries) *answer.shownEntries = choice->GetStrings();
  if (answer.shownName && text) *answer.shownName = text->GetValue();
  if (answer.choose) lasio::ChooseEntry(dialog, "ID_CHOICE1", *answer.choose);
  if (answer.nameAfterChoice && text) *answer.nameAfterChoice = text->GetValue();
  if (answer.name && text) text->SetValue(*answer.name);
  return answer.result;
}

// The rename or delete dialog of a curve, answered as answer says.
template <typename Dialog>
testsupport::Answer<Dialog> AnswerColumn(ColumnAnswer answer) {
  // The answer is captured by value, so the caller's ColumnAnswer may go out of scope; the
  // pointers inside it may not.
  return testsupport::Answer<Dialog>::Returning(
      [answer](Dialog* dialog) { return AnswerColumnDialog(dialog, answer); });
}

}  // namespace

namespace {

// The same value that the LAS file written in the units test states as its NULL; GR's middle
// sample holds it.
const double kNull = -999.25;

// The page with its popup menu recorded instead of shown: a shown popup
// would wait for a click.
class RecordingLogEditor : public pnlLogEditor {
 public:
  using pnlLogEditor::pnlLogEditor;
  int popups = 0;
  wxMenu* lastMenu = nullptr;

 protected:
  // The menu is counted and kept instead of shown, and true tells the page the popup went up;
  // lastMenu is read right after the right click.
  bool DoPopupMenu(wxMenu* menu, int, int) override {
    ++popups;
    lastMenu = menu;
    return true;
  }
};

// One call of the page's add-log callback, with its arguments kept.
struct AddedLog {
  int wellId;
  LasLog log;
  wxString wellName;
};

class CurveCommandsTest : public testsupport::PageHostTest<RecordingLogEditor> {
 protected:
  // Builds two wells: South at index 0 with no logs, and North at index 1 with "Other" (only DEPT)
  // and "Main". In Main, GR's middle sample is kNull, and NPHI has two samples where the other
  // curves have three. SetSelection(1, 1) shows Main.
  void SetUp() override {
    HostPage("Log Editor");
    // The callback only records. The project is left as it is, so North keeps exactly two logs.
    page->SetAddLog([this](int wellId, LasLog log, wxString wellName) {
      added.push_back({wellId, log, wellName});
    });
    tree = Find<wxTreeCtrl>("ID_TREECTRL1");
    dataGrid = Find<wxGrid>("ID_GRID1");
    statistics = Find<wxGrid>("ID_GRID2");
    number = Find<wxTextCtrl>("ID_TEXTCTRL1");

    Well well("North");
    well.logs.push_back(MakeLog("Other", {{"DEPT", {1}}}));
    well.logs.push_back(MakeLog("Main", {{"DEPT", {100, 100.5, 101}},
                                         {"GR", {50, kNull, 70}},
                                         {"RHOB", {2.1, 2.2, 2.3}},
                                         {"NPHI", {0.1, 0.2}}}));
    project.wells.push_back(Well("South"));
    project.wells.push_back(well);
    // The page is given the project before a log is selected in it.
    page->RefreshLists(&project);
    page->SetSelection(1, 1);
  }

  template <typename T>
  T* Find(const char* name) {
    return testsupport::Control<T>(page, name);
  }

  // Main, held in the project. Tests that change it select another log and then Main again, so the
  // page builds its table from the change.
  LasLog& Log() { return project.wells[1].logs[1]; }

  // The root's direct children in order, one per curve, so index c is curve c; empty when the tree
  // has no root.
  std::vector<wxTreeItemId> CurveItems() {
    std::vector<wxTreeItemId> items;
    const wxTreeItemId root = tree->GetRootItem();
    if (!root.IsOk()) return items;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(root, cookie); child.IsOk();
         child = tree->GetNextChild(root, cookie))
      items.push_back(child);
    return items;
  }

  // Sends the tree's right-click event straight to its handler, as a click would, without moving
  // the pointer.
  void RightClick(const wxTreeItemId& item) {
    wxTreeEvent event(wxEVT_TREE_ITEM_RIGHT_CLICK, tree, item);
    tree->GetEventHandler()->ProcessEvent(event);
  }

  // A right click on curve c, then the menu entry.
  void Command(int curve, long entry) {
    // ASSERT_LT only returns from Command; the test goes on with its checks. The right click comes
    // first, so the menu event that follows acts on the curve that was clicked.
    const std::vector<wxTreeItemId> items = CurveItems();
    ASSERT_LT(curve, static_cast<int>(items.size()));
    RightClick(items[curve]);
    wxCommandEvent chosen(wxEVT_MENU, entry);
    chosen.SetEventObject(page);
    page->GetEventHandler()->ProcessEvent(chosen);
  }

  // Mnemonics of the log, the grid's columns, the tree and the statistics.
  void ExpectNames(const std::vector<wxString>& names) {
    // The log's mnemonics, the grid's column labels, the tree items and the statistics' row labels
    // must all match the list, in order.
    std::vector<wxString> inLog, inGrid, inTree, inStatistics;
    for (const LasCurve& curve : Log().curves) inLog.push_back(curve.mnemonic);
    for (int c = 0; c < dataGrid->GetNumberCols(); ++c)
      inGrid.push_back(dataGrid->GetColLabelValue(c));
    for (const wxTreeItemId& item : CurveItems()) inTree.push_back(tree->GetItemText(item));
    for (int r = 0; r < statistics->GetNumberRows(); ++r)
      inStatistics.push_back(statistics->GetRowLabelValue(r));
    EXPECT_EQ(inLog, names);
    EXPECT_EQ(inGrid, names);
    EXPECT_EQ(inTree, names);
    EXPECT_EQ(inStatistics, names);
  }

  Project project;
  wxTreeCtrl* tree = nullptr;
  wxGrid* dataGrid = nullptr;
  wxGrid* statistics = nullptr;
  wxTextCtrl* number = nullptr;
  std::vector<AddedLog> added;
};

}  // namespace

TEST_F(CurveCommandsTest, PopupOpensOnCurvesOnlyWithFourEnabledEntries) {
  // A right click on the root opens no popup; a click on a curve opens exactly one, with its
  // entries in this order.
  RightClick(tree->GetRootItem());
  EXPECT_EQ(page->popups, 0);
  RightClick(CurveItems()[2]);
  ASSERT_EQ(page->popups, 1);
  std::vector<wxString> labels;
  for (const wxMenuItem* item : page->lastMenu->GetMenuItems()) {
    if (item->IsSeparator()) continue;
    labels.push_back(item->GetItemLabelText());
    EXPECT_TRUE(item->IsEnabled());
  }
  EXPECT_EQ(labels, (std::vector<wxString>{"Rename Column", "Delete Column", "Advance Calculator",
                                           "Create Partial Log"}));
}

TEST_F(CurveCommandsTest, RenameOpensOnTheClickedCurveAndRenamesEverywhere) {
  int shownColumn = -2;
  wxString shownName = "?";
  wxArrayString entries;
  ColumnAnswer answer;
  // The blanks are trimmed: ExpectNames below finds "DT". The dialog opens on the curve that was
  // clicked (2) with an empty name field, and it lists all four curves.
  answer.name = "  DT  ";
  answer.shownColumn = &shownColumn;
  answer.shownName = &shownName;
  answer.shownEntries = &entries;
  wxTEST_DIALOG(Command(2, pnlLogEditor::ID_MENUITEM1), AnswerColumn<dlgLasColumnRename>(answer));
  EXPECT_EQ(shownColumn, 2);
  EXPECT_EQ(shownName, "");
  EXPECT_EQ(entries.size(), 4u);
  ExpectNames({"DEPT", "GR", "DT", "NPHI"});
  // Samples, statistics and count stay.
  EXPECT_EQ(Log().curves[2].samples, (std::vector<double>{2.1, 2.2, 2.3}));
  EXPECT_EQ(dataGrid->GetCellValue(0, 2), "2.1");
  EXPECT_EQ(statistics->GetCellValue(2, 0), "2.1");
  // The row count shown stays 3.
  EXPECT_EQ(number->GetValue(), "3");
}

TEST_F(CurveCommandsTest, RenamePicksAnotherCurveByPositionAndCopiesItsName) {
  // Two curves named alike; the right click is on GR, the user picks the
  // fourth curve, "gr", in the dialog and gives it another name.
  Log().curves[3].mnemonic = "gr";
  // Switching away and back rebuilds the page from the changed mnemonic.
  page->SetSelection(1, 0);
  page->SetSelection(1, 1);
  wxString copied;
  ColumnAnswer answer;
  // Entry 3 must reach curve 3 itself. The samples checked below show that GR at index 1 kept its
  // data and that the short curve, with its two samples, was the one renamed.
  answer.choose = 3;
  answer.nameAfterChoice = &copied;
  answer.name = "NPHI";
  wxTEST_DIALOG(Command(1, pnlLogEditor::ID_MENUITEM1), AnswerColumn<dlgLasColumnRename>(answer));
  EXPECT_EQ(copied, "gr");
  ExpectNames({"DEPT", "GR", "RHOB", "NPHI"});
  EXPECT_EQ(Log().curves[1].samples[0], 50);
  EXPECT_EQ(Log().curves[3].samples, (std::vector<double>{0.1, 0.2}));
}

// A log of 5,000 curves: both dialogs list every curve and open on the one
// given, and rename copies the curve picked into the name.
TEST(CurveDialogs, ListEveryCurveOfAWideLog) {
  // The names run from C1 to C5000, so entry 2499 is "C2500". The dialogs are made with no parent
  // and are never shown.
  const wxArrayString names = testsupport::NumberedNames("C", 5000);
  LasLog log;
  for (const wxString& name : names) log.AddCurve(name);
  dlgLasColumnRename rename(nullptr);
  rename.SetLog(log);
  rename.SetColumn(4999);
  testsupport::ExpectLongList(&rename, "ID_CHOICE1", names);
  EXPECT_EQ(rename.GetColumn(), 4999);
  testsupport::ChooseEntry(&rename, "ID_CHOICE1", 2499);
  EXPECT_EQ(testsupport::TextField(&rename, "ID_TEXTCTRL1")->GetValue(), "C2500");
  EXPECT_EQ(rename.GetColumn(), 2499);

  dlgLasColumnDelete remove(nullptr);
  remove.SetLog(log);
  remove.SetColumn(4999);
  testsupport::ExpectLongList(&remove, "ID_CHOICE1", names);
  EXPECT_EQ(remove.GetColumn(), 4999);
}

TEST_F(CurveCommandsTest, ARefusedRenameShowsTheDialogAgainWithWhatWasTyped) {
  struct Case {
    const char* what;
    bool noCurve;
    const char* name;
    const char* message;
  };
  // Each refused name brings a message box titled "Stravik++", and then the dialog comes back,
  // where the user cancels. The dialog that comes back must hold the name exactly as it was typed,
  // blanks included (" A.B " and not the "A.B" of the message), and the curve that was
  // right-clicked, or -1 when none was.
  const Case cases[] = {
      {"empty name", false, "", "Invalid column name!"},
      {"blanks only", false, "   ", "Invalid column name!"},
      {"the name of another curve, other letter case", false, "rhob",
       "The selected Name is already used. Please give another name."},
      {"a comment in a LAS file", false, "#A",
       "Column name \"#A\" cannot be used: a LAS file reads a line beginning with \"#\" as a "
       "comment."},
      {"a period ends the name", false, " A.B ",
       "Column name \"A.B\" cannot be used: in a LAS file the name ends at its first period "
       "(\".\")."},
      {"a blank inside", false, " D T ",
       "Column name \"D T\" cannot be used: a name in a LAS file cannot hold a blank (\" \")."},
      {"a tab inside", false, "D\tT",
       "Column name \"D\tT\" cannot be used: a name in a LAS file cannot hold a tab."},
      {"a colon inside", false, "D:T",
       "Column name \"D:T\" cannot be used: in a LAS file the colon (\":\") begins the "
       "description."},
      {"no curve chosen", true, "DT", "No column selected!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnAnswer answer;
    answer.name = c.name;
    // What the dialog shows when it comes back, and the user cancels then.
    int shownAgain = -2;
    wxString nameAgain = "?";
    ColumnAnswer cancel;
    cancel.result = wxID_CANCEL;
    cancel.shownColumn = &shownAgain;
    cancel.shownName = &nameAgain;
    // The menu event is sent without any right click, so the dialog has no curve to open on.
    if (c.noCurve) {
      // No curve was right-clicked since the table was built: the dialog
      // opens with none chosen.
      page->SetSelection(1, 0);
      page->SetSelection(1, 1);
      wxTEST_DIALOG(
          {
            wxCommandEvent chosen(wxEVT_MENU, pnlLogEditor::ID_MENUITEM1);
            page->GetEventHandler()->ProcessEvent(chosen);
          },
          AnswerColumn<dlgLasColumnRename>(answer), lasio::ExpectMessage(c.message, "Stravik++"),
          AnswerColumn<dlgLasColumnRename>(cancel));
    } else {
      wxTEST_DIALOG(
          Command(1, pnlLogEditor::ID_MENUITEM1), AnswerColumn<dlgLasColumnRename>(answer),
          lasio::ExpectMessage(c.message, "Stravik++"), AnswerColumn<dlgLasColumnRename>(cancel));
    }
    EXPECT_EQ(shownAgain, c.noCurve ? -1 : 1);
    EXPECT_EQ(nameAgain, c.name);
    // Nothing is renamed by a refused name followed by a cancel.
    ExpectNames({"DEPT", "GR", "RHOB", "NPHI"});
  }

  // Put right in the dialog that came back, the name is taken.
  ColumnAnswer refused;
  // "#" is refused only at the start: "GR#", typed into the dialog that came back, is taken.
  refused.name = "#GR";
  ColumnAnswer corrected;
  corrected.name = "GR#";
  wxTEST_DIALOG(
      Command(1, pnlLogEditor::ID_MENUITEM1), AnswerColumn<dlgLasColumnRename>(refused),
      testsupport::ExpectMessage("Column name \"#GR\" cannot be used: a LAS file reads a line "
                                 "beginning with \"#\" as a comment."),
      AnswerColumn<dlgLasColumnRename>(corrected));
  ExpectNames({"DEPT", "GR#", "RHOB", "NPHI"});
}

TEST_F(CurveCommandsTest, UnitsFollowTheirCurveThroughDeleteRenameExportCutAndProjectSave) {
  // Two rows and three curves, each with a unit and a description, so it can be seen whether they
  // move with their curve.
  testsupport::WriteBytes("units.las",
                          "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\nWELL. North-1 :\n"
                          "~C\nDEPT.M : depth\nGR.GAPI : gamma ray\nDT.US/F : sonic\n"
                          "~A\n100 50 80\n101 60 90\n");
  LasLog read;
  ASSERT_TRUE(read.Load("units.las"));
  read.SetName("Main");
  // Replaces Main with the log read from the file; the two selections make the page show it.
  Log() = read;
  page->SetSelection(1, 0);
  page->SetSelection(1, 1);

  // GR deleted, then DT given GR's name.
  ColumnAnswer remove;
  // Deleting curve 1 (GR) moves DT to index 1, and that is where the rename then reaches.
  wxTEST_DIALOG(Command(1, pnlLogEditor::ID_MENUITEM2), AnswerColumn<dlgLasColumnDelete>(remove));
  ColumnAnswer rename;
  rename.name = "GR";
  wxTEST_DIALOG(Command(1, pnlLogEditor::ID_MENUITEM1), AnswerColumn<dlgLasColumnRename>(rename));
  ExpectNames({"DEPT", "GR"});

  // The ASSERT only returns from the lambda; each scope still runs its own checks.
  auto expectSonic = [](const LasLog& log) {
    ASSERT_EQ(log.curves.size(), 2u);
    EXPECT_EQ(log.curves[1].mnemonic, "GR");
    EXPECT_EQ(log.curves[1].unit, "US/F");
    EXPECT_EQ(log.curves[1].description, "sonic");
    EXPECT_EQ(log.curves[1].samples, (std::vector<double>{80, 90}));
    EXPECT_EQ(log.curves[0].unit, "M");
  };
  {
    SCOPED_TRACE("LAS export");
    NullProgressSink quiet;
    ASSERT_EQ(WriteLasExport(project, 1, 1, "exported.las", quiet), LasExportResult::Written);
    LasLog back;
    ASSERT_TRUE(back.Load("exported.las"));
    expectSonic(back);
  }
  {
    SCOPED_TRACE("partial log");
    // The answer is registered before the command because the dialog is modal. Ticking 0 and 1
    // takes both curves left.
    testsupport::WhenModal<dlgPartialLog>(frame, [](dlgPartialLog* dialog) {
      auto* curves = dynamic_cast<CheckList*>(dialog->FindWindow("ID_CHECKLISTBOX1"));
      curves->Check(0);
      curves->Check(1);
      testsupport::ClickButton(dialog, "ID_BUTTON1");
    });
    Command(0, pnlLogEditor::ID_MENUITEM4);
    ASSERT_EQ(added.size(), 1u);
    expectSonic(added[0].log);
    ASSERT_TRUE(added[0].log.Save(false, "part.las"));
    LasLog back;
    ASSERT_TRUE(back.Load("part.las"));
    expectSonic(back);
  }
  {
    SCOPED_TRACE("project save");
    NullProgressSink quiet;
    ASSERT_TRUE(SaveProjectArchive(project, "units.pro++", quiet));
    ProjectContents contents;
    // The project, saved and read back, keeps both wells (South and North) and both of North's
    // logs.
    ASSERT_TRUE(ReadProjectArchive("units.pro++", project, contents, quiet));
    ASSERT_EQ(contents.wells.size(), 2u);
    ASSERT_EQ(contents.wells[1].logs.size(), 2u);
    expectSonic(contents.wells[1].logs[1]);
  }
}

TEST_F(CurveCommandsTest, DeleteRemovesTheCurveAndKeepsTreeGridAndStatisticsInStep) {
  int shownColumn = -2;
  ColumnAnswer answer;
  answer.shownColumn = &shownColumn;
  wxTEST_DIALOG(Command(1, pnlLogEditor::ID_MENUITEM2), AnswerColumn<dlgLasColumnDelete>(answer));
  // The dialog opens on the curve that was clicked. After the delete, RHOB is column 1 in the grid
  // and row 1 in the statistics, and the rows stay 3.
  EXPECT_EQ(shownColumn, 1);
  ExpectNames({"DEPT", "RHOB", "NPHI"});
  EXPECT_EQ(dataGrid->GetNumberRows(), 3);
  EXPECT_EQ(dataGrid->GetCellValue(0, 1), "2.1");
  EXPECT_EQ(statistics->GetCellValue(1, 0), "2.1");

  // The curve now second is the one a following rename reaches.
  ColumnAnswer rename;
  rename.name = "DENS";
  wxTEST_DIALOG(Command(1, pnlLogEditor::ID_MENUITEM1), AnswerColumn<dlgLasColumnRename>(rename));
  ExpectNames({"DEPT", "DENS", "NPHI"});
  EXPECT_EQ(Log().curves[1].samples, (std::vector<double>{2.1, 2.2, 2.3}));
}

TEST_F(CurveCommandsTest, DeleteOfCurvesWithOneMnemonicTakesThePickedOne) {
  // Two curves named GR, at 1 and 3. Deleting the one clicked (3) must leave curve 1 with GR's
  // samples, kNull among them.
  Log().curves[3].mnemonic = "GR";
  page->SetSelection(1, 0);
  page->SetSelection(1, 1);
  ColumnAnswer answer;
  wxTEST_DIALOG(Command(3, pnlLogEditor::ID_MENUITEM2), AnswerColumn<dlgLasColumnDelete>(answer));
  ExpectNames({"DEPT", "GR", "RHOB"});
  EXPECT_EQ(Log().curves[1].samples, (std::vector<double>{50, kNull, 70}));
}

TEST_F(CurveCommandsTest, DeletingEveryCurveLeavesRowsRootAndCount) {
  // Curve 0 is deleted four times, since each delete moves the rest up by one.
  for (int left = 4; left > 0; --left) {
    ColumnAnswer answer;
    wxTEST_DIALOG(Command(0, pnlLogEditor::ID_MENUITEM2), AnswerColumn<dlgLasColumnDelete>(answer));
  }
  EXPECT_TRUE(Log().curves.empty());
  EXPECT_EQ(dataGrid->GetNumberCols(), 0);
  EXPECT_EQ(dataGrid->GetNumberRows(), 3);
  EXPECT_TRUE(tree->GetRootItem().IsOk());
  EXPECT_TRUE(CurveItems().empty());
  EXPECT_EQ(statistics->GetNumberRows(), 0);
  EXPECT_EQ(number->GetValue(), "3");

  // Cancel or no curve chosen deletes nothing.
  page->SetSelection(1, 0);
  ColumnAnswer cancel;
  cancel.result = wxID_CANCEL;
  wxTEST_DIALOG(Command(0, pnlLogEditor::ID_MENUITEM2), AnswerColumn<dlgLasColumnDelete>(cancel));
  EXPECT_EQ(project.wells[1].logs[0].curves.size(), 1u);
}

TEST_F(CurveCommandsTest, PartialLogOfTheShownLogGoesToItsWellThroughAddLog) {
  Log().curves[1].unit = "GAPI";
  // The spin controls count rows from 1: the last row starts at 3, the row count. Rows 2 to 3 are
  // samples 1 and 2, so GR gives {kNull, 70}, and NPHI, which has no third sample, gives {0.2}.
  // Ticked are GR (1) and NPHI (3).
  testsupport::WhenModal<dlgPartialLog>(frame, [](dlgPartialLog* dialog) {
    auto* curves = dynamic_cast<CheckList*>(dialog->FindWindow("ID_CHECKLISTBOX1"));
    auto* first = dynamic_cast<wxSpinCtrl*>(dialog->FindWindow("ID_SPINCTRL1"));
    auto* last = dynamic_cast<wxSpinCtrl*>(dialog->FindWindow("ID_SPINCTRL2"));
    ASSERT_TRUE(curves && first && last);
    EXPECT_EQ(last->GetValue(), 3);
    curves->Check(1);
    curves->Check(3);
    first->SetValue(2);
    testsupport::ClickButton(dialog, "ID_BUTTON1");
  });
  Command(0, pnlLogEditor::ID_MENUITEM4);

  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].wellId, project.wells[1].id);
  EXPECT_EQ(added[0].wellName, "North");
  const LasLog& part = added[0].log;
  // The name of the part is the source's name with "_PART" added.
  EXPECT_EQ(part.GetName(), "Main_PART");
  // The index comes first, though the user did not tick it.
  ASSERT_EQ(part.curves.size(), 3u);
  EXPECT_EQ(part.curves[0].mnemonic, Log().curves[0].mnemonic);
  EXPECT_EQ(part.curves[1].mnemonic, "GR");
  EXPECT_EQ(part.curves[1].unit, "GAPI");
  EXPECT_EQ(part.curves[1].samples, (std::vector<double>{kNull, 70}));
  // NPHI has two rows: the third is not invented.
  EXPECT_EQ(part.curves[2].samples, (std::vector<double>{0.2}));
  // The source and the page are unchanged.
  EXPECT_EQ(Log().curves.size(), 4u);
  EXPECT_EQ(page->GetLogId(), Log().id);

  // Cancel adds nothing.
  testsupport::WhenModal<dlgPartialLog>(
      frame, [](dlgPartialLog* dialog) { testsupport::ClickButton(dialog, "ID_BUTTON2"); });
  Command(0, pnlLogEditor::ID_MENUITEM4);
  EXPECT_EQ(added.size(), 1u);
}

// A curve named at the bound: the rename and the delete dialog, opened on a
// window of 1024 x 768 at the screen's corner, lie on that screen with their
// OK and Cancel. (They once grew to the name's width, 9,197 pixels.)
TEST_F(CurveCommandsTest, ColumnDialogsFitASmallScreenWithACurveNamedAtTheBound) {
  // "never shown" stays in the list if the dialog never opens, which fails the check. The
  // callbacks only measure the dialogs, and the final check expects four curves, so neither dialog
  // changed the log.
  Log().curves[1].mnemonic = wxString(kMaxNameLength, 'W');
  const wxRect screen(0, 0, 1024, 768);
  frame->SetSize(screen);
  testsupport::Settle();
  const auto listed = [](const std::vector<wxString>& names) {
    wxString text;
    for (const wxString& name : names) text += "\"" + name + "\" ";
    return text;
  };
  std::vector<wxString> outside = {"never shown"};
  testsupport::WhenModal<dlgLasColumnRename>(
      frame, [&](dlgLasColumnRename* dialog) { outside = testsupport::OutsideOf(screen, dialog); });
  Command(1, pnlLogEditor::ID_MENUITEM1);
  EXPECT_TRUE(outside.empty()) << "Rename Column: " << listed(outside);

  outside = {"never shown"};
  testsupport::WhenModal<dlgLasColumnDelete>(
      frame, [&](dlgLasColumnDelete* dialog) { outside = testsupport::OutsideOf(screen, dialog); });
  Command(1, pnlLogEditor::ID_MENUITEM2);
  EXPECT_TRUE(outside.empty()) << "Delete Column: " << listed(outside);
  EXPECT_EQ(Log().curves.size(), 4u) << "both cancelled";
}
