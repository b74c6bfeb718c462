#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DelimitedTable.h"
#include "Project.h"
#include "ProjectUnpacker.h"
#include "TestSupport.h"
#include "WellTopImport.h"

namespace {

const double kNull = -999.25;

// Wells W1, W2, W3 and zone "Old" with depths in W1 and W3.
Project ThreeWells() {
  Project project;
  for (const char* name : {"W1", "W2", "W3"}) project.wells.push_back(Well(name));
  Zone old("Old");
  old.SetDepth(project.wells[0].GetID(), 10);
  old.SetDepth(project.wells[2].GetID(), 30);
  project.zones.push_back(old);
  return project;
}

DelimitedTable Table(std::initializer_list<const char*> texts, const wxString& delimiters = ",") {
  std::vector<wxString> lines;
  for (const char* text : texts) lines.push_back(text);
  return DelimitedTable::Parse(lines, delimiters, 1);
}

WellTopImportResult Import(Project& project, const DelimitedTable& table, std::vector<int> columns,
                           bool create = true, int nameColumn = 0) {
  return ImportWellTopTable(project, table, nameColumn, columns, create,
                            [&project](Zone zone) { project.zones.push_back(std::move(zone)); });
}

// The depth of the well's first entry, or "none" as NaN.
double DepthOf(const Project& project, const wxString& zoneName, int well) {
  const int zone = project.FindZoneByName(zoneName);
  if (zone < 0) return std::nan("");
  for (const ZoneDepth& entry : project.zones[zone].depths)
    if (entry.wellId == project.wells[well].GetID()) return entry.depth;
  return std::nan("");
}

}  // namespace

TEST(WellTopImport, CreatesZonesAndSetsTheDepthOfEveryWellWithAColumn) {
  Project project = ThreeWells();
  Import(project, Table({"Top A,100,200,300", "Top B,110,210,310"}), {1, 2, 3});
  ASSERT_EQ(project.zones.size(), 3u);
  EXPECT_EQ(project.zones[1].GetName(), "Top A");
  EXPECT_EQ(project.zones[1].GetLineStyle(), 0);
  EXPECT_EQ(project.zones[1].GetLineWidth(), 2);
  EXPECT_EQ(DepthOf(project, "Top A", 0), 100);
  EXPECT_EQ(DepthOf(project, "Top A", 2), 300);
  EXPECT_EQ(DepthOf(project, "Top B", 1), 210);
  EXPECT_EQ(project.zones[2].depths.size(), 3u);
}

TEST(WellTopImport, AnExistingZoneChangesOnlyTheWellsWithAColumn) {
  Project project = ThreeWells();
  // W1 ignored, W2 new, W3 replaced.
  Import(project, Table({"Old,1,2,3"}), {-1, 2, 3});
  ASSERT_EQ(project.zones.size(), 1u);
  EXPECT_EQ(DepthOf(project, "Old", 0), 10);
  EXPECT_EQ(DepthOf(project, "Old", 1), 2);
  EXPECT_EQ(DepthOf(project, "Old", 2), 3);
  EXPECT_EQ(project.zones[0].depths.size(), 3u);
}

TEST(WellTopImport, EmptyCellsAndColumnsBeyondTheTableGiveNoDepthRatherThanZero) {
  Project project = ThreeWells();
  // W1: empty cell, W2: a number with its unit, W3: a column beyond the table.
  const WellTopImportResult result =
      Import(project, Table({"Old,,12.5m", "New,0, 7 ft"}), {1, 2, 7});
  EXPECT_EQ(result.rowsLeftOut, 0);
  EXPECT_EQ(result.cellsLeftOut, 0);
  EXPECT_EQ(WellTopImportMessage(result), "");
  EXPECT_EQ(DepthOf(project, "Old", 0), kNull);
  EXPECT_EQ(DepthOf(project, "Old", 1), 12.5);
  EXPECT_EQ(DepthOf(project, "Old", 2), kNull);
  EXPECT_EQ(DepthOf(project, "New", 0), 0);
  EXPECT_EQ(DepthOf(project, "New", 1), 7);
}

