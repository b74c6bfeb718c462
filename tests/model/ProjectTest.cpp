/*
 * Tests the in-memory Project model apart from its settings file: the state a new project starts
 * in, default names made for wells and zones, lookups by name, by id and by position, the
 * collection of curve names over all logs, and what Clear empties and keeps. Each test builds its
 * own Project and fills the public lists directly, so no file is read; tree links use a default
 * TreeItemHandle.
 */
#include <gtest/gtest.h>

#include "Project.h"

namespace {

// Builds a LAS log whose curves carry the given mnemonics in the given order.
LasLog LogWithCurves(std::initializer_list<const char*> mnemonics) {
  LasLog log;
  for (const char* mnemonic : mnemonics) log.AddCurve(mnemonic);
  return log;
}

}  // namespace

TEST(ProjectModel, NewProjectStartsEmptyWithNothingSelected) {
  const Project project;
  EXPECT_EQ(project.GetPath(), "");
  EXPECT_TRUE(project.wells.empty());
  EXPECT_TRUE(project.zones.empty());
  EXPECT_TRUE(project.templates.empty());
  EXPECT_FALSE(project.wellRootItem.IsOk());
  // A new project holds -1 in every editor index as its nothing-selected value, while the settings
  // reader gives 0 for missing keys.
  EXPECT_EQ(project.logEditorWell, -1);
  EXPECT_EQ(project.logEditorLas, -1);
  EXPECT_EQ(project.compEditorWell, -1);
  EXPECT_EQ(project.compEditorPackage, -1);
  EXPECT_EQ(project.templateEditorTemplate, -1);
  EXPECT_EQ(project.logPlot.name, "");
  EXPECT_EQ(project.logPlot.wellIndex, -1);
  EXPECT_EQ(project.logPlot.lasIndex, -1);
  EXPECT_EQ(project.logPlot.packageIndex, -1);
  EXPECT_EQ(project.logPlot.templateIndex, -1);
  EXPECT_FALSE(project.logPlot.useCustomDepth);
  EXPECT_EQ(project.logPlot.top, 0.0);
  // The log plot's depth range starts at 0 to 1000, the same as the cross section's global range
  // below.
  EXPECT_EQ(project.logPlot.bottom, 1000.0);
  EXPECT_FALSE(project.logPlot.shown);
  EXPECT_FALSE(project.crossSectionUseGlobalTemplate);
  EXPECT_EQ(project.crossSectionGlobalTemplate, 0);
  EXPECT_FALSE(project.crossSectionUseGlobalDepth);
  EXPECT_EQ(project.crossSectionGlobalTop, 0.0);
  EXPECT_EQ(project.crossSectionGlobalBottom, 1000.0);
  EXPECT_EQ(project.crossSectionFlattening, 1000);
  EXPECT_EQ(project.crossSectionFlatDepth, 0.0);
  EXPECT_EQ(project.crossSectionFlatZone, -1);
}

TEST(ProjectModel, NewWellNameTakesTheFirstFreeNumber) {
  Project project;
  // A new name is "WellName" plus the smallest number from 1 that no well's name uses, so with 1
  // and 3 taken the gap at 2 is filled before 4.
  EXPECT_EQ(project.NewWellName(), "WellName1");
  project.wells.push_back(Well("WellName1"));
  project.wells.push_back(Well("WellName3"));
  EXPECT_EQ(project.NewWellName(), "WellName2");
  project.wells.push_back(Well("WellName2"));
  EXPECT_EQ(project.NewWellName(), "WellName4");
  // The compare is exact: another letter case blocks nothing.
  Project lower;
  lower.wells.push_back(Well("wellname1"));
  EXPECT_EQ(lower.NewWellName(), "WellName1");
}

