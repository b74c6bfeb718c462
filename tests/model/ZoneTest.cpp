/*
 * Tests for zones, both as model objects and in their two file forms: the well-tops table and the
 * zone style list. A well-tops table starts with "#WELLTOPS" followed by the well names. It then
 * has one row per zone, holding the zone name and one depth per well, with -999.25 written where
 * the zone has none and every line ending in CRLF. Tests write a table with ExportWellTops, or
 * write raw bytes, then read it back with ReadWellTops. The zones read back are compared through
 * Entries, which turns well ids back into names. The style list holds one "width#style#colour"
 * record per zone, in zone order, written by WriteZoneStyles and applied by ReadZoneStyles.
 */
#include <gtest/gtest.h>
#include <wx/colour.h>

#include <set>
#include <string>

#include "Project.h"
#include "TestSupport.h"
#include "function.h"

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// A project with wells W1 and W2.
Project TwoWells() {
  Project project;
  project.wells.push_back(Well("W1"));
  project.wells.push_back(Well("W2"));
  return project;
}

// The zone's entries as (well name, depth), in entry order.
std::vector<std::pair<wxString, double>> Entries(const Project& project, const Zone& zone) {
  std::vector<std::pair<wxString, double>> entries;
  for (const ZoneDepth& entry : zone.depths) {
    // A well id that matches no well of the project shows as "?", so an entry left over for a lost
    // well still shows up when two lists are compared. The order is the zone's entry order, so
    // comparisons check order as well.
    const int well = project.FindWellById(entry.wellId);
    entries.emplace_back(well >= 0 ? project.wells[well].name : "?", entry.depth);
  }
  return entries;
}

}  // namespace

TEST(ZoneModel, NewZoneHasDefaultStyleRandomColourAndNewId) {
  const Zone a("Top A");
  const Zone b("Top B");
  EXPECT_EQ(a.GetName(), "Top A");
  EXPECT_TRUE(a.depths.empty());
  EXPECT_EQ(a.GetLineStyle(), 0);
  EXPECT_EQ(a.GetLineWidth(), 2);
  // A new zone has no depths, line style 0 and width 2, and its colour is held as an "rgb(...)"
  // string; two zones made one after the other never share an id.
  EXPECT_TRUE(a.GetColour().StartsWith("rgb(")) << a.GetColour();
  EXPECT_NE(a.GetID(), b.GetID());
}

// Well-top lines are drawn on white: a new zone's colour must be seen there.
TEST(ZoneModel, NewZonesGetColoursThatStandOutOnWhite) {
  using testsupport::ContrastWithWhite;
  // A fixed seed for the C generator, so that the 2000 draws come out the same on each run.
  srand(12345);
  std::set<wxString> seen;
  for (int i = 0; i < 2000; ++i) {
    const Zone zone("Z");
    const wxColour colour(zone.GetColour());
    ASSERT_TRUE(colour.IsOk()) << zone.GetColour();
    // Each of 2000 new colours must parse as a colour and reach a contrast of at least 3.0 against
    // white. Ending with more than 1500 distinct strings shows the choice is still random.
    EXPECT_GE(ContrastWithWhite(colour), 3.0) << zone.GetColour();
    seen.insert(zone.GetColour());
  }
  // Still drawn at random, not one fixed colour.
  EXPECT_GT(seen.size(), 1500u);
  // rgb(241,252,249), a colour the old draw gave, is the kind that is gone.
  EXPECT_LT(ContrastWithWhite(wxColour(241, 252, 249)), 1.1);
}

TEST(ZoneModel, SetDepthReplacesTheWellsEntryOrAppendsOne) {
  Zone zone("Top");
  zone.SetDepth(1001, 100);
  zone.SetDepth(1002, 200);
  // Setting a depth for a well that already has an entry overwrites that entry in place, so well
  // 1001 stays first with 150. A new well is appended.
  zone.SetDepth(1001, 150);
  ASSERT_EQ(zone.depths.size(), 2u);
  EXPECT_EQ(zone.depths[0].wellId, 1001);
  EXPECT_EQ(zone.depths[0].depth, 150);
  EXPECT_EQ(zone.depths[1].wellId, 1002);
  EXPECT_EQ(zone.depths[1].depth, 200);
}

