// Names at the bound of a thousand characters in the main window at
// 1024 x 768: every drop-down stays inside its page and can be picked, the
// dialogs a name fills stay on the screen, the trees' tooltips fit the
// screen; and the wheel over a plot page's column scrolls it without
// changing a choice.
#include <unistd.h>
#include <wx/aui/auibook.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/testing.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <functional>
#include <vector>

#include "CheckList.h"
#include "ControlSupport.h"
#include "ImportDialogSupport.h"
#include "LongNamesFixture.h"
#include "ModalSupport.h"
#include "NameGrid.h"
#include "NameTipSupport.h"
#include "ScreenInput.h"
#include "TreeSupport.h"
#include "X11Windows.h"
#include "dlgCalculator.h"
#include "dlgPartialLog.h"
#include "dlgTool.h"
#include "dlgToolImport.h"
#include "dlgToolImportNext.h"
#include "dlgToolPackAdd.h"
#include "dlgZoneImport.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"

namespace {

using testsupport::FindItem;
using testsupport::Settle;
using testsupport::WaitUntil;

const wxRect kSmallScreen(0, 0, 1024, 768);

// The part of a window a user sees: inside its own rectangle and inside
// every window around it up to the page.
wxRect SeenPart(wxWindow* window, wxWindow* page) {
  wxRect seen = window->GetScreenRect();
  for (wxWindow* around = window->GetParent(); around; around = around->GetParent()) {
    seen.Intersect(around->GetScreenRect());
    if (around == page) break;
  }
  return seen;
}

// A scrolled column shows the window: scrolled so far that its top is in view.
void ScrollIntoView(wxWindow* window) {
  auto* column = dynamic_cast<wxScrolledWindow*>(window->GetParent());
  if (!column) return;
  int unitX = 0, unitY = 0;
  column->GetScrollPixelsPerUnit(&unitX, &unitY);
  if (unitY <= 0) return;
  const wxPoint unscrolled = column->CalcUnscrolledPosition(window->GetPosition());
  column->Scroll(-1, unscrolled.y / unitY);
  Settle();
}

// A real pointer opens each drop-down and picks the entry named at the
// bound, in the order a user goes (a well before its logs); the page then
// shows what was picked. The Completion Editor's package list once got no
// width at all, so that Add Tool refused with "Please select well and
// package first!".
class LongNamesOnScreen : public LongNamesTest {};

TEST_F(LongNamesOnScreen, EveryDropDownLiesInItsPageAndCanBePicked) {
  ShowAt(kSmallScreen);
  pnlLogEditor* logEditor = frame->logEditor;
  pnlCompEditor* compEditor = frame->compEditor;
  pnlTemplateEditor* templateEditor = frame->templateEditor;
  pnlLogPlot* logPlot = frame->logPlot;
  pnlCrossSection* crossSection = frame->crossSection;
  const int lastTemplate = static_cast<int>(frame->project.templates.size()) - 1;
  const int lastZone = static_cast<int>(frame->project.zones.size()) - 1;
  const struct {
    const char* what;
    wxWindow* page;
    const char* name;
    int entry;
    std::function<bool()> shown;
  } choices[] = {
      {"Log Editor, well", logEditor, "ID_CHOICE3", 2,
       [&] { return logEditor->GetWellId() == longWell; }},
      {"Log Editor, log", logEditor, "ID_CHOICE1", 0,
       [&] { return logEditor->GetLogId() == longLog; }},
      {"Completion Editor, well", compEditor, "ID_CHOICE1", 2,
       [&] { return compEditor->IsInUse(longWell); }},
      {"Completion Editor, package", compEditor, "ID_CHOICE2", 0,
       [&] { return compEditor->IsInUse(longPackage); }},
      {"Template Editor, template", templateEditor, "ID_CHOICE1", lastTemplate,
       [&] { return templateEditor->GetTemplateId() == longTemplate; }},
      {"Log Plot, well", logPlot, "ID_CHOICE1", 2,
       [&] { return logPlot->GetWellId() == longWell; }},
      {"Log Plot, log", logPlot, "ID_CHOICE2", 0, [&] { return logPlot->GetLasId() == longLog; }},
      {"Log Plot, template", logPlot, "ID_CHOICE3", lastTemplate,
       [&] { return logPlot->GetTemplateId() == longTemplate; }},
      {"Log Plot, package", logPlot, "ID_CHOICE4", 0,
       [&] { return logPlot->GetPackageId() == longPackage; }},
      {"Cross Section, global template", crossSection, "ID_CHOICE2", lastTemplate,
       [&] { return crossSection->globalTemplateId == longTemplate; }},
      {"Cross Section, flat zone", crossSection, "ID_CHOICE1", lastZone,
       [&] { return crossSection->flatZoneId == longZone; }},
  };
  for (const auto& c : choices) {
    SCOPED_TRACE(c.what);
    ShowPage(c.page);
    auto* choice = dynamic_cast<ListChoice*>(c.page->FindWindow(c.name));
    ASSERT_NE(choice, nullptr);
    ScrollIntoView(choice);
    const wxRect whole = choice->GetScreenRect();
    const wxRect seen = SeenPart(choice, c.page);
    EXPECT_EQ(seen, whole) << "only " << seen.width << " x " << seen.height << " of " << whole.width
                           << " x " << whole.height << " in view";
    EXPECT_GE(whole.width, choice->LeastWidth());
    EXPECT_TRUE(kSmallScreen.Contains(whole));

    testsupport::ClickAt(testsupport::CentreOf(choice));
    ASSERT_TRUE(choice->IsPopupShown()) << "the list does not open";
    testsupport::ClickAt(testsupport::ListEntryPoint(choice, c.entry));
    EXPECT_FALSE(choice->IsPopupShown());
    EXPECT_EQ(choice->GetSelection(), c.entry);
    EXPECT_TRUE(c.shown()) << "the page did not take the pick";
  }

  // A tool goes into the package picked on the Completion Editor.
  ShowPage(compEditor);
  wxTEST_DIALOG(testsupport::ClickButton(compEditor, "ID_BUTTON1"),
                testsupport::Answer<dlgTool>([](dlgTool* dialog) {
                  testsupport::Control<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->SetValue("Casing");
                  testsupport::Control<wxItemContainer>(dialog, "ID_CHOICE1")->SetSelection(0);
                }));
  ASSERT_EQ(frame->project.wells[2].packages.size(), 1u);
  EXPECT_EQ(frame->project.wells[2].packages[0].items.size(), 1u);
  EXPECT_EQ(testsupport::Control<wxGrid>(compEditor, "ID_GRID1")->GetNumberRows(), 1);
}

// The wheel over a closed drop-down in a plot page's scrolled column
// scrolls the column and changes no choice: once one notch switched the Log
// Plot's well from W8 to W6 and emptied its log choice.
TEST_F(LongNamesOnScreen, TheWheelOverAColumnsDropDownScrollsTheColumnOnly) {
  // Low enough that both columns scroll.
  ShowAt(wxRect(0, 0, 1024, 420));
  const struct {
    const char* what;
    wxWindow* page;
    const char* name;
    int entry;
  } choices[] = {
      {"Log Plot, well", frame->logPlot, "ID_CHOICE1", 1},
      {"Cross Section, global template", frame->crossSection, "ID_CHOICE2", 0},
  };
  for (const auto& c : choices) {
    SCOPED_TRACE(c.what);
    ShowPage(c.page);
    auto* choice = dynamic_cast<ListChoice*>(c.page->FindWindow(c.name));
    ASSERT_NE(choice, nullptr);
    auto* column = dynamic_cast<wxScrolledWindow*>(choice->GetParent());
    ASSERT_NE(column, nullptr);
    ASSERT_GT(column->GetVirtualSize().y, column->GetClientSize().y) << "the column must scroll";
    column->Scroll(0, 0);
    testsupport::ChooseEntry(choice, c.entry);
    Settle();
    const wxArrayString names = choice->GetStrings();
    std::vector<int> before;
    for (wxWindow* child : column->GetChildren())
      if (auto* list = dynamic_cast<ListChoice*>(child)) before.push_back(list->GetSelection());

    wxUIActionSimulator().MouseMove(testsupport::CentreOf(choice));
    Settle();
    ASSERT_TRUE(testsupport::TurnWheel(5)) << "no X test extension";
    Settle();
    EXPECT_GT(column->GetViewStart().y, 0) << "the column did not scroll down";
    EXPECT_EQ(choice->GetSelection(), c.entry);
    ASSERT_TRUE(testsupport::TurnWheel(4));
    Settle();
    EXPECT_EQ(column->GetViewStart().y, 0) << "the column did not scroll back up";

    std::vector<int> after;
    for (wxWindow* child : column->GetChildren())
      if (auto* list = dynamic_cast<ListChoice*>(child)) after.push_back(list->GetSelection());
    EXPECT_EQ(after, before) << "a choice changed under the wheel";
  }
  EXPECT_EQ(frame->logPlot->GetWellId(), frame->project.wells[1].GetID()) << "still W8";
}

// A well named at the bound, cut off by the data tree, shows its tooltip
// whole in lines that fit the screen, and a right click takes it away for
// the tree's menu: once it was 7,000 to 8,000 pixels wide and covered that
// menu.
TEST_F(LongNamesOnScreen, TheDataTreesTooltipOfALongNameFitsTheScreen) {
  ShowAt(kSmallScreen);
  wxTreeCtrl* tree = frame->dataTree;
  const wxTreeItemId item = FindItem(tree, AtBound('W'));
  ASSERT_TRUE(item.IsOk());
  tree->EnsureVisible(item);
  Settle();
  wxRect text;
  ASSERT_TRUE(tree->GetBoundingRect(item, text, true));
  const wxPoint over = tree->ClientToScreen(text.GetPosition() + wxPoint(20, text.height / 2));
  // Moved onto the item from beside it, as a hand does.
  wxUIActionSimulator input;
  input.MouseMove(over - wxPoint(0, 40));
  Settle();
  input.MouseMove(over);
  x11windows::Rect tip;
  int moves = 0;
  ASSERT_TRUE(WaitUntil([&] {
    // A pointer held still a while shows the tip; a small move now and then
    // asks again, should the first ask have come before the tip was set.
    if (++moves % 100 == 0) wxUIActionSimulator().MouseMove(over + wxPoint(moves / 100 % 2, 0));
    return x11windows::ShownTooltip(getpid(), &tip);
  })) << "no tooltip shown";
  const wxRect screen = wxDisplay(0u).GetGeometry();
  EXPECT_TRUE(screen.Contains(wxRect(tip.x, tip.y, tip.width, tip.height)))
      << tip.x << ", " << tip.y << " " << tip.width << " x " << tip.height;
  EXPECT_LE(tip.width, screen.width / 2 + 40);

  // A right click opens the tree's menu; no tip covers it while it is open.
  bool tipOverMenu = true;
  wxTimer whileOpen;
  whileOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    x11windows::Rect shown;
    tipOverMenu = x11windows::ShownTooltip(getpid(), &shown);
    wxUIActionSimulator().Char(WXK_ESCAPE);
  });
  whileOpen.StartOnce(1500);
  input.MouseClick(wxMOUSE_BTN_RIGHT);
  WaitUntil([&] { return !whileOpen.IsRunning(); });
  Settle();
  EXPECT_FALSE(tipOverMenu);
  wxUIActionSimulator().MouseMove(wxPoint(5, 5));
  Settle();
}

