// Objects entering the project through the main window: tree items, links
// and the page refreshes that the loading flag holds back.
#include <wx/grid.h>
#include <wx/treectrl.h>

#include <memory>
#include <vector>

#include "FrameFixture.h"
#include "LogSupport.h"
#include "TestSupport.h"
#include "TreeSupport.h"
#include "pnlZoneEditor.h"

namespace {

using testsupport::Utf8;

using testsupport::ChildTexts;

using testsupport::NamedLog;

// Builds a package whose only set field is its name, so the tree item the tests look for is
// labelled by that name.
CompPackage NamedPackage(const wxString& name) {
  CompPackage package;
  package.SetName(name);
  return package;
}

// Builds a template whose only set field is its name, which is the text its tree item is expected
// to show.
Template NamedTemplate(const wxString& name) {
  Template plotTemplate;
  plotTemplate.SetName(name);
  return plotTemplate;
}

}  // namespace

// Gives the tests short access to the frame's data tree and to the zone grid of the shown zone
// page.
class TreeTest : public FrameTest {
 protected:
  wxTreeCtrl* Tree() const { return frame->dataTree; }
  wxGrid* ZoneGrid() const { return ShownZoneGrid(); }
};

// A fresh frame is expected to hold the root and its three folders and nothing else, each with a
// fixed image index, and the root collapsed.
TEST_F(TreeTest, RootsAreTheThreeFoldersUnderTheRootAndCollapsed) {
  const wxTreeItemId root = Tree()->GetRootItem();
  ASSERT_TRUE(root.IsOk());
  EXPECT_EQ(Utf8(Tree()->GetItemText(root)), "Stravik++ Data Files");
  EXPECT_EQ(Tree()->GetItemImage(root), 0);
  // The folders keep this order under the root: Well, WellTop, Template.
  EXPECT_EQ(ChildTexts(Tree(), root), (std::vector<std::string>{"Well", "WellTop", "Template"}));
  const Project& project = frame->project;
  EXPECT_EQ(Tree()->GetItemParent(project.wellRootItem), root);
  EXPECT_EQ(Utf8(Tree()->GetItemText(project.wellRootItem)), "Well");
  EXPECT_EQ(Utf8(Tree()->GetItemText(project.wellTopRootItem)), "WellTop");
  EXPECT_EQ(Utf8(Tree()->GetItemText(project.templateRootItem)), "Template");
  EXPECT_EQ(Tree()->GetItemImage(project.wellRootItem), 1);
  EXPECT_EQ(Tree()->GetItemImage(project.wellTopRootItem), 2);
  EXPECT_EQ(Tree()->GetItemImage(project.templateRootItem), 4);
  EXPECT_FALSE(Tree()->IsExpanded(root));
  // Four items: the root plus its three folders; no object item exists before anything is added.
  EXPECT_EQ(Tree()->GetCount(), 4u);
}

// Each added well is expected to get its own item with the two folders "Well Log" and "Completion"
// under it, and one link in project.treeLinks.
TEST_F(TreeTest, WellsKeepInsertionOrderWithTheirTwoFolders) {
  Well b("B");
  Well a("A");
  frame->AddWell(b);
  frame->AddWell(a);
  const Project& project = frame->project;
  // B was added before A and stays first, so well items are appended, not sorted by name.
  EXPECT_EQ(ChildTexts(Tree(), project.wellRootItem), (std::vector<std::string>{"B", "A"}));
  ASSERT_EQ(project.wells.size(), 2u);
  const Well& stored = project.wells[0];
  // The project's well vector follows the same insertion order: wells[0] is B, matched by id.
  EXPECT_EQ(stored.id, b.id);
  EXPECT_EQ(Tree()->GetItemParent(stored.treeItem), project.wellRootItem);
  EXPECT_EQ(Utf8(Tree()->GetItemText(stored.treeItem)), "B");
  EXPECT_EQ(ChildTexts(Tree(), stored.treeItem),
            (std::vector<std::string>{"Well Log", "Completion"}));
  EXPECT_EQ(Tree()->GetItemParent(stored.logFolderItem), stored.treeItem);
  EXPECT_EQ(Utf8(Tree()->GetItemText(stored.logFolderItem)), "Well Log");
  EXPECT_EQ(Utf8(Tree()->GetItemText(stored.packageFolderItem)), "Completion");
  EXPECT_EQ(Tree()->GetItemImage(stored.treeItem), 5);
  EXPECT_EQ(Tree()->GetItemImage(stored.logFolderItem), 6);
  EXPECT_EQ(Tree()->GetItemImage(stored.packageFolderItem), 7);
  // Adding a well opens the Well folder and the root but leaves the well's own item collapsed.
  EXPECT_TRUE(Tree()->IsExpanded(project.wellRootItem));
  EXPECT_TRUE(Tree()->IsExpanded(Tree()->GetRootItem()));
  EXPECT_FALSE(Tree()->IsExpanded(stored.treeItem));
  // Two wells give two links: only objects get links, their folder items do not.
  ASSERT_EQ(project.treeLinks.size(), 2u);
  EXPECT_EQ(project.treeLinks[0].item, stored.treeItem);
  EXPECT_EQ(project.treeLinks[0].kind, TreeKind::Well);
  EXPECT_EQ(project.treeLinks[0].objectId, b.id);
  EXPECT_EQ(project.treeLinks[1].objectId, a.id);
}