// A zone holds an entry only for a well with a depth: whatever stands for
// no depth adds none, and is never depth 0; a well that had one keeps its
// entry, now the null depth, as a cleared Zone Editor cell does.
TEST(WellTopImport, NoDepthAddsNoEntryAndClearsOneTheWellHad) {
  const struct {
    const char* cell;
    int column;
  } cases[] = {{"", 1},           {"   ", 1},         {"-999.25", 1},
               {" -999.250 ", 1}, {"-9.9925e2 m", 1}, {"12", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    Project project = ThreeWells();
    const std::string line = std::string("New,") + c.cell;
    const std::string old = std::string("Old,") + c.cell;
    const WellTopImportResult result =
        Import(project, Table({line.c_str(), old.c_str()}), {c.column, c.column, -1});
    EXPECT_EQ(WellTopImportMessage(result), "");
    ASSERT_EQ(project.zones.size(), 2u);
    EXPECT_TRUE(project.zones[1].depths.empty());
    // W1 had 10 and now has no depth; W2 had none and still has no entry.
    ASSERT_EQ(project.zones[0].depths.size(), 2u);
    EXPECT_EQ(DepthOf(project, "Old", 0), kNull);
    EXPECT_TRUE(std::isnan(DepthOf(project, "Old", 1)));
    EXPECT_EQ(DepthOf(project, "Old", 2), 30);
  }
}

// A project of more zones than its well-tops table may hold could be saved
// but never opened: a table that would make it so changes nothing at all.
TEST(WellTopImport, ATableThatWouldPassTheZoneLimitChangesNothing) {
  Project project = ThreeWells();
  for (size_t k = project.zones.size(); k + 1 < Project::kMaxZones; ++k)
    project.zones.push_back(Zone(wxString::Format("Z%zu", k)));
  const Project before = project;
  // Two new names, and a row for a zone the project has.
  const DelimitedTable twoNew = Table({"Old,1,2,3", "A,4", "B,5", "A,6"});
  WellTopImportResult result = Import(project, twoNew, {1, 2, 3});
  EXPECT_TRUE(result.Refused());
  EXPECT_EQ(WellTopImportRefusal(result),
            "A project holds at most 10000 zones; this table would make them 10001. Nothing was "
            "imported.");
  ASSERT_EQ(project.zones.size(), before.zones.size());
  EXPECT_EQ(project.zones[0].depths.size(), 2u);
  EXPECT_EQ(DepthOf(project, "Old", 0), 10);
  // Without creation, or with one new name, the project reaches the limit.
  EXPECT_FALSE(Import(project, twoNew, {1, 2, 3}, false).Refused());
  EXPECT_EQ(DepthOf(project, "Old", 1), 2);
  result = Import(project, Table({"A,7", "Old,8", "A,9"}), {1, -1, -1});
  EXPECT_FALSE(result.Refused());
  ASSERT_EQ(project.zones.size(), Project::kMaxZones);
  EXPECT_EQ(DepthOf(project, "A", 0), 9);
  EXPECT_EQ(DepthOf(project, "Old", 0), 8);
  // Full: a row of a zone it has is still read.
  EXPECT_TRUE(Import(project, Table({"Old,11", "C,1"}), {1, -1, -1}).Refused());
  EXPECT_FALSE(Import(project, Table({"Old,11"}), {1, -1, -1}).Refused());
  EXPECT_EQ(DepthOf(project, "Old", 0), 11);
}

TEST(WellTopImport, ACellThatIsNotOneNumberIsLeftOutAloneAndNamed) {
  Project project = ThreeWells();
  const DelimitedTable table =
      Table({"Old;1,784.5;5", "Top A;1500,5;6", "Top B;abc;7", "Top C;1500 1600;8",
             "Top D; 1e400 ;9", "Top E;1784.5;10", "Top F;x;y"},
            ";");
  const WellTopImportResult result = Import(project, table, {1, 2, -1});
  EXPECT_EQ(result.rowsLeftOut, 0);
  EXPECT_EQ(result.cellsLeftOut, 7);
  // The well keeps what it had; the row's other cells are read.
  EXPECT_EQ(DepthOf(project, "Old", 0), 10);
  EXPECT_EQ(DepthOf(project, "Old", 1), 5);
  ASSERT_EQ(project.zones.size(), 7u);
  const double w2[] = {6, 7, 8, 9, 10};
  const char* zones[] = {"Top A", "Top B", "Top C", "Top D", "Top E"};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(zones[k]);
    EXPECT_EQ(project.zones[k + 1].GetName(), zones[k]);
    EXPECT_EQ(DepthOf(project, zones[k], 1), w2[k]);
    if (k < 4) {
      EXPECT_TRUE(std::isnan(DepthOf(project, zones[k], 0)));
    }
  }
  EXPECT_EQ(DepthOf(project, "Top E", 0), 1784.5);
  EXPECT_TRUE(project.zones[6].depths.empty());
  EXPECT_EQ(WellTopImportMessage(result),
            "7 cells of the table were left out: a depth must be one number, such as 1784.5, "
            "with \".\" as the decimal point.\n"
            "Zone \"Old\", well \"W1\": \"1,784.5\"\n"
            "Zone \"Top A\", well \"W1\": \"1500,5\"\n"
            "Zone \"Top B\", well \"W1\": \"abc\"\n"
            "Zone \"Top C\", well \"W1\": \"1500 1600\"\n"
            "Zone \"Top D\", well \"W1\": \"1e400\"\n"
            "and 2 more.");
}