TEST(ZoneWellTops, ExportMatchesGoldenFile) {
  Project project = TwoWells();
  project.zones.push_back(Zone("Top A"));
  project.zones.back().SetDepth(project.wells[0].GetID(), 1520.5);
  project.zones.push_back(Zone("Base"));
  // Entries in another order than the wells, and one for a deleted well.
  project.zones.back().SetDepth(project.wells[1].GetID(), 2000);
  // An id that matches no well of the project; the golden file shows how the export treats it. The
  // 1/3 depth fixes how a depth without a short decimal form is written, and "Empty" gives a row
  // with no depths.
  project.zones.back().SetDepth(999999, 5);
  project.zones.back().SetDepth(project.wells[0].GetID(), 1.0 / 3.0);
  project.zones.push_back(Zone("Empty"));

  ASSERT_TRUE(project.ExportWellTops("out.zone"));
  EXPECT_EQ(ReadBytes("out.zone"), ReadBytes(testsupport::TestDataPath("project/welltops.zone")));
}

TEST(ZoneWellTops, ExportTakesTheFirstOfTwoEntriesOfAWell) {
  Project project = TwoWells();
  Zone top("Top");
  // Two entries for W2 set directly, bypassing SetDepth's replacement; the export writes the first
  // one, 7. W1, which has no entry, gets -999.25.
  top.depths = {{project.wells[1].GetID(), 7}, {project.wells[1].GetID(), 8}};
  project.zones.push_back(top);
  ASSERT_TRUE(project.ExportWellTops("twice.zone"));
  EXPECT_EQ(ReadBytes("twice.zone"), "#WELLTOPS, W1, W2\r\nTop, -999.25, 7\r\n");
}

TEST(ZoneWellTops, ExportOfProjectWithoutWellsOrZonesIsTheHeaderAlone) {
  ASSERT_TRUE(Project().ExportWellTops("empty.zone"));
  // With no wells the header has no names; with no wells, each zone row holds only the zone's
  // name.
  EXPECT_EQ(ReadBytes("empty.zone"), "#WELLTOPS\r\n");
  Project zonesOnly;
  zonesOnly.zones.push_back(Zone("Top"));
  ASSERT_TRUE(zonesOnly.ExportWellTops("zones-only.zone"));
  EXPECT_EQ(ReadBytes("zones-only.zone"), "#WELLTOPS\r\nTop\r\n");
}

// The size the export's question is asked by is the size of the file the
// export writes, to the byte; counting stops once the size is past enough.
TEST(ZoneWellTops, TheTableSizeIsTheSizeOfTheFileTheExportWrites) {
  Project unicode = TwoWells();
  // Holds a comma, non-ASCII letters and a character outside the Basic Multilingual Plane, so the
  // byte count must follow UTF-8 lengths and whatever the export does with a separator inside a
  // name.
  unicode.wells[0].name = wxString::FromUTF8("Ölfeld \u00e9,\U0001F600");
  unicode.zones.push_back(Zone(wxString::FromUTF8("Zone \u0416|x")));
  // The smallest normal double, negated, gives one of the longest texts a depth can be written as.
  unicode.zones.back().SetDepth(unicode.wells[1].GetID(), -2.2250738585072e-308);
  unicode.zones.push_back(Zone(""));
  unicode.zones.back().SetDepth(unicode.wells[0].GetID(), 1.0 / 3.0);
  Project zonesOnly;
  zonesOnly.zones.push_back(Zone("Top"));
  const struct {
    const char* what;
    Project project;
  } cases[] = {{"no wells or zones", Project()},
               {"zones without wells", zonesOnly},
               {"wells without zones", TwoWells()},
               {"names beyond ASCII, long and missing depths", unicode}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.project.ExportWellTops("sized.zone"));
    // The smallest file here is "#WELLTOPS\r\n", 11 bytes, so bytes - 1 cannot wrap around.
    const uint64_t bytes = ReadBytes("sized.zone").size();
    EXPECT_EQ(c.project.WellTopsTableBytes(), bytes);
    EXPECT_EQ(c.project.WellTopsTableBytes(bytes), bytes);
    // Given a limit, the count may stop early. It is exact when the limit is the size or more, and
    // only has to exceed a limit it passes, so Fits(bytes - 1) can fail without counting the whole
    // table.
    EXPECT_GT(c.project.WellTopsTableBytes(bytes - 1), bytes - 1);
    EXPECT_TRUE(c.project.WellTopsTableFits(bytes));
    EXPECT_FALSE(c.project.WellTopsTableFits(bytes - 1));
    EXPECT_TRUE(c.project.WellTopsTableFits(100 * bytes));
  }
}

