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

#include "ControlSupport.h"
#include "LongNamesFixture.h"
#include "ModalSupport.h"
#include "ScreenInput.h"
#include "TreeSupport.h"
#include "X11Windows.h"
#include "dlgTool.h"
#include "dlgToolPackAdd.h"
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

}  // namespace