// A zone row of ten wells with nine good depths and one written with a
// thousands separator keeps the nine.
TEST(WellTopImport, NineGoodDepthsOfARowAreKeptBesideABadOne) {
  Project project;
  std::vector<int> columns;
  wxString line = "TopH";
  for (int w = 0; w < 10; ++w) {
    project.wells.push_back(Well(wxString::Format("W%d", w + 1)));
    columns.push_back(w + 1);
    line += w == 6 ? wxString("\t1,784.1") : wxString::Format("\t%d", 1700 + w);
  }
  const WellTopImportResult result =
      Import(project, DelimitedTable::Parse(std::vector<wxString>{line}, "\t", 1), columns);
  for (int w = 0; w < 10; ++w) {
    SCOPED_TRACE(w);
    if (w == 6)
      EXPECT_TRUE(std::isnan(DepthOf(project, "TopH", w)));
    else
      EXPECT_EQ(DepthOf(project, "TopH", w), 1700 + w);
  }
  EXPECT_EQ(WellTopImportMessage(result),
            "1 cell of the table was left out: a depth must be one number, such as 1784.5, with "
            "\".\" as the decimal point.\n"
            "Zone \"TopH\", well \"W7\": \"1,784.1\"");
}

// Rows are read in order, so a bad cell of a later row of a zone leaves
// the depth an earlier row gave; wells sharing a column each lose the cell.
TEST(WellTopImport, ABadCellOfALaterRowKeepsTheDepthOfAnEarlierOne) {
  Project project = ThreeWells();
  const WellTopImportResult result =
      Import(project, Table({"Old,1,2", "Old,x,3", "Old,,4"}), {1, 2, 1});
  EXPECT_EQ(DepthOf(project, "Old", 0), kNull);
  EXPECT_EQ(DepthOf(project, "Old", 1), 4);
  EXPECT_EQ(DepthOf(project, "Old", 2), kNull);
  Import(project, Table({"Old,5,6", "Old,x,7"}), {1, 2, 1});
  EXPECT_EQ(DepthOf(project, "Old", 0), 5);
  EXPECT_EQ(DepthOf(project, "Old", 2), 5);
  EXPECT_EQ(result.cellsLeftOut, 2);
  EXPECT_EQ(WellTopImportMessage(result),
            "2 cells of the table were left out: a depth must be one number, such as 1784.5, "
            "with \".\" as the decimal point.\n"
            "Zone \"Old\", well \"W1\": \"x\"\n"
            "Zone \"Old\", well \"W3\": \"x\"");
}

TEST(WellTopImport, TheMessageCountsRowsWithoutANameThenTheCells) {
  Project project = ThreeWells();
  const WellTopImportResult result =
      Import(project, Table({",1,2", " ,x", "New,2,abc", "Next,3,4"}), {1, 2, -1});
  EXPECT_EQ(result.rowsLeftOut, 2);
  EXPECT_EQ(DepthOf(project, "New", 0), 2);
  EXPECT_EQ(WellTopImportMessage(result),
            "2 rows of the table were left out: each needs a zone name of at most 1000 characters "
            "without \",\".\n\n"
            "1 cell of the table was left out: a depth must be one number, such as 1784.5, with "
            "\".\" as the decimal point.\n"
            "Zone \"New\", well \"W2\": \"abc\"");
  WellTopImportResult rowsOnly;
  rowsOnly.rowsLeftOut = 1;
  EXPECT_EQ(WellTopImportMessage(rowsOnly),
            "1 row of the table was left out: each needs a zone name of at most 1000 characters "
            "without \",\".");
}

TEST(WellTopImport, WithoutCreationARowOfAnUnknownZoneIsSkipped) {
  Project project = ThreeWells();
  Import(project, Table({"Missing,1,2,3", "Old,4,5,6"}), {1, 2, 3}, false);
  ASSERT_EQ(project.zones.size(), 1u);
  EXPECT_EQ(DepthOf(project, "Old", 0), 4);
  EXPECT_EQ(project.zones[0].depths.size(), 3u);
}