TEST(ZoneWellTops, ExportReplacesAFileAndReportsAFailedWrite) {
  testsupport::ErrorLog log;
  WriteBytes("old.zone", std::string(5000, 'x'));
  // The 5000-byte file is truncated and rewritten, not overwritten in part, so only the two-well
  // header is left.
  ASSERT_TRUE(TwoWells().ExportWellTops("old.zone"));
  EXPECT_EQ(ReadBytes("old.zone"), "#WELLTOPS, W1, W2\r\n");
  EXPECT_FALSE(TwoWells().ExportWellTops("no/such/folder/out.zone"));
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}

// The null value is written where a zone has no depth, and read back as no
// depth: each zone comes back with the depths it had and no others.
TEST(ZoneWellTops, RoundTripKeepsEveryZoneInOrderWithTheDepthsItHas) {
  Project project = TwoWells();
  project.wells.push_back(Well("W3"));
  const double depths[][3] = {{1520.5, -999.25, 0.1}, {1e-7, 123456789.12345, -5}};
  for (int z = 0; z < 2; ++z) {
    project.zones.push_back(Zone(z == 0 ? "Top A" : "Top B"));
    for (int w = 0; w < 3; ++w)
      if (depths[z][w] != kNullDepth)
        project.zones.back().SetDepth(project.wells[w].GetID(), depths[z][w]);
  }
  project.zones.push_back(Zone("Only W2"));
  project.zones.back().SetDepth(project.wells[1].GetID(), 42);
  project.zones.push_back(Zone("None"));
  ASSERT_TRUE(project.ExportWellTops("tops.zone"));

  const std::vector<Zone> zones = project.ReadWellTops("tops.zone");
  ASSERT_EQ(zones.size(), project.zones.size());
  for (size_t z = 0; z < zones.size(); ++z) {
    EXPECT_EQ(zones[z].name, project.zones[z].name);
    // Zones read back are new objects: same name and entries, but new ids.
    EXPECT_NE(zones[z].id, project.zones[z].id);
    EXPECT_EQ(Entries(project, zones[z]), Entries(project, project.zones[z])) << z;
  }
}

// A row that holds a zone's name alone, in a table of a large field, costs
// the zone and nothing for the wells: no well gets an entry, so memory goes
// with the depths the table holds, not with its width.
TEST(ZoneWellTops, RowsWithoutDepthsGiveNoEntriesWhateverTheWidth) {
  Project project;
  std::string table = "#WELLTOPS";
  for (int w = 0; w < 20000; ++w) {
    project.wells.push_back(Well("W" + IntToString(w)));
    table += ", W" + std::to_string(w);
  }
  for (int z = 0; z < 3000; ++z) table += "\r\nZone " + std::to_string(z);
  // A row of empty cells and nulls up to the last well, which has a depth.
  table += "\r\nLast";
  // w = 0 writes ", -999.25" and w = 1 writes ", ", alternating up to W19998. Every one of those
  // fields gives no depth, and the closing 1234.5 lands in W19999's column.
  for (int w = 0; w < 19999; ++w) table += w % 2 ? ", " : ", -999.25";
  table += ", 1234.5\r\n";
  WriteBytes("wide.zone", table);

  const std::vector<Zone> zones = project.ReadWellTops("wide.zone");
  ASSERT_EQ(3001u, zones.size());
  size_t held = 0;
  // Capacity, not size, is summed, so any room reserved per well for a name-only row counts
  // against the check.
  for (size_t z = 0; z < 3000; ++z) held += zones[z].depths.capacity();
  EXPECT_EQ(0u, held);
  const std::vector<std::pair<wxString, double>> last = {{"W19999", 1234.5}};
  EXPECT_EQ(last, Entries(project, zones[3000]));
}