// Every tree that shows a name at the bound gives it, cut off, as a tooltip
// in lines within half the screen; a name shown whole has no tooltip.
TEST_F(LongNamesTest, TreeTooltipsOfLongNamesFitTheScreen) {
  ShowAt(kSmallScreen);
  frame->logEditor->SetSelection(2, 0);
  frame->templateEditor->SetSelection(static_cast<int>(frame->project.templates.size()) - 1);
  const struct {
    const char* what;
    wxWindow* page;
    wxTreeCtrl* tree;
    wxString name;
  } trees[] = {
      {"data tree", nullptr, frame->dataTree, AtBound('W')},
      {"Log Editor's curves", frame->logEditor,
       testsupport::Control<wxTreeCtrl>(frame->logEditor, "ID_TREECTRL1"), AtBound('C')},
      {"Template Editor's tree", frame->templateEditor,
       testsupport::Control<wxTreeCtrl>(frame->templateEditor, "ID_TREECTRL1"), AtBound('T')},
  };
  const int halfScreen = wxDisplay(0u).GetClientArea().width / 2;
  for (const auto& t : trees) {
    SCOPED_TRACE(t.what);
    if (t.page) ShowPage(t.page);
    ASSERT_NE(t.tree, nullptr);
    const wxTreeItemId item = FindItem(t.tree, t.name);
    ASSERT_TRUE(item.IsOk());
    wxTreeEvent ask(wxEVT_TREE_ITEM_GETTOOLTIP, t.tree, item);
    t.tree->GetEventHandler()->ProcessEvent(ask);
    ASSERT_TRUE(ask.IsAllowed());
    const wxString tip = ask.GetLabel();
    wxString joined = tip;
    joined.Replace("\n", "");
    EXPECT_EQ(joined, t.name) << "the whole name, in lines";
    int width = 0, height = 0;
    wxClientDC dc(t.tree);
    dc.SetFont(t.tree->GetFont());
    dc.GetMultiLineTextExtent(tip, &width, &height);
    EXPECT_LE(width, halfScreen);
    EXPECT_LE(height, wxDisplay(0u).GetClientArea().height / 2);
  }
  // A short name the tree shows whole.
  const wxTreeItemId shortWell = FindItem(frame->dataTree, "W6");
  ASSERT_TRUE(shortWell.IsOk());
  wxTreeEvent ask(wxEVT_TREE_ITEM_GETTOOLTIP, frame->dataTree, shortWell);
  frame->dataTree->GetEventHandler()->ProcessEvent(ask);
  EXPECT_FALSE(ask.IsAllowed());
}