TEST(ProjectModel, NewZoneNameLooksAtZonesOnly) {
  Project project;
  project.wells.push_back(Well("ZoneName1"));
  // A well with that name blocks nothing; only the zone list is searched.
  EXPECT_EQ(project.NewZoneName(), "ZoneName1");
  project.zones.push_back(Zone("ZoneName1"));
  project.zones.push_back(Zone("ZoneName2"));
  EXPECT_EQ(project.NewZoneName(), "ZoneName3");
}

TEST(ProjectModel, NameLookupsAreExactAndFindTheFirst) {
  Project project;
  project.wells.push_back(Well("W1"));
  project.wells.push_back(Well("W2"));
  project.wells.push_back(Well("W1"));
  project.zones.push_back(Zone("Top"));
  project.tools.push_back(Tool());
  project.tools.back().name = "Packer";

  // Lookups return the index of the first exact match, so the second W1 at index 2 is never found,
  // and -1 on a miss; blanks and letter case count.
  EXPECT_EQ(project.FindWellByName("W1"), 0);
  EXPECT_EQ(project.FindWellByName("W2"), 1);
  EXPECT_EQ(project.FindWellByName(" W1"), -1);
  EXPECT_EQ(project.FindWellByName("w1"), -1);
  EXPECT_TRUE(project.WellNameExists("W2"));
  EXPECT_FALSE(project.WellNameExists("W2 "));
  EXPECT_EQ(project.FindZoneByName("Top"), 0);
  EXPECT_EQ(project.FindZoneByName("top"), -1);
  EXPECT_TRUE(project.ZoneNameExists("Top"));
  EXPECT_FALSE(project.ZoneNameExists("W1"));
  EXPECT_EQ(project.FindToolByName("Packer"), 0);
  EXPECT_EQ(project.FindToolByName("Pack"), -1);
}

TEST(ProjectModel, IdLookupsFindEachKindAndMissWithMinusOne) {
  Project project;
  project.wells.push_back(Well("A"));
  project.wells.push_back(Well("B"));
  project.wells[1].logs.push_back(LasLog());
  project.wells[1].packages.push_back(CompPackage());
  project.zones.push_back(Zone("Z"));
  project.templates.push_back(Template());
  project.toolPictureIds = {5000, 5001};
  const int logId = project.wells[1].logs[0].GetID();
  const int packageId = project.wells[1].packages[0].GetID();
  const int zoneId = project.zones[0].GetID();
  project.treeLinks.push_back(TreeLink(TreeItemHandle(), TreeKind::Well, project.wells[0].GetID()));
  project.treeLinks.push_back(TreeLink(TreeItemHandle(), TreeKind::Zone, zoneId));

  EXPECT_EQ(project.FindWellById(project.wells[1].GetID()), 1);
  // A log's id matches no well, so an id of another kind misses.
  EXPECT_EQ(project.FindWellById(logId), -1);
  EXPECT_EQ(project.FindZoneById(zoneId), 0);
  EXPECT_EQ(project.FindTemplateById(project.templates[0].GetID()), 0);
  EXPECT_EQ(project.FindTemplateById(zoneId), -1);
  // The result is the id's position in toolPictureIds, so 5001 gives 1.
  EXPECT_EQ(project.FindPictureById(5001), 1);
  EXPECT_EQ(project.FindPictureById(4999), -1);
  // The link is found by the zone's id alone, whatever its kind.
  EXPECT_EQ(project.FindTreeLink(zoneId), 1);
  EXPECT_EQ(project.FindTreeLink(logId), -1);
  // Returns the id of the well whose logs hold the id; a package id matches no log and gives -1,
  // and the package lookup mirrors this.
  EXPECT_EQ(project.GetWellIdOfLog(logId), project.wells[1].GetID());
  EXPECT_EQ(project.GetWellIdOfLog(packageId), -1);
  EXPECT_EQ(project.GetWellIdOfPackage(packageId), project.wells[1].GetID());
  EXPECT_EQ(project.GetWellIdOfPackage(logId), -1);
  EXPECT_EQ(FindWellIndexById(project.wells, project.wells[1].GetID()), 1);
  EXPECT_EQ(FindWellIndexById(project.wells, -1), -1);
  // The free function works on any well list, and an empty list misses.
  EXPECT_EQ(FindWellIndexById({}, project.wells[0].GetID()), -1);
}