TEST(ZoneWellTops, NamesHoldingSeparatorsReadBackAsOneRecord) {
  Project project;
  project.wells.push_back(Well("A,B"));
  project.wells.push_back(Well("C"));
  project.zones.push_back(Zone("Top, upper"));
  project.zones.back().SetDepth(project.wells[0].GetID(), 10);
  project.zones.back().SetDepth(project.wells[1].GetID(), 20);
  project.zones.push_back(Zone("Line\nbreak"));
  ASSERT_TRUE(project.ExportWellTops("sep.zone"));

  const std::vector<Zone> zones = project.ReadWellTops("sep.zone");
  ASSERT_EQ(zones.size(), 2u);
  // The exported comma inside the zone name comes back as U+201A, so the name stays one field. The
  // newline becomes a space.
  EXPECT_EQ(zones[0].name, wxString::FromUTF8("Top\u201a upper"));
  const std::vector<std::pair<wxString, double>> expected = {{"A,B", 10}, {"C", 20}};
  // The well named "A,B" is still matched to its column, so both depths come back.
  EXPECT_EQ(Entries(project, zones[0]), expected);
  EXPECT_EQ(zones[1].name, "Line break");
}

TEST(ZoneWellTops, HostileTablesGiveDefinedZonesAndNeverCrash) {
  using Depths = std::vector<std::pair<wxString, double>>;
  struct Expected {
    wxString name;
    Depths depths;
  };
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<Expected> zones;
  };
  // The rules these cases fix. The header's first field may be any marker. Well columns match
  // project wells by exact, case-sensitive name, and unknown columns are dropped. Short rows,
  // empty fields and -999.25 give no entry. A non-number reads as its leading numeric part, or 0.
  // Where a well is named twice, the later non-empty field wins. CR, LF and CRLF all end lines,
  // and blank lines are skipped.
  const std::vector<Case> cases = {
      {"empty file", "", {}},
      {"header only", "#WELLTOPS, W1, W2\r\n", {}},
      {"blank lines only", "\r\n\r\n  \r\n", {}},
      {"full row",
       "#WELLTOPS, W1, W2\r\nTop A, 1520.5, 7\r\n",
       {{"Top A", {{"W1", 1520.5}, {"W2", 7}}}}},
      {"short row gives no depth",
       "#WELLTOPS, W1, W2\r\nTop A, 1520.5\r\n",
       {{"Top A", {{"W1", 1520.5}}}}},
      {"name only", "#WELLTOPS, W1, W2\nTop\n", {{"Top", {}}}},
      {"unknown well column dropped", "#WELLTOPS, W1, W9\nTop, 1, 2\n", {{"Top", {{"W1", 1}}}}},
      {"any marker", "XYZ, W2, W1\nTop, 1, 2\n", {{"Top", {{"W2", 1}, {"W1", 2}}}}},
      {"blanks trimmed, empty rows skipped",
       "  #WELLTOPS ,  W1 ,W2 \n\n   Top A  ,  10 ,\t20  \n \t\n",
       {{"Top A", {{"W1", 10}, {"W2", 20}}}}},
      {"non-numbers read 0",
       "#WELLTOPS, W1, W2\nTop, abc, 5m\n",
       {{"Top", {{"W1", 0}, {"W2", 5}}}}},
      {"empty field gives no depth", "#WELLTOPS, W1, W2\nTop, \t, 5\n", {{"Top", {{"W2", 5}}}}},
      {"extra fields ignored", "#WELLTOPS, W1\nTop, 1, 2, 3\n", {{"Top", {{"W1", 1}}}}},
      {"null gives no depth", "#WELLTOPS, W1, W2\nTop, -999.25, 3\n", {{"Top", {{"W2", 3}}}}},
      {"trailing commas", "#WELLTOPS,W1,W2,\nTop,1,2,\n", {{"Top", {{"W1", 1}, {"W2", 2}}}}},
      {"well named twice: later column wins",
       "#WELLTOPS, W1, W1\nTop, 1, 2\n",
       {{"Top", {{"W1", 2}}}}},
      {"well named twice: missing later field keeps depth",
       "#WELLTOPS, W1, W1\nTop, 1\n",
       {{"Top", {{"W1", 1}}}}},
      {"well named twice: empty later field keeps depth",
       "#WELLTOPS, W1, W1, W2\nTop, 1, , 2\n",
       {{"Top", {{"W1", 1}, {"W2", 2}}}}},
      {"well named twice: only the later field",
       "#WELLTOPS, W1, W1\nTop, , 4\nNext, 5\n",
       {{"Top", {{"W1", 4}}}, {"Next", {{"W1", 5}}}}},
      {"case differs", "#WELLTOPS, w1\nTop, 1\n", {{"Top", {}}}},
      {"empty zone name", "#WELLTOPS, W1\n, 5\n", {{"", {{"W1", 5}}}}},
      {"CR line ends", "#WELLTOPS, W1\rA, 1\rB, 2", {{"A", {{"W1", 1}}}, {"B", {{"W1", 2}}}}},
      {"no header fields", "#WELLTOPS\nTop, 1\n", {{"Top", {}}}},
      {"binary garbage", std::string("\x01\x02\xc3(\xff,,\x00,", 9), {}},
      {"Latin-1 name",
       "#WELLTOPS, W1\nTop \xe9tage, 3\n",
       {{wxString::FromUTF8("Top \xc3\xa9tage"), {{"W1", 3}}}}},
      {"BOM", "\xEF\xBB\xBF#WELLTOPS, W1\nTop, 4\n", {{"Top", {{"W1", 4}}}}},
  };
  const Project project = TwoWells();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes("case.zone", c.bytes);
    const std::vector<Zone> zones = project.ReadWellTops("case.zone");
    ASSERT_EQ(zones.size(), c.zones.size());
    for (size_t z = 0; z < zones.size(); ++z) {
      EXPECT_EQ(zones[z].name, c.zones[z].name);
      EXPECT_EQ(Entries(project, zones[z]), c.zones[z].depths);
      // Every zone read from a table gets the default line width.
      EXPECT_EQ(zones[z].lineWidth, 2);
    }
  }
  // A missing file gives no zones rather than an error result.
  EXPECT_TRUE(project.ReadWellTops("missing.zone").empty());
}