// New Completion Package over a well named at the bound, on a window of
// 1024 x 768 at the screen's corner: the dialog and every button lie on
// that screen, before and after the well is chosen. (It once opened as wide
// as the screen.)
TEST_F(LongNamesTest, NewPackageDialogFitsASmallScreen) {
  ShowAt(kSmallScreen);
  std::vector<wxString> outside = {"never shown"}, outsideAfterChoice;
  testsupport::WhenModal<dlgToolPackAdd>(frame, [&](dlgToolPackAdd* dialog) {
    outside = testsupport::OutsideOf(kSmallScreen, dialog);
    testsupport::ChooseEntry(dialog, "ID_CHOICE1", 2);
    outsideAfterChoice = testsupport::OutsideOf(kSmallScreen, dialog);
  });
  testsupport::ClickRibbon(frame->ribbon, "Completion", "New Package");
  for (const std::vector<wxString>* names : {&outside, &outsideAfterChoice})
    for (const wxString& name : *names) ADD_FAILURE() << "off the screen: " << name;
  EXPECT_EQ(frame->project.wells[2].packages.size(), 1u) << "cancelled: nothing added";
}

// A name at the bound as a grid or a check list shows it: cut in its
// middle, and whole in the tip the pointer brings up over it.
void ExpectCutAndTipped(const wxString& shown, const wxString& tip, const wxString& name,
                        const wxWindow* window) {
  EXPECT_TRUE(testsupport::CutInItsMiddle(shown, name));
  EXPECT_TRUE(testsupport::TipHoldsTheWholeName(tip, name, window));
}