TEST(ProjectModel, PositionChecksStayInsideTheLists) {
  Project project;
  project.wells.push_back(Well("A"));
  project.wells.push_back(Well("B"));
  project.wells[0].logs.push_back(LasLog());
  project.wells[1].packages.push_back(CompPackage());
  project.wells[1].packages.push_back(CompPackage());

  struct Case {
    int well, item;
    bool log, package;
  };
  // Each case gives a well index, an item index, and whether they name a log and a package: well 0
  // has one log and well 1 two packages, so {1, 2} and every negative or too-large index,
  // including INT_MIN and INT_MAX, is refused.
  const Case cases[] = {
      {0, 0, true, false},        {1, 0, false, true},        {1, 1, false, true},
      {1, 2, false, false},       {0, 1, false, false},       {-1, 0, false, false},
      {2, 0, false, false},       {0, -1, false, false},      {1, -1, false, false},
      {INT_MIN, 0, false, false}, {0, INT_MAX, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "well " << c.well << " item " << c.item);
    EXPECT_EQ(project.IsValidLogIndex(c.well, c.item), c.log);
    EXPECT_EQ(project.IsValidPackageIndex(c.well, c.item), c.package);
  }
}

TEST(ProjectModel, AllCurveNamesAreDistinctExactAndInFirstSeenOrder) {
  Project project;
  project.wells.push_back(Well("A"));
  project.wells.push_back(Well("B"));
  project.wells[0].logs.push_back(LogWithCurves({"DEPT", "GR"}));
  project.wells[0].logs.push_back(LogWithCurves({"GR", "RHOB"}));
  project.wells[1].logs.push_back(LogWithCurves({"gr", "DEPT", "NPHI"}));
  const std::vector<wxString> expected = {"DEPT", "GR", "RHOB", "gr", "NPHI"};
  // Names keep their first-seen order over wells and logs, with exact duplicates dropped, so "gr"
  // stays beside "GR" and the second "DEPT" is left out.
  EXPECT_EQ(project.GetAllCurveNames(), expected);
  EXPECT_TRUE(Project().GetAllCurveNames().empty());
}

TEST(ProjectModel, ClearKeepsToolDatabaseLinksStateAndPath) {
  Project project;
  project.wells.push_back(Well("A"));
  project.zones.push_back(Zone("Z"));
  project.templates.push_back(Template());
  project.tools.push_back(Tool());
  project.toolPictures.push_back(wxImage(4, 4));
  project.toolPictureIds.push_back(7);
  project.treeLinks.push_back(TreeLink(TreeItemHandle(), TreeKind::Well, 1234));
  project.logEditorWell = 3;
  project.crossSectionItems.push_back(PlotSetting());
  project.path = "/tmp/p.pro++";

  // Clear empties only the wells, zones and templates; the tool lists, tree links, page state and
  // path stay, so a caller that needs those reset must reset them itself.
  project.Clear();
  EXPECT_TRUE(project.wells.empty());
  EXPECT_TRUE(project.zones.empty());
  EXPECT_TRUE(project.templates.empty());
  EXPECT_EQ(project.tools.size(), 1u);
  EXPECT_EQ(project.toolPictures.size(), 1u);
  EXPECT_EQ(project.toolPictureIds.size(), 1u);
  EXPECT_EQ(project.treeLinks.size(), 1u);
  EXPECT_EQ(project.logEditorWell, 3);
  EXPECT_EQ(project.crossSectionItems.size(), 1u);
  EXPECT_EQ(project.GetPath(), "/tmp/p.pro++");
}