TEST(ZoneWellTops, TablesPastTheBoundsAreRefusedWithAMessage) {
  auto rows = [](size_t count) {
    std::string text = "#WELLTOPS, W1, W2\n";
    // A header for W1 and W2 followed by count rows named Z0, Z1 and so on, each with depths 1 and
    // 2.
    for (size_t i = 0; i < count; ++i) text += "Z" + std::to_string(i) + ", 1, 2\n";
    return text;
  };
  const struct {
    const char* label;
    std::string bytes;
    size_t zones;
    const char* error;  // the one error shown, nullptr for none
  } cases[] = {
      {"as many zones as the bound", rows(Project::kMaxZones), Project::kMaxZones, nullptr},
      {"one zone too many", rows(Project::kMaxZones + 1), 0,
       "Can not read the well tops 'big.zone': they hold more than 10000 zones."},
      // A field of many wells writes lines of that length.
      {"a header and a row past a megabyte",
       "#WELLTOPS" + std::string(2 << 20, ',') + " W2\nTop" + std::string(2 << 20, ',') + " 7\n", 1,
       nullptr},
  };
  const Project project = TwoWells();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes("big.zone", c.bytes);
    testsupport::ErrorLog log;
    EXPECT_EQ(project.ReadWellTops("big.zone").size(), c.zones);
    // ExpectOne with nullptr expects no error at all.
    log.ExpectOne(c.error);
  }
}

TEST(ZoneStyles, WriteGivesOneRecordPerZoneEndingWithCrLf) {
  testsupport::ErrorLog log;
  Project project;
  EXPECT_TRUE(project.WriteZoneStyles("empty.ini"));
  // With no zones the file holds only the closing CRLF.
  EXPECT_EQ(ReadBytes("empty.ini"), "\r\n");
  project.zones.push_back(Zone("A"));
  project.zones.back().SetColour("rgb(12,34,56)");
  project.zones.push_back(Zone("B"));
  project.zones.back().SetLineWidth(5);
  project.zones.back().SetLineStyle(4);
  project.zones.back().SetColour("rgb(1, 2, 3)");
  ASSERT_TRUE(project.WriteZoneStyles("zones.ini"));
  // A record ends in a bare LF and the file ends in CRLF; colours are written exactly as set,
  // spaces included.
  EXPECT_EQ(ReadBytes("zones.ini"), "2#0#rgb(12,34,56)\n5#4#rgb(1, 2, 3)\n\r\n");
  EXPECT_FALSE(project.WriteZoneStyles("no/such/folder/zones.ini"));
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}