TEST(WellTopImport, NamesAreTrimmedRepeatedOnesWorkOnOneZoneAndEmptyOnesAreLeftOut) {
  Project project = ThreeWells();
  EXPECT_EQ(Import(project, Table({" A ,1", "A,2", " ,3", "B,4"}), {1, -1, -1}).rowsLeftOut, 1);
  ASSERT_EQ(project.zones.size(), 3u);
  EXPECT_EQ(project.zones[1].GetName(), "A");
  EXPECT_EQ(DepthOf(project, "A", 0), 2);
  EXPECT_EQ(project.zones[1].depths.size(), 1u);
  // The name column lies beyond the table: no row has a name.
  EXPECT_EQ(Import(project, Table({"C,1", "D,2"}), {1, -1, -1}, true, 5).rowsLeftOut, 2);
  EXPECT_EQ(project.zones.size(), 3u);
}

TEST(WellTopImport, TheFirstOfTwoEntriesForAWellIsTheOneReplaced) {
  Project project = ThreeWells();
  const int w2 = project.wells[1].GetID();
  project.zones[0].depths.push_back(ZoneDepth{w2, 5});
  project.zones[0].depths.push_back(ZoneDepth{w2, 6});
  Import(project, Table({"Old,99"}), {-1, 1, -1});
  ASSERT_EQ(project.zones[0].depths.size(), 4u);
  EXPECT_EQ(project.zones[0].depths[2].depth, 99);
  EXPECT_EQ(project.zones[0].depths[3].depth, 6);
}

TEST(WellTopImport, AZoneNameTheTableCannotHoldLeavesItsRowOutCounted) {
  Project project = ThreeWells();
  // Each row of a refused name is left out, the name judged once or not.
  EXPECT_EQ(Import(project, Table({"Top,A;1", "Base;2", "Top,A;4", "Mid|1;3"}, ";"), {1, -1, -1})
                .rowsLeftOut,
            2);
  ASSERT_EQ(project.zones.size(), 3u);
  EXPECT_EQ(project.zones[1].GetName(), "Base");
  EXPECT_EQ(project.zones[2].GetName(), "Mid|1");
  EXPECT_EQ(DepthOf(project, "Mid|1", 0), 3);
}

// What Zonation > Export writes of a field of the most wells a project holds,
// Zonation > Import reads back: every zone with the depths it has and no
// others, each well's from its own column.
TEST(WellTopImport, TheExportOfAFieldOfTheMostWellsIsImportedBack) {
  const size_t wells = ProjectUnpacker::kMaxObjects;
  Project exported;
  exported.wells.reserve(wells);
  for (size_t w = 0; w < wells; ++w)
    exported.wells.push_back(Well(wxString::Format("Well-%06zu", w)));
  for (int z = 0; z < 3; ++z) {
    Zone zone(wxString::Format("Top %d", z));
    // Every seventh well has no depth for the zone.
    for (size_t w = 0; w < wells; ++w)
      if ((w + z) % 7 != 0)
        zone.depths.push_back(ZoneDepth{exported.wells[w].GetID(), 1000 + z * 100 + w * 0.25});
    exported.zones.push_back(zone);
  }
  ASSERT_TRUE(exported.ExportWellTops("field.txt"));

  DelimitedText text;
  wxString error;
  ASSERT_TRUE(text.Read("field.txt", &error)) << error;
  // The header names the wells; the zone names are the first column, well w
  // has column w + 1.
  const DelimitedTable table = DelimitedTable::Parse(text, ",", 2);
  ASSERT_EQ(table.GetRowCount(), 3);
  Project imported;
  imported.wells = exported.wells;
  std::vector<int> columns(wells);
  for (size_t w = 0; w < wells; ++w) columns[w] = static_cast<int>(w + 1);
  const WellTopImportResult result = Import(imported, table, columns);
  EXPECT_EQ(result.rowsLeftOut, 0);
  EXPECT_EQ(result.cellsLeftOut, 0);
  ASSERT_EQ(imported.zones.size(), exported.zones.size());
  for (size_t z = 0; z < exported.zones.size(); ++z) {
    SCOPED_TRACE(z);
    EXPECT_EQ(imported.zones[z].GetName(), exported.zones[z].GetName());
    const std::vector<ZoneDepth>& depths = imported.zones[z].depths;
    ASSERT_EQ(depths.size(), exported.zones[z].depths.size());
    size_t differing = 0;
    for (size_t e = 0; e < depths.size(); ++e)
      if (depths[e].wellId != exported.zones[z].depths[e].wellId ||
          depths[e].depth != exported.zones[z].depths[e].depth)
        ++differing;
    EXPECT_EQ(differing, 0u);
  }
}