// A log added to a known well lands in that well's log folder, and every item on the path down to
// it is opened so the log is in view.
TEST_F(TreeTest, LogGoesUnderItsWellAndIsMadeVisible) {
  Well well("W1");
  frame->AddWell(well);
  frame->AddWell(Well("W2"));
  const LasLog log = NamedLog("GR run");
  // well.id names an existing well, so the third argument, a well name, is not used.
  frame->AddLog(well.id, log, "ignored");
  const Project& project = frame->project;
  ASSERT_EQ(project.wells.size(), 2u);
  const Well& stored = project.wells[0];
  ASSERT_EQ(stored.logs.size(), 1u);
  EXPECT_EQ(stored.logs[0].GetID(), log.GetID());
  EXPECT_EQ(ChildTexts(Tree(), stored.logFolderItem), (std::vector<std::string>{"GR run"}));
  EXPECT_TRUE(Tree()->IsExpanded(project.wellRootItem));
  EXPECT_TRUE(Tree()->IsExpanded(stored.treeItem));
  EXPECT_TRUE(Tree()->IsExpanded(stored.logFolderItem));
  // The other well's item stays collapsed; only the path to the new log is opened.
  EXPECT_FALSE(Tree()->IsExpanded(project.wells[1].treeItem));
  const TreeLink& link = project.treeLinks.back();
  EXPECT_EQ(link.kind, TreeKind::Log);
  EXPECT_EQ(link.objectId, log.GetID());
  EXPECT_EQ(Tree()->GetItemParent(link.item), stored.logFolderItem);
  EXPECT_EQ(Tree()->GetItemImage(link.item), 8);
}

// An id that matches no well makes AddLog create a new well with the given name, even though W1 is
// already taken; the existing W1 gets no log.
TEST_F(TreeTest, LogForAnUnknownWellCreatesThatWellEvenWithATakenName) {
  frame->AddWell(Well("W1"));
  const LasLog log = NamedLog("L");
  frame->AddLog(-5, log, "W1");
  const Project& project = frame->project;
  // Two wells: the fixture-added W1 and the new W1 that owns the log.
  ASSERT_EQ(project.wells.size(), 2u);
  EXPECT_EQ(Utf8(project.wells[1].GetName()), "W1");
  EXPECT_TRUE(project.wells[0].logs.empty());
  ASSERT_EQ(project.wells[1].logs.size(), 1u);
  // The new well's link comes before its log's.
  ASSERT_EQ(project.treeLinks.size(), 3u);
  EXPECT_EQ(project.treeLinks[1].kind, TreeKind::Well);
  EXPECT_EQ(project.treeLinks[1].objectId, project.wells[1].id);
  EXPECT_EQ(project.treeLinks[2].kind, TreeKind::Log);
  EXPECT_EQ(project.treeLinks[2].objectId, log.GetID());
}

// A package goes under its well's "Completion" folder, but unlike a log it opens nothing.
TEST_F(TreeTest, PackageGoesUnderItsWellWithoutExpanding) {
  Well well("W1");
  frame->AddWell(well);
  const CompPackage package = NamedPackage("P1");
  frame->AddPackage(well.id, package);
  const Well& stored = frame->project.wells[0];
  ASSERT_EQ(stored.packages.size(), 1u);
  EXPECT_EQ(ChildTexts(Tree(), stored.packageFolderItem), (std::vector<std::string>{"P1"}));
  EXPECT_FALSE(Tree()->IsExpanded(stored.treeItem));
  EXPECT_FALSE(Tree()->IsExpanded(stored.packageFolderItem));
  const TreeLink& link = frame->project.treeLinks.back();
  EXPECT_EQ(link.kind, TreeKind::Package);
  EXPECT_EQ(link.objectId, package.GetID());
  // Packages use the same image index, 8, as logs.
  EXPECT_EQ(Tree()->GetItemImage(link.item), 8);
}