TEST(ZoneStyles, RoundTripRestoresEveryZoneStyle) {
  Project project;
  for (int i = 0; i < 3; ++i) {
    project.zones.push_back(Zone(IntToString(i)));
    project.zones.back().SetLineWidth(i + 1);
    project.zones.back().SetLineStyle(4 - i);
  }
  ASSERT_TRUE(project.WriteZoneStyles("zones.ini"));
  Project reopened;
  // The reopened zones start with their own random colours, so equal colours after ReadZoneStyles
  // show that the file's colours were applied, matched by position.
  for (int i = 0; i < 3; ++i) reopened.zones.push_back(Zone(IntToString(i)));
  reopened.ReadZoneStyles("zones.ini");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reopened.zones[i].GetLineWidth(), project.zones[i].GetLineWidth());
    EXPECT_EQ(reopened.zones[i].GetLineStyle(), project.zones[i].GetLineStyle());
    EXPECT_EQ(reopened.zones[i].GetColour(), project.zones[i].GetColour());
  }
}

TEST(ZoneStyles, HostileListsSetWhatTheyHoldAndLeaveTheRest) {
  struct Style {
    int width, style;
    const char* colour;  // nullptr: the zone's own colour
  };
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<Style> styles;  // for zones 0 and 1
  };
  // Line i styles zone i, with fields split at '#' and trimmed. A zone without a line, or with an
  // empty one, keeps width 2, style 0 and its own colour. A partial record sets the fields it has
  // and takes 0 and an empty colour for the rest. Numbers outside int are clamped, a sign with
  // leading digits is read and the rest dropped, and a non-number reads 0. Control characters are
  // trimmed like blanks.
  const std::vector<Case> cases = {
      {"empty file", "", {{2, 0, nullptr}, {2, 0, nullptr}}},
      {"fewer lines than zones", "3#1#rgb(1,2,3)\n\r\n", {{3, 1, "rgb(1,2,3)"}, {2, 0, nullptr}}},
      {"extra lines ignored", "3#1#a\n4#2#b\n5#3#c\n", {{3, 1, "a"}, {4, 2, "b"}}},
      {"blanks trimmed", "  7 # 2 #  rgb(9,9,9)  \r\n", {{7, 2, "rgb(9,9,9)"}, {2, 0, nullptr}}},
      {"non-numbers read 0", "abc#x1#c\n-3#+4junk#d\n", {{0, 0, "c"}, {-3, 4, "d"}}},
      {"truncated record", "6\n", {{6, 0, ""}, {2, 0, nullptr}}},
      {"empty line keeps the zone", "\n8#3#e\n", {{2, 0, nullptr}, {8, 3, "e"}}},
      {"huge number",
       "99999999999999999999#-99999999999999999999#f\n",
       {{INT_MAX, INT_MIN, "f"}, {2, 0, nullptr}}},
      {"control characters", "\x01\x02#\x7f\n", {{0, 0, ""}, {2, 0, nullptr}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Project project;
    project.zones.push_back(Zone("A"));
    project.zones.push_back(Zone("B"));
    // Saved before reading, since these colours were drawn at random and can only be compared with
    // themselves.
    const wxString ownColours[] = {project.zones[0].colour, project.zones[1].colour};
    WriteBytes("styles.ini", c.bytes);
    project.ReadZoneStyles("styles.ini");
    for (int z = 0; z < 2; ++z) {
      EXPECT_EQ(project.zones[z].lineWidth, c.styles[z].width) << z;
      EXPECT_EQ(project.zones[z].lineStyle, c.styles[z].style) << z;
      EXPECT_EQ(project.zones[z].colour,
                c.styles[z].colour ? wxString(c.styles[z].colour) : ownColours[z])
          << z;
    }
  }
  Project project;
  project.zones.push_back(Zone("A"));
  // A missing file leaves the zone's default style in place.
  project.ReadZoneStyles("missing.ini");
  EXPECT_EQ(project.zones[0].lineWidth, 2);
}
