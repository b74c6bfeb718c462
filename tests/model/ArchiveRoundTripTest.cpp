/*
 * Checks that a project written by SaveProjectArchive comes back whole through ReadProjectArchive.
 * It covers the exact entries and index bytes inside the zip, every object returned under fresh
 * ids, the empty project, a 20,000-well field, names that hold the index separator or a line
 * break, zone styles after a nameless zone, the progress steps, the ThrottledProgress filter and
 * the extension helper. Each test runs inside a ScopedTempDir, so every scratch folder a save or
 * open makes lands under the test's own TMPDIR and can be checked empty afterwards. Reads report
 * per-file complaints through a callback and a whole-open failure through a reason string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"
#include "IniReader.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "SampleProject.h"
#include "SavedStateSupport.h"
#include "TestSupport.h"
#include "ZipSupport.h"
#include "function.h"

using namespace archivetest;

namespace {

// Renders an id as the text the index files and entry paths hold, as a std::string so it joins the
// path literals below.
std::string Id(int id) { return Utf8(IntToString(id)); }

// Loads the tool database from files under the working folder; EXPECT rather than ASSERT, so a
// failed load is reported but the project is still returned.
Project WithToolDB() {
  Project project;
  EXPECT_TRUE(project.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  return project;
}

// The kit's sample, its package given a second item of another tool so that
// each item's tool is looked up on opening.
Project SampleProject() {
  // tools.at(3) throws if the database gave fewer than four tools, so this relies on the ToolDB
  // files holding at least four.
  Project project = testsupport::SampleProject(WithToolDB());
  CompItem cement;
  cement.Set("Cement job", project.tools.at(3), 1200, 1499.75);
  project.wells[0].packages[0].items.push_back(cement);
  return project;
}

// Compares templates by the bytes their own Save writes, not field by field; each call overwrites
// the given file.
std::string TemplateBytes(const Template& plotTemplate, const wxString& file) {
  plotTemplate.Save(file);
  return ReadBytes(file);
}

}  // namespace

TEST(ArchiveRoundTrip, ArchiveHoldsTheFolderTreeAndIndexFilesByteForByte) {
  ScopedTempDir temp("tmp");
  const Project project = SampleProject();
  NullProgressSink progress;
  wxString error;
  // Streaming error makes a failed save print the message it gave.
  ASSERT_TRUE(SaveProjectArchive(project, "field.pro++", progress, &error)) << error;
  EXPECT_TRUE(UnzipAccepts("field.pro++"));
  // A finished save leaves no temporary archive beside the target and, when no archive existed
  // before, no backup either.
  EXPECT_FALSE(wxFileExists("field.pro++.tmp"));
  EXPECT_FALSE(wxFileExists("field.pro++.bak")) << "a first save has no previous archive";
  EXPECT_TRUE(TreeBelow(temp.path).empty()) << "the scratch folder is removed";

  const Well& north = project.wells[0];
  const Well& south = project.wells[1];
  // Each well's files live in a folder named by its id. South has no logs or packages, so it gets
  // only its two index files and no ASCI or COMP entries.
  const std::string n = "Well/" + Id(north.id) + "/";
  const std::string s = "Well/" + Id(south.id) + "/";
  const std::set<std::string> expectedEntries = {
      "Well/well.ini",
      n + "asci.ini",
      n + "ASCI/" + Id(north.logs[0].id) + ".las",
      n + "ASCI/" + Id(north.logs[1].id) + ".las",
      n + "comp.ini",
      n + "COMP/" + Id(north.packages[0].id) + ".comp",
      s + "asci.ini",
      s + "comp.ini",
      "TEMPLATE/template.ini",
      "TEMPLATE/" + Id(project.templates[0].id) + ".template",
      "TEMPLATE/" + Id(project.templates[1].id) + ".template",
      "ZONES/zones.zone",
      "ZONES/zones.ini",
      "setting.ini"};
  EXPECT_EQ(expectedEntries, EntryNames("field.pro++"));

  ASSERT_TRUE(testsupport::ExtractZipFiles("field.pro++", "unpacked"));
  // Index records are fields joined by "|" and ended by "\n", and the whole file closes with
  // "\r\n"; well.ini holds id|name|x|y in well order.
  EXPECT_EQ(
      Id(north.id) + "|North 1|1234.5|-20.25\n" + Id(south.id) + "|South 2|0.1|98765.4321\n\r\n",
      ReadBytes("unpacked/Well/well.ini"));
  EXPECT_EQ(Id(north.logs[0].id) + "|Main run\n" + Id(north.logs[1].id) + "|Repeat pass\n\r\n",
            ReadBytes("unpacked/" + n + "asci.ini"));
  EXPECT_EQ(Id(north.packages[0].id) + "|Completion A|2013-05-21\n\r\n",
            ReadBytes("unpacked/" + n + "comp.ini"));
  // An index with no records is only the closing "\r\n".
  EXPECT_EQ("\r\n", ReadBytes("unpacked/" + s + "asci.ini"));
  EXPECT_EQ("\r\n", ReadBytes("unpacked/" + s + "comp.ini"));
  EXPECT_EQ(
      Id(project.templates[0].id) + "|Standard\n" + Id(project.templates[1].id) + "|Blank\n\r\n",
      ReadBytes("unpacked/TEMPLATE/template.ini"));
  // zones.ini holds width#style#colour for each zone in order; the colour text is kept exactly as
  // given, spaces included.
  EXPECT_EQ("4#3#rgb(12, 34, 56)\n2#0#rgb(1,2,3)\n\r\n", ReadBytes("unpacked/ZONES/zones.ini"));
  // The well-tops table has a header naming the wells, then one row per zone with a depth per
  // well; Base B has no depths and is written as -999.25, which the opening test expects to come
  // back as no depths at all.
  EXPECT_EQ("#WELLTOPS, North 1, South 2\r\nTop A, 1520.5, 1610.25\r\nBase B, -999.25, -999.25\r\n",
            ReadBytes("unpacked/ZONES/zones.zone"));
  // setting.ini is compared with what WriteSettings writes for the same project, not with fixed
  // bytes.
  ASSERT_TRUE(project.WriteSettings("expected-setting.ini"));
  EXPECT_EQ(ReadBytes("expected-setting.ini"), ReadBytes("unpacked/setting.ini"));
  EXPECT_EQ(TemplateBytes(project.templates[0], "expected.template"),
            ReadBytes("unpacked/TEMPLATE/" + Id(project.templates[0].id) + ".template"));
}

TEST(ArchiveRoundTrip, OpeningGivesBackEveryObjectWithNewIds) {
  ScopedTempDir temp("tmp");
  const Project project = SampleProject();
  NullProgressSink progress;
  ASSERT_TRUE(SaveProjectArchive(project, "field.pro++", progress));
  // Taken after the save, this id bounds every id of the saving run; the check near the end
  // expects each id the reader assigns to be greater.
  const int lastSavedId = NewID();

  // A separate project with the same tool database: item tools must be found in this one, not
  // carried over from the saved project.
  const Project fresh = WithToolDB();
  ProjectContents contents;
  std::vector<wxString> fileErrors;
  wxString reason;
  // The callback collects complaints about single files, while reason explains a failure of the
  // whole open; this test expects neither.
  ASSERT_TRUE(ReadProjectArchive(
      "field.pro++", fresh, contents, progress,
      [&fileErrors](const wxString& message) { fileErrors.push_back(message); }, &reason))
      << reason;
  EXPECT_TRUE(fileErrors.empty());

  std::vector<int> ids;
  ASSERT_EQ(2u, contents.wells.size());
  for (size_t w = 0; w < 2; ++w) {
    const Well& saved = project.wells[w];
    const ProjectContents::WellEntry& read = contents.wells[w];
    EXPECT_EQ(saved.name, read.well.name);
    EXPECT_EQ(saved.x, read.well.x);
    EXPECT_EQ(saved.y, read.well.y);
    // The read well carries no logs or packages itself; they are returned beside it in the
    // WellEntry.
    EXPECT_TRUE(read.well.logs.empty() && read.well.packages.empty());
    ids.push_back(read.well.id);
    ASSERT_EQ(saved.logs.size(), read.logs.size());
    for (size_t l = 0; l < saved.logs.size(); ++l) {
      const LasLog& savedLog = saved.logs[l];
      const LasLog& readLog = read.logs[l];
      EXPECT_EQ(savedLog.name, readLog.name);
      ids.push_back(readLog.id);
      ASSERT_EQ(savedLog.curves.size(), readLog.curves.size());
      for (size_t c = 0; c < savedLog.curves.size(); ++c) {
        EXPECT_EQ(savedLog.curves[c].mnemonic, readLog.curves[c].mnemonic);
        EXPECT_EQ(savedLog.curves[c].samples, readLog.curves[c].samples);
      }
    }
    ASSERT_EQ(saved.packages.size(), read.packages.size());
    for (size_t p = 0; p < saved.packages.size(); ++p) {
      const CompPackage& savedPackage = saved.packages[p];
      const CompPackage& readPackage = read.packages[p];
      EXPECT_EQ(savedPackage.name, readPackage.name);
      ASSERT_TRUE(readPackage.date.IsValid());
      // The package date survives as a valid date, matching the one written to comp.ini.
      EXPECT_EQ("2013-05-21", readPackage.date.Format("%Y-%m-%d"));
      ids.push_back(readPackage.id);
      ASSERT_EQ(savedPackage.items.size(), readPackage.items.size());
      for (size_t i = 0; i < savedPackage.items.size(); ++i) {
        const CompItem& savedItem = savedPackage.items[i];
        const CompItem& readItem = readPackage.items[i];
        EXPECT_EQ(savedItem.name, readItem.name);
        EXPECT_EQ(savedItem.tool.name, readItem.tool.name);
        // The tool is matched by name, so the item's toolId is the id of that name in the opening
        // project's database.
        EXPECT_EQ(fresh.tools[fresh.FindToolByName(savedItem.tool.name)].id, readItem.toolId)
            << "the tool is found in the opening project's database";
        EXPECT_EQ(savedItem.top, readItem.top);
        EXPECT_EQ(savedItem.bottom, readItem.bottom);
      }
    }
  }

  ASSERT_EQ(2u, contents.templates.size());
  for (size_t t = 0; t < 2; ++t) {
    EXPECT_EQ(project.templates[t].name, contents.templates[t].name);
    // Both calls write to fixed file names, so each comparison reads the bytes just saved.
    EXPECT_EQ(TemplateBytes(project.templates[t], "saved.template"),
              TemplateBytes(contents.templates[t], "read.template"));
    ids.push_back(contents.templates[t].id);
  }

  ASSERT_EQ(2u, contents.zones.size());
  // Expected zone depths point at the reopened wells' new ids, so the reader must remap the well
  // ids in the tops table.
  const int northId = contents.wells[0].well.id;
  const int southId = contents.wells[1].well.id;
  // A zone keeps the depths it has, and gets none where it had none.
  const struct {
    const char* name;
    std::vector<ZoneDepth> depths;
    int width, style;
    const char* colour;
  } zones[] = {{"Top A", {{northId, 1520.5}, {southId, 1610.25}}, 4, 3, "rgb(12, 34, 56)"},
               {"Base B", {}, 2, 0, "rgb(1,2,3)"}};
  for (size_t z = 0; z < 2; ++z) {
    const Zone& zone = contents.zones[z];
    EXPECT_EQ(zones[z].name, zone.name);
    ASSERT_EQ(zones[z].depths.size(), zone.depths.size());
    for (size_t d = 0; d < zone.depths.size(); ++d) {
      EXPECT_EQ(zones[z].depths[d].wellId, zone.depths[d].wellId);
      EXPECT_EQ(zones[z].depths[d].depth, zone.depths[d].depth);
    }
    EXPECT_EQ(zones[z].width, zone.lineWidth);
    EXPECT_EQ(zones[z].style, zone.lineStyle);
    EXPECT_EQ(zones[z].colour, zone.colour);
    ids.push_back(zone.id);
  }

  ASSERT_FALSE(contents.settingsPath.empty());
  Project restored;
  // The settings come back as a file in the unpacked folder, read into a new Project and compared
  // with the saved state of the original.
  restored.ReadSettings(IniReader(contents.settingsPath));
  testsupport::ExpectSameSavedState(restored, project);

  // Every object is new: no id of the saving run comes back.
  for (const int id : ids) EXPECT_GT(id, lastSavedId);
  std::sort(ids.begin(), ids.end());
  // After sorting, equal ids would be neighbours; adjacent_find returning end means no two objects
  // share an id.
  EXPECT_EQ(ids.end(), std::adjacent_find(ids.begin(), ids.end()));

  // The unpacked folder lives as long as the contents.
  const wxString folder = contents.folder->GetPath();
  EXPECT_TRUE(wxDirExists(folder));
  // Assigning a fresh ProjectContents drops the old folder holder, which deletes the folder from
  // disk and leaves the temporary area empty.
  contents = ProjectContents();
  EXPECT_FALSE(wxDirExists(folder));
  EXPECT_TRUE(TreeBelow(temp.path).empty());
}

// Even with nothing in it, a save writes every index file, and the well-tops table holds its
// header with no well names.
TEST(ArchiveRoundTrip, AnEmptyProjectSavesAndOpensEmpty) {
  ScopedTempDir temp("tmp");
  NullProgressSink progress;
  ASSERT_TRUE(SaveProjectArchive(Project(), "empty.pro++", progress));
  EXPECT_TRUE(UnzipAccepts("empty.pro++"));
  ASSERT_TRUE(testsupport::ExtractZipFiles("empty.pro++", "unpacked"));
  EXPECT_EQ("\r\n", ReadBytes("unpacked/Well/well.ini"));
  EXPECT_EQ("\r\n", ReadBytes("unpacked/TEMPLATE/template.ini"));
  EXPECT_EQ("\r\n", ReadBytes("unpacked/ZONES/zones.ini"));
  EXPECT_EQ("#WELLTOPS\r\n", ReadBytes("unpacked/ZONES/zones.zone"));

  ProjectContents contents;
  // The complaint callback and reason are left out here.
  ASSERT_TRUE(ReadProjectArchive("empty.pro++", Project(), contents, progress));
  EXPECT_TRUE(contents.wells.empty());
  EXPECT_TRUE(contents.templates.empty());
  EXPECT_TRUE(contents.zones.empty());
  EXPECT_FALSE(contents.settingsPath.empty()) << "setting.ini is written as usual";
}

// A field of 20,000 wells, each with a package, opens again whole: every
// well, its place and its package, and the well tops of each.
TEST(ArchiveRoundTrip, AFieldOfTwentyThousandWellsOpensWhole) {
  ScopedTempDir temp("tmp");
  constexpr int kWells = 20000;
  Project project;
  Zone zone("Top A");
  for (int i = 0; i < kWells; ++i) {
    Well well("W" + IntToString(i), i, -i);
    CompPackage package;
    package.name = "P" + IntToString(i);
    well.packages = {package};
    project.wells.push_back(well);
    // The depth is keyed by the id of the well as held in the project, 1000 + i for well i.
    zone.depths.push_back({project.wells.back().GetID(), 1000.0 + i});
  }
  project.zones = {zone};
  ProjectContents contents;
  // SaveAndReopen also fails if the reader made any complaint.
  ASSERT_TRUE(SaveAndReopen(project, Project(), contents));
  ASSERT_EQ(static_cast<size_t>(kWells), contents.wells.size());
  ASSERT_EQ(1u, contents.zones.size());
  // Samples every 997th well: 0, 997, … 19940, so 21 wells across the whole field.
  for (int i = 0; i < kWells; i += 997) {
    SCOPED_TRACE(i);
    const auto& read = contents.wells[i];
    EXPECT_EQ("W" + IntToString(i), read.well.name);
    // Wells were built with x = i and y = -i; only y is checked here.
    EXPECT_EQ(-i, read.well.y);
    ASSERT_EQ(1u, read.packages.size());
    EXPECT_EQ("P" + IntToString(i), read.packages[0].name);
    const std::vector<ZoneDepth>& tops = contents.zones[0].depths;
    // Each top is found by the reopened well's new id, so its depth proves the id remapping for
    // that well.
    const auto top = std::find_if(tops.begin(), tops.end(), [&read](const ZoneDepth& entry) {
      return entry.wellId == read.well.GetID();
    });
    ASSERT_NE(tops.end(), top);
    EXPECT_EQ(1000.0 + i, top->depth);
  }
}

// Names holding the index separator or a line break come back with
// look-alikes instead of splitting their record; blanks at their ends go.
TEST(ArchiveRoundTrip, NamesWithSeparatorsKeepTheirRecordWhole) {
  ScopedTempDir temp("tmp");
  Project project;
  // The leading and trailing blanks are trimmed, and the "|" comes back as U+00A6, so "  A|B  "
  // opens as "A¦B".
  Well well("  A|B  ", 1, 2);
  LasLog log;
  log.AddCurve("DEPT");
  // The line break is read back as a space: "run\n2" opens as "run 2".
  log.SetName("run\n2");
  well.logs = {log};
  project.wells = {well};
  Template plotTemplate;
  // Every separator is replaced, not just the first: "x|y|z" becomes "x¦y¦z".
  plotTemplate.SetName("x|y|z");
  project.templates = {plotTemplate};
  NullProgressSink progress;
  ASSERT_TRUE(SaveProjectArchive(project, "names.pro++", progress));

  ProjectContents contents;
  ASSERT_TRUE(ReadProjectArchive("names.pro++", Project(), contents, progress));
  ASSERT_EQ(1u, contents.wells.size());
  EXPECT_EQ(wxString::FromUTF8("A\u00A6B"), contents.wells[0].well.name);
  EXPECT_EQ(1, contents.wells[0].well.x);
  EXPECT_EQ(2, contents.wells[0].well.y);
  ASSERT_EQ(1u, contents.wells[0].logs.size());
  EXPECT_EQ("run 2", contents.wells[0].logs[0].name);
  ASSERT_EQ(1u, contents.templates.size());
  EXPECT_EQ(wxString::FromUTF8("x\u00A6y\u00A6z"), contents.templates[0].name);
}

// A project without wells writes a zone without a name as an empty line of
// the table (older versions let such a zone in): the zones after it keep
// their own styles, and a duplicated name still gives two zones.
TEST(ArchiveRoundTrip, EachZoneKeepsItsOwnStyleAfterALineThatGivesNoZone) {
  ScopedTempDir temp("tmp");
  Project project;
  // Zone i gets width i + 1, style i and colour rgb(i,0,0). The nameless zone at index 1 is
  // dropped on opening, so the kept indexes are 0, 2 and 3; for example, the second zone read must
  // have width 3, style 2 and colour rgb(2,0,0).
  const char* names[] = {"A", "", "B", "B"};
  for (int i = 0; i < 4; ++i) {
    Zone zone(names[i]);
    zone.SetLineWidth(i + 1);
    zone.SetLineStyle(i);
    zone.SetColour("rgb(" + IntToString(i) + ",0,0)");
    project.zones.push_back(zone);
  }
  NullProgressSink progress;
  ASSERT_TRUE(SaveProjectArchive(project, "zones.pro++", progress));
  ProjectContents contents;
  ASSERT_TRUE(ReadProjectArchive("zones.pro++", Project(), contents, progress));
  // Three zones, not two: the two zones named "B" both survive.
  ASSERT_EQ(contents.zones.size(), 3u);
  const int kept[] = {0, 2, 3};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const Zone& zone = contents.zones[k];
    const int i = kept[k];
    EXPECT_EQ(zone.GetName(), names[i]);
    EXPECT_EQ(zone.GetLineWidth(), i + 1);
    EXPECT_EQ(zone.GetLineStyle(), i);
    EXPECT_EQ(zone.GetColour(), "rgb(" + IntToString(i) + ",0,0)");
  }
}

TEST(ArchiveRoundTrip, ProgressReportsTheStepsInOrder) {
  ScopedTempDir temp("tmp");
  Project project;
  project.wells = {Well("W1"), Well("W2"), Well("W3")};
  RecordingProgress saving;
  ASSERT_TRUE(SaveProjectArchive(project, "three.pro++", saving));
  // The well steps match 80 points shared among the wells and truncated: 80/3 ≈ 26.67 gives 5, 31
  // and 58. The fixed steps follow, and the save ends at (100, "").
  const std::vector<std::pair<int, wxString>> savingSteps = {
      {2, "Creating temporary files..."}, {5, "Saving well las file & completion data..."},
      {5, "Saving well W1 data... "},     {31, "Saving well W2 data... "},
      {58, "Saving well W3 data... "},    {90, "Saving templates data..."},
      {93, "Saving zones data..."},       {95, "Saving panel data..."},
      {97, "Compressing project..."},     {100, ""}};
  EXPECT_EQ(savingSteps, saving.steps);

  // The same recorder is reused for the four-well save; only the opening steps are checked after
  // it.
  project.wells.push_back(Well("W4"));
  ASSERT_TRUE(SaveProjectArchive(project, "four.pro++", saving));
  RecordingProgress opening;
  ProjectContents contents;
  ASSERT_TRUE(ReadProjectArchive("four.pro++", Project(), contents, opening));
  // Four wells share 80 points here too, 20 each from 10: 10, 30, 50 and 70. The opening records
  // no final 100 step.
  const std::vector<std::pair<int, wxString>> openingSteps = {
      {5, "Initialization"},
      {10, "Opening well data"},
      {10, "Opening las & completion data of each well"},
      {10, "Opening las and completion data of W1"},
      {30, "Opening las and completion data of W2"},
      {50, "Opening las and completion data of W3"},
      {70, "Opening las and completion data of W4"},
      {90, "Opening templates"},
      {92, "Opening well tops data"}};
  EXPECT_EQ(openingSteps, opening.steps);
}

// A save or open of a field of thousands of wells would otherwise redraw
// the progress dialog once per well, or once per point of its figure.
TEST(ThrottledProgress, PassesOnLargeMovesAtOnceAndTheRestAsTimeGoesBy) {
  RecordingProgress shown;
  // The test's own clock: it moves only when the test says.
  std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
  // ThrottledProgress forwards to shown only the updates that pass its rules, using the given
  // clock.
  ThrottledProgress progress(shown, [&now] { return now; });
  auto wait = [&now](int milliseconds) { now += std::chrono::milliseconds(milliseconds); };
  // Quick items: only moves of 5 points or more.
  for (int i = 0; i < 1000; ++i) progress.Update(10 + i / 100, "item " + IntToString(i));
  std::vector<std::pair<int, wxString>> expected = {{10, "item 0"}, {15, "item 500"}};
  EXPECT_EQ(expected, shown.steps);
  // A few items of a long way each: every one.
  for (int figure = 25; figure <= 85; figure += 20) progress.Update(figure, "well");
  for (int figure = 25; figure <= 85; figure += 20) expected.emplace_back(figure, "well");
  EXPECT_EQ(expected, shown.steps);

  // A move of a point passes once 40 ms have gone; the same figure waits
  // for a tenth of a second, so a slow item still shows its name.
  const struct {
    int wait;  // milliseconds since the step before
    int percent;
    const char* text;
    bool passes;
  } steps[] = {
      {39, 86, "a point too soon", false},
      {1, 86, "a point after 40 ms", true},
      {0, 87, "at once", false},
      {39, 87, "39 ms on", false},
      {60, 86, "the same figure, 99 ms on", false},
      {1, 86, "the same figure, 100 ms on", true},
      {0, 81, "five points back", true},
      {0, 84, "three points on", false},
      {45, 84, "45 ms on", true},
      {0, 99, "fifteen points on", true},
      {0, 100, "the end, at once", true},
      {0, 100, "the end again", false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.text);
    wait(step.wait);
    progress.Update(step.percent, step.text);
    if (step.passes) expected.emplace_back(step.percent, step.text);
    // Checked after every step, so a step that passes too early or not at all is caught at that
    // step.
    EXPECT_EQ(expected, shown.steps);
  }
}

TEST(ArchiveRoundTrip, ProjectExtensionIsAddedWhenMissing) {
  const struct {
    const char* chosen;
    const char* expected;
  } cases[] = {{"/data/field", "/data/field.pro++"},
               {"/data/field.pro++", "/data/field.pro++"},
               {"/data/FIELD.PRO++", "/data/FIELD.PRO++"},
               {"/data/field.pro", "/data/field.pro.pro++"},
               {"/data/field.pro++.old", "/data/field.pro++.old.pro++"},
               {"", ""}};
  // ".pro++" is added unless the name already ends in it, in any case. "field.pro" gets it
  // appended rather than replaced, and an empty name stays empty.
  for (const auto& c : cases) EXPECT_EQ(c.expected, WithProjectExtension(c.chosen)) << c.chosen;
}