// Unlike a log, a package for an unknown well creates no well: no item, no link, nothing stored.
TEST_F(TreeTest, PackageForAnUnknownWellIsDropped) {
  frame->AddWell(Well("W1"));
  // The item count taken here proves that no item at all was added, not only that no package item
  // was.
  const size_t items = Tree()->GetCount();
  frame->AddPackage(-5, NamedPackage("P1"));
  EXPECT_EQ(Tree()->GetCount(), items);
  // The single remaining link is the well's.
  EXPECT_EQ(frame->project.treeLinks.size(), 1u);
  EXPECT_TRUE(frame->project.wells[0].packages.empty());
}

// A zone goes under the WellTop folder, which is opened, and its item uses image 9.
TEST_F(TreeTest, ZoneGoesUnderWellTopAndExpandsIt) {
  const Zone zone("Top A");
  frame->AddZone(zone);
  const Project& project = frame->project;
  ASSERT_EQ(project.zones.size(), 1u);
  EXPECT_EQ(ChildTexts(Tree(), project.wellTopRootItem), (std::vector<std::string>{"Top A"}));
  EXPECT_TRUE(Tree()->IsExpanded(project.wellTopRootItem));
  const TreeLink& link = project.treeLinks.back();
  EXPECT_EQ(link.kind, TreeKind::Zone);
  EXPECT_EQ(link.objectId, zone.id);
  EXPECT_EQ(Tree()->GetItemImage(link.item), 9);
}

// Adding a template opens every item that has children, including the well item that AddWell left
// collapsed.
TEST_F(TreeTest, TemplateExpandsTheWholeTree) {
  Well well("W1");
  frame->AddWell(well);
  const Template plotTemplate = NamedTemplate("Basic");
  frame->AddTemplate(plotTemplate);
  const Project& project = frame->project;
  ASSERT_EQ(project.templates.size(), 1u);
  EXPECT_EQ(ChildTexts(Tree(), project.templateRootItem), (std::vector<std::string>{"Basic"}));
  EXPECT_TRUE(Tree()->IsExpanded(Tree()->GetRootItem()));
  // Items without children cannot be expanded; every other one is.
  EXPECT_TRUE(Tree()->IsExpanded(project.wells[0].treeItem));
  EXPECT_TRUE(Tree()->IsExpanded(project.templateRootItem));
  const TreeLink& link = project.treeLinks.back();
  EXPECT_EQ(link.kind, TreeKind::Template);
  EXPECT_EQ(link.objectId, plotTemplate.GetID());
  EXPECT_EQ(Tree()->GetItemImage(link.item), 10);
  // The template knows its own item.
  EXPECT_EQ(project.templates[0].treeItem, link.item);
}

// Links are kept in one vector in the order objects were added, across all kinds, and FindTreeLink
// returns the position of an object's link in it.
TEST_F(TreeTest, LinksFollowTheOrderOfAdding) {
  Well well("W");
  const Zone zone("Z");
  const Template plotTemplate = NamedTemplate("T");
  const LasLog log = NamedLog("L");
  const CompPackage package = NamedPackage("P");
  frame->AddWell(well);
  frame->AddZone(zone);
  frame->AddTemplate(plotTemplate);
  frame->AddLog(well.id, log, "W");
  frame->AddPackage(well.id, package);
  const std::vector<std::pair<TreeKind, int>> expected = {
      {TreeKind::Well, well.id},
      {TreeKind::Zone, zone.id},
      {TreeKind::Template, plotTemplate.GetID()},
      {TreeKind::Log, log.GetID()},
      {TreeKind::Package, package.GetID()}};
  std::vector<std::pair<TreeKind, int>> links;
  for (const TreeLink& link : frame->project.treeLinks) {
    links.emplace_back(link.kind, link.objectId);
    // One pair is pushed per link, so links.size() - 1 is the current link's position; for the
    // third link, size 3 gives index 2.
    EXPECT_EQ(frame->project.FindTreeLink(link.objectId), static_cast<int>(links.size()) - 1);
  }
  EXPECT_EQ(links, expected);
}

// Without the loading flag, adding a zone refreshes the zone grid at once: one row per zone and
// one column per well, so Z1 and W1 give a 1 by 1 grid.
TEST_F(TreeTest, AddingRefreshesThePagesAtOnce) {
  frame->AddWell(Well("W1"));
  frame->AddZone(Zone("Z1"));
  EXPECT_EQ(ZoneGrid()->GetNumberRows(), 1);
  EXPECT_EQ(ZoneGrid()->GetNumberCols(), 1);
  EXPECT_EQ(Utf8(ZoneGrid()->GetRowLabelValue(0)), "Z1");
  EXPECT_EQ(Utf8(ZoneGrid()->GetColLabelValue(0)), "W1");
}