void ExpectCell(NameGrid* grid, int row, int col, const wxString& name) {
  ASSERT_NE(grid, nullptr);
  ASSERT_LT(row, grid->GetNumberRows());
  const wxPoint cell = grid->CalcScrolledPosition(grid->CellToRect(row, col).GetPosition());
  ExpectCutAndTipped(grid->ShownCellText(row, col),
                     testsupport::TipAt(grid->GetGridWindow(), cell + wxPoint(5, 5)), name, grid);
}

void ExpectColLabel(NameGrid* grid, int col, const wxString& name) {
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(grid->GetNumberRows(), 0);
  const int left = grid->CalcScrolledPosition(grid->CellToRect(0, col).GetPosition()).x;
  ExpectCutAndTipped(grid->ShownColLabel(col),
                     testsupport::TipAt(grid->GetGridColLabelWindow(), wxPoint(left + 5, 5)), name,
                     grid);
}

void ExpectRowLabel(NameGrid* grid, int row, const wxString& name) {
  ASSERT_NE(grid, nullptr);
  ASSERT_LT(row, grid->GetNumberRows());
  const int top = grid->CalcScrolledPosition(grid->CellToRect(row, 0).GetPosition()).y;
  ExpectCutAndTipped(grid->ShownRowLabel(row),
                     testsupport::TipAt(grid->GetGridRowLabelWindow(), wxPoint(5, top + 5)), name,
                     grid);
}

void ExpectRow(CheckList* list, int row, const wxString& name) {
  ASSERT_NE(list, nullptr);
  ASSERT_LT(row, static_cast<int>(list->GetCount()));
  const wxPoint point(60, row * list->RowHeight() + list->RowHeight() / 2);
  ExpectCutAndTipped(list->ShownName(row), testsupport::TipAt(list, point), name, list);
}