// Z1 is added before loading starts and shows at once; while loading is set, added objects and
// both explicit refreshes leave the page alone, and only the refresh after loading is cleared
// brings it up to date.
TEST_F(TreeTest, LoadingHoldsRefreshesBackUntilTheFinalOne) {
  ZoneGrid();
  frame->AddZone(Zone("Z1"));
  frame->loading = true;
  frame->AddWell(Well("W1"));
  frame->AddZone(Zone("Z2"));
  frame->RefreshPanels();
  frame->RefreshAllPanels();
  // The tree and the project are updated, the page is not.
  EXPECT_EQ(frame->project.zones.size(), 2u);
  EXPECT_EQ(ChildTexts(Tree(), frame->project.wellTopRootItem),
            (std::vector<std::string>{"Z1", "Z2"}));
  // One row and no columns is the grid as it was after Z1 alone, before W1 existed: neither the
  // adds nor the two refresh calls reached the page.
  EXPECT_EQ(ZoneGrid()->GetNumberRows(), 1);
  EXPECT_EQ(ZoneGrid()->GetNumberCols(), 0);
  frame->loading = false;
  frame->RefreshAllPanels();
  EXPECT_EQ(ZoneGrid()->GetNumberRows(), 2);
  EXPECT_EQ(ZoneGrid()->GetNumberCols(), 1);
}

// ResetProject is expected to drop every object and link, set popupLink back to -1, clear the
// loading flag and leave only the root and its three folders.
TEST_F(TreeTest, ResetLeavesOnlyTheRoots) {
  Well well("W1");
  frame->AddWell(well);
  frame->AddZone(Zone("Z1"));
  frame->AddTemplate(NamedTemplate("T1"));
  // popupLink and loading are set away from their reset values so the test can see ResetProject
  // restore them.
  frame->popupLink = 1;
  frame->loading = true;
  frame->ResetProject();
  EXPECT_TRUE(frame->IsProjectEmpty());
  EXPECT_TRUE(frame->project.treeLinks.empty());
  EXPECT_EQ(frame->popupLink, -1);
  EXPECT_FALSE(frame->loading);
  EXPECT_EQ(Tree()->GetCount(), 4u);
  EXPECT_EQ(ChildTexts(Tree(), Tree()->GetRootItem()),
            (std::vector<std::string>{"Well", "WellTop", "Template"}));
}

// The zone grid must already be empty whenever the tree deletes an item during CloseProject; a
// handler records rows plus columns at each deletion.
TEST_F(TreeTest, CloseProjectEmptiesTheZoneGrid) {
  frame->AddWell(Well("W1"));
  frame->AddZone(Zone("Z1"));
  // The grid is empty before the project it showed is replaced: the tree's
  // items go at that moment.
  auto cellsWhileTheTreeEmpties = std::make_shared<std::vector<int>>();
  // The lambda holds copies of both shared pointers, so the vector and the flag live as long as
  // the handler, which stays bound after the test body ends.
  auto closing = std::make_shared<bool>(true);
  wxGrid* grid = ZoneGrid();
  Tree()->Bind(
      wxEVT_TREE_DELETE_ITEM, [grid, cellsWhileTheTreeEmpties, closing](wxTreeEvent& event) {
        // Only while the project closes; the window's own teardown follows.
        if (*closing)
          cellsWhileTheTreeEmpties->push_back(grid->GetNumberRows() + grid->GetNumberCols());
        // Skip lets the tree's other handlers of the delete event run as well.
        event.Skip();
      });
  frame->CloseProject();
  // At least one deletion must have happened while closing, or the loop below would check nothing.
  ASSERT_FALSE(cellsWhileTheTreeEmpties->empty());
  for (int cells : *cellsWhileTheTreeEmpties) EXPECT_EQ(cells, 0);
  *closing = false;
  EXPECT_EQ(ZoneGrid()->GetNumberRows(), 0);
  EXPECT_EQ(ZoneGrid()->GetNumberCols(), 0);
  EXPECT_TRUE(frame->IsProjectEmpty());
}

// Emptiness is judged by wells, zones and templates; an entry in project.tools does not make the
// project non-empty.
TEST_F(TreeTest, EmptinessCountsWellsZonesAndTemplatesOnly) {
  EXPECT_TRUE(frame->IsProjectEmpty());
  frame->AddTemplate(NamedTemplate("T"));
  EXPECT_FALSE(frame->IsProjectEmpty());
  frame->ResetProject();
  frame->project.tools.emplace_back();
  EXPECT_TRUE(frame->IsProjectEmpty());
}