// Every grid cell, header and check list that shows a name of the project
// cuts one at the bound in its middle, as the drop-downs do, and shows it
// whole in its tip: each once cut the end, where names alike but for their
// ends differ, and gave no tip.
TEST_F(LongNamesTest, EveryGridAndCheckListCutsALongNameInItsMiddleAndShowsItWhole) {
  Project& project = frame->project;
  Tool tool = project.tools.at(0);
  tool.name = AtBound('K');
  project.tools.push_back(tool);
  CompItem item;
  item.Set(AtBound('I'), tool, 100, 200);
  project.wells[2].packages[0].items.push_back(item);
  ShowAt(kSmallScreen);
  const auto grid = [](wxWindow* window, const char* name) {
    return testsupport::Control<NameGrid>(window, name);
  };
  const auto checkList = [](wxWindow* window, const char* name) {
    return testsupport::Control<CheckList>(window, name);
  };
  const struct {
    const char* what;
    std::function<void()> check;
  } places[] = {
      {"Advance Calculator's variables",
       [&] {
         dlgCalculator dialog(frame);
         dialog.SetLog(project.wells[2].logs[0]);
         dialog.Show();
         ExpectCell(grid(&dialog, "ID_GRID1"), 1, 0, AtBound('C'));
       }},
      {"Zonation > Import's wells",
       [&] {
         dlgZoneImport dialog(frame);
         dialog.SetWells(&project.wells);
         dialog.Show();
         ExpectCell(grid(&dialog, "ID_GRID2"), 2, 0, AtBound('W'));
       }},
      {"Zone Editor's well headers and zone labels",
       [&] {
         auto* zones = dynamic_cast<NameGrid*>(ShownZoneGrid());
         Settle();
         ExpectColLabel(zones, 2, AtBound('W'));
         ExpectRowLabel(zones, 0, AtBound('Z'));
       }},
      {"Completion Editor's names and types",
       [&] {
         ShowPage(frame->compEditor);
         frame->compEditor->RefreshLists(&project);
         frame->compEditor->SetSelection(2, 0);
         ExpectCell(grid(frame->compEditor, "ID_GRID1"), 0, 0, AtBound('I'));
         ExpectCell(grid(frame->compEditor, "ID_GRID1"), 0, 1, AtBound('K'));
       }},
      {"Import Packages' tool names and types",
       [&] {
         dlgToolImportNext dialog(frame);
         dialog.SetProject(&project);
         dialog.AddRow(AtBound('I'), AtBound('K'), "100", "200");
         dialog.Show();
         ExpectCell(grid(&dialog, "ID_GRID1"), 0, 0, AtBound('I'));
         ExpectCell(grid(&dialog, "ID_GRID1"), 0, 1, AtBound('K'));
       }},
      {"Import Packages' table read from a file",
       [&] {
         dlgToolImport dialog(frame);
         testsupport::BrowseTo(
             &dialog, testsupport::WriteTable("long.txt",
                                              AtBound('I').utf8_string() + ",Default,100,200\n"));
         testsupport::ParseWith(&dialog, {});
         dialog.Show();
         ExpectCell(grid(&dialog, "ID_GRID1"), 0, 0, AtBound('I'));
       }},
      {"Log Editor's headers and statistics",
       [&] {
         ShowPage(frame->logEditor);
         frame->logEditor->SetSelection(2, 0);
         Settle();
         ExpectColLabel(grid(frame->logEditor, "ID_GRID1"), 1, AtBound('C'));
         ExpectRowLabel(grid(frame->logEditor, "ID_GRID2"), 1, AtBound('C'));
       }},
      {"Log Plot's well tops",
       [&] {
         ShowPage(frame->logPlot);
         ExpectRow(checkList(frame->logPlot, "ID_CHECKLISTBOX1"), 0, AtBound('Z'));
       }},
      {"Cross Section's well tops",
       [&] {
         ShowPage(frame->crossSection);
         ExpectRow(checkList(frame->crossSection, "ID_CHECKLISTBOX2"), 0, AtBound('Z'));
       }},
      {"Create Partial Log's curves",
       [&] {
         dlgPartialLog dialog(frame);
         dialog.SetProject(&project);
         dialog.SetSource(2, 0);
         dialog.Show();
         ExpectRow(checkList(&dialog, "ID_CHECKLISTBOX1"), 1, AtBound('C'));
       }},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    place.check();
  }
}

}  // namespace
