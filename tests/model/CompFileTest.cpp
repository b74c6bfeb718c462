/*
 * Tests the completion-package file format through Project::ExportCompletion and
 * CompPackage::Load, comparing exported bytes with a golden file and reading files back. Helpers
 * in the anonymous namespace build projects of named tools and one-well packages. Rows flattens a
 * package into (item name, tool name, top, bottom) tuples, so a whole package is checked with one
 * EXPECT_EQ. Tests write and read files by name in the working directory; ErrorLog collects
 * reported errors, and FakeUserServices answers and records message boxes.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "FakeUserServices.h"
#include "Project.h"
#include "TestSupport.h"
#include "function.h"

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Only the name is set; every other field keeps Tool's defaults, so tests tell tools apart by name
// and id alone.
Tool NamedTool(const wxString& name) {
  Tool tool;
  tool.name = name;
  return tool;
}

// Wraps CompItem::Set so an item can be built inside a braced list.
CompItem Item(const wxString& name, const Tool& tool, double top, double bottom) {
  CompItem item;
  item.Set(name, tool, top, bottom);
  return item;
}

// The tools of the golden file: a comma in the third name.
Project GoldenProject() {
  // The order matters: the tests index project.tools[0..2] and expect these names in the golden
  // rows.
  Project project;
  project.tools = {NamedTool("Tubing 2 7/8\""), NamedTool("Packer 7\""),
                   NamedTool("Gauge, Memory")};
  return project;
}

// One well, one package: an item of each kind the writer must handle.
Project GoldenPackageProject() {
  Project project = GoldenProject();
  CompPackage package;
  package.name = "Main string";
  // The deleted tool is absent from project.tools, so the file names a tool that no reading
  // database holds. The items cover blanks around a name, a comma in a name, a depth with more
  // digits than survive, a non-ASCII name and a top below its bottom.
  const Tool deleted = NamedTool("Removed from the database");
  package.items = {
      Item("Tubing", project.tools[0], 0, 1500.25),
      Item("  Packer ", project.tools[1], 1500.25, 1502.5),
      Item("Gauge", project.tools[2], 1502.5, 1503),
      Item("Plug, lower", deleted, 1600, 1601.123456789012345),
      Item(wxString::FromUTF8("\xc3\x9cn\xc3\xaf"
                              "code \xc3\xb1"
                              "ame"),
           project.tools[0], 0.1, -999.25),
  };
  // ExportCompletion(0, 0, ...) addresses this first well and its first package.
  Well well("Well-01");
  well.packages.push_back(package);
  project.wells.push_back(well);
  return project;
}

using Row = std::tuple<wxString, wxString, double, double>;  // item, tool, top, bottom

// Tools are compared by name, not id, because ids differ between projects built separately.
std::vector<Row> Rows(const CompPackage& package) {
  std::vector<Row> rows;
  for (const CompItem& item : package.items)
    rows.emplace_back(item.name, item.tool.name, item.top, item.bottom);
  return rows;
}

// A written file starts with these four CRLF-ended lines; an empty package exports exactly these
// bytes.
const std::string kHeader = "#COMPLETION\r\n#W\r\n#P\r\n#Invalid\r\n";

}  // namespace

// The comparison is byte for byte, so any change to separators, line ends, trimming or number
// format needs a new golden file.
TEST(CompFile, WriterMatchesGoldenFile) {
  const Project project = GoldenPackageProject();
  ASSERT_TRUE(project.ExportCompletion(0, 0, true, "out.comp"));
  EXPECT_EQ(ReadBytes("out.comp"), ReadBytes(testsupport::TestDataPath("comp/package.comp")));
}

TEST(CompFile, ReadingTheGoldenFileGivesItsItems) {
  const Project project = GoldenProject();
  CompPackage package;
  // Load must keep the package's own id, take the name from the file name without its extension,
  // and set a date no earlier than the start of the load.
  const int ownId = package.id;
  const wxDateTime before = wxDateTime::Now();
  package.Load(testsupport::TestDataPath("comp/package.comp"), project);

  EXPECT_EQ(package.id, ownId);
  EXPECT_EQ(package.name, "package");
  ASSERT_TRUE(package.date.IsValid());
  EXPECT_GE(package.date.GetTicks(), before.GetTicks());
  const wxString unicode = wxString::FromUTF8(
      "\xc3\x9cn\xc3\xaf"
      "code \xc3\xb1"
      "ame");
  // The golden file is read with its own GoldenProject, so items find their tools by name only.
  // The blanks around "  Packer " are gone, and 1601.123456789012345 comes back as 1601.123456789.
  const std::vector<Row> expected = {
      {"Tubing", "Tubing 2 7/8\"", 0, 1500.25},
      {"Packer", "Packer 7\"", 1500.25, 1502.5},
      // The look-alike written for the comma still finds the tool.
      {"Gauge", "Gauge, Memory", 1502.5, 1503},
      // A tool the database lacks: the item keeps its name.
      {wxString::FromUTF8("Plug\xe2\x80\x9a lower"), "Removed from the database", 1600,
       1601.123456789},
      {unicode, "Tubing 2 7/8\"", 0.1, -999.25},
  };
  EXPECT_EQ(Rows(package), expected);
  // Items refer to the records of the database they were read with; the
  // item of an unknown tool to none.
  EXPECT_EQ(package.items[1].toolId, project.tools[1].id);
  EXPECT_EQ(package.items[2].toolId, project.tools[2].id);
  // The unknown tool's item gets an id unlike every database record.
  for (const Tool& tool : project.tools) EXPECT_NE(package.items[3].toolId, tool.id);
  // No picture is attached, so the item has nothing to draw.
  EXPECT_FALSE(package.items[3].tool.picture.IsOk());
}

// The items are out of depth order (c, b, a) so that any sorting would show. They include a
// negative top, a tiny bottom of 1e-5, and a name holding a line break.
TEST(CompFile, RoundTripKeepsNamesToolsDepthsAndOrder) {
  Project project;
  project.tools = {NamedTool("Casing"), NamedTool("Tubing"), NamedTool("Packer")};
  CompPackage package;
  package.name = "Original";
  package.date = wxDateTime(1, wxDateTime::Mar, 2020, 10, 30, 0);
  package.items = {Item("c", project.tools[0], 0, 2500.1234567891),
                   Item("b", project.tools[2], 1234.5678901234, 1236),
                   Item("a", project.tools[1], -12.5, 1e-5),
                   Item("Two\nlines", project.tools[1], 3, 4)};
  Well well("W");
  well.packages.push_back(package);
  project.wells.push_back(well);
  ASSERT_TRUE(project.ExportCompletion(0, 0, true, "roundtrip.comp"));

  // Reads the file as text to check the date line on its own.
  const wxArrayString lines = [] {
    wxString text;
    ReadTextFile("roundtrip.comp", text);
    return SplitLines(text);
  }();
  ASSERT_GE(lines.size(), 4u);
  // A package dated 1 Mar 2020 10:30 writes "#2020-03-01", so the time of day is not kept.
  EXPECT_EQ(lines[3], "#2020-03-01");

  CompPackage read;
  read.Load("roundtrip.comp", project);
  const std::vector<Row> expected = {{"c", "Casing", 0, 2500.1234567891},
                                     {"b", "Packer", 1234.5678901234, 1236},
                                     {"a", "Tubing", -12.5, 1e-5},
                                     // A line break in a name must not split the record.
                                     {"Two lines", "Tubing", 3, 4}};
  EXPECT_EQ(Rows(read), expected);
  EXPECT_EQ(read.name, "roundtrip");
  // Loaded items get ids of their own, not those of the exported items.
  for (size_t i = 0; i < read.items.size(); ++i) EXPECT_NE(read.items[i].id, package.items[i].id);
}

// With no date ever set, the fourth header line is "#Invalid", and no item lines follow.
TEST(CompFile, PackageWithoutItemsIsTheHeaderOnly) {
  Project project;
  Well well("W");
  CompPackage package;
  package.name = "P";
  well.packages.push_back(package);
  project.wells.push_back(well);
  ASSERT_TRUE(project.ExportCompletion(0, 0, true, "empty.comp"));
  EXPECT_EQ(ReadBytes("empty.comp"), kHeader);

  CompPackage read;
  // This item is already present, so the check shows that Load replaces the items rather than
  // appending to them.
  read.items.push_back(CompItem());
  read.Load("empty.comp", project);
  EXPECT_TRUE(read.items.empty());
}

// Each case loads a different file with the same name, so the package name is always "hostile".
// The expected rows show several reader rules. Tabs before a comma are trimmed, and blank lines
// give nothing. Missing fields give an empty name or 0, while "12.5m" gives 12.5. Fields past the
// fourth are ignored. LF, CR and CRLF ends are all accepted, and the first four lines are skipped
// whatever they hold. Tool names match case-sensitively, and the unmatched name is kept.
TEST(CompFile, HostileInputsGiveDefaultsNeverACrash) {
  Project project;
  project.tools = {NamedTool("First"), NamedTool("Second")};
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {"empty file", "", {}},
      {"three header lines", "#COMPLETION\r\n#W\r\n#P\r\n", {}},
      {"header only, no final line end", "#COMPLETION\n#W\n#P\n#Invalid", {}},
      {"blank and white-space lines yield no items",
       kHeader + "A\t,Second\t,1\t,2\r\n\r\n   \t \r\nB\t,First\t,3\t,4",
       {{"A", "Second", 1, 2}, {"B", "First", 3, 4}}},
      {"name without comma", kHeader + "NoComma\r\n", {{"NoComma", "", 0, 0}}},
      {"unknown tool and non-numbers",
       kHeader + "X\t,Unknown\t,abc\t,12.5m\r\n",
       {{"X", "Unknown", 0, 12.5}}},
      {"truncated line", kHeader + "X\t,Second\t,10", {{"X", "Second", 10, 0}}},
      {"extra fields are ignored",
       kHeader + "X,Second,1,2,extra,more\r\n",
       {{"X", "Second", 1, 2}}},
      {"empty fields keep their places", kHeader + ",,5,\r\n", {{"", "", 5, 0}}},
      {"LF line ends",
       "#C\n#W\n#P\n#D\nA,Second,1,2\nB,First,3,4\n",
       {{"A", "Second", 1, 2}, {"B", "First", 3, 4}}},
      {"CR line ends",
       "#C\r#W\r#P\r#D\rA,Second,1,2\rB,First,3,4\r",
       {{"A", "Second", 1, 2}, {"B", "First", 3, 4}}},
      {"byte-order mark", "\xEF\xBB\xBF" + kHeader + "A,Second,1,2\r\n", {{"A", "Second", 1, 2}}},
      {"header lines are skipped whatever they hold",
       "A,Second,1,2\nA,Second,1,2\nA,Second,1,2\nA,Second,1,2\nB,Second,5,6\n",
       {{"B", "Second", 5, 6}}},
      {"tool names are case-sensitive", kHeader + "A,second,1,2\r\n", {{"A", "second", 1, 2}}},
      {"not UTF-8",
       kHeader + "\xE9t\xE9,Second,1,2\r\n",
       {{wxString::FromUTF8("\xc3\xa9t\xc3\xa9"), "Second", 1, 2}}},
  };
  // SCOPED_TRACE labels each failure with its case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("hostile.comp", c.bytes);
    CompPackage package;
    package.Load("hostile.comp", project);
    EXPECT_EQ(Rows(package), c.rows);
    EXPECT_EQ(package.name, "hostile");
  }
}

TEST(CompFile, FilesPastTheBoundsAreRefusedWithAMessage) {
  Project project;
  project.tools = {NamedTool("First")};
  // Each ",\n" line has an empty name and tool, yet is not blank, so each counts as one item.
  auto items = [](size_t count) {
    std::string text = kHeader;
    for (size_t i = 0; i < count; ++i) text += ",\n";
    return text;
  };
  const struct {
    const char* what;
    std::string bytes;
    size_t items;
    const char* error;  // the one error shown, nullptr for none
  } cases[] = {
      {"as many items as the bound allows", items(CompPackage::kMaxItems), CompPackage::kMaxItems,
       nullptr},
      {"one item too many", items(CompPackage::kMaxItems + 1), 0,
       "Can not read the completion file 'big.comp': it holds more than 10000 items."},
      {"a line past a megabyte", kHeader + "A,First,1,2\n" + std::string(2 << 20, ','), 0,
       "Can not read 'big.comp': line 6 is longer than 1048576 bytes, more than any file of the "
       "program holds."},
  };
  // A fresh ErrorLog per case lets ExpectOne see only that case's message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("big.comp", c.bytes);
    testsupport::ErrorLog log;
    CompPackage package;
    package.Load("big.comp", project);
    EXPECT_EQ(package.items.size(), c.items);
    EXPECT_EQ(package.name, "big");
    log.ExpectOne(c.error);
  }
}

// Lines of random bytes: every line that is not blank is one item, whatever
// it holds, and only the tool named exactly is the database's.
TEST(CompFile, BinaryGarbageReadsWithoutCrashing) {
  Project project;
  project.tools = {NamedTool("First")};
  // A fixed seed makes every round the same on each run.
  std::mt19937 random(20261213);
  // Line-end styles are mixed within one file.
  const char* const ends[] = {"\n", "\r\n", "\r"};
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    std::string garbage = kHeader;
    size_t lines = 0;
    // Each file has up to 29 lines of up to 39 bytes each. The bytes run from 1 to 255, so none is
    // zero.
    for (int line = 0, count = static_cast<int>(random() % 30); line < count; ++line) {
      bool blank = true;
      for (int i = 0, length = static_cast<int>(random() % 40); i < length; ++i) {
        unsigned char byte = static_cast<unsigned char>(1 + random() % 255);
        // No line ends inside a line, and none of the bytes a text may read
        // as a space beyond the plain ones.
        if (byte == '\n' || byte == '\r' || (byte >= 0x1C && byte <= 0x1F) || byte == 0x85 ||
            byte == 0xA0)
          byte = ',';
        // One byte in eight is forced to a space, so that blank lines occur.
        if (random() % 8 == 0) byte = ' ';
        // Only space, tab, vertical tab and form feed leave a line blank, and the reader is
        // expected to skip exactly those lines.
        if (byte != ' ' && byte != '\t' && byte != '\v' && byte != '\f') blank = false;
        garbage += static_cast<char>(byte);
      }
      // About one line in five ends in a valid tool field. The garbage before it may hold commas,
      // so the tool field read can still differ from "First".
      if (random() % 5 == 0) {
        garbage += ",First,1,2";
        blank = false;
      }
      if (!blank) ++lines;
      garbage += ends[random() % 3];
    }
    WriteBytes("garbage.comp", garbage);
    CompPackage package;
    package.Load("garbage.comp", project);
    EXPECT_EQ(package.name, "garbage");
    // The item count must equal the number of non-blank lines, so no line may be merged or split.
    EXPECT_EQ(package.items.size(), lines);
    for (const CompItem& item : package.items)
      EXPECT_EQ(item.toolId == project.tools[0].id, item.tool.name == "First") << item.tool.name;
  }
}

// The file is missing, yet the existing item is cleared, the name is taken from the path, a valid
// date is set and exactly one open error is reported.
TEST(CompFile, MissingFileGivesNoItemsButNameAndDate) {
  Project project;
  project.tools = {NamedTool("First")};
  CompPackage package;
  package.items.push_back(CompItem());
  testsupport::ErrorLog log;
  package.Load("nowhere/missing.comp", project);
  EXPECT_TRUE(package.items.empty());
  EXPECT_EQ(package.name, "missing");
  EXPECT_TRUE(package.date.IsValid());
  EXPECT_EQ(log.errors, (std::vector<std::string>{
                            "can't open file 'nowhere/missing.comp' (No such file or directory)"}));
}

// With an empty database, every item keeps its tool name, even an empty one. It has no picture and
// points to its own tool record.
TEST(CompFile, AnEmptyToolDatabaseLeavesEveryItemItsToolName) {
  const Project project;
  WriteBytes("items.comp", kHeader + "A,Tubing,1,2\r\nB,,3,4\r\n");
  CompPackage package;
  package.Load("items.comp", project);
  ASSERT_EQ(package.items.size(), 2u);
  EXPECT_EQ(package.items[0].tool.name, "Tubing");
  EXPECT_EQ(package.items[1].tool.name, "");
  for (const CompItem& item : package.items) {
    EXPECT_FALSE(item.tool.picture.IsOk());
    EXPECT_EQ(item.toolId, item.tool.id);
  }
  // Each of these items gets its own tool id.
  EXPECT_NE(package.items[0].toolId, package.items[1].toolId);
}

// A tool renamed in the database, a colleague's file, or a name stored with
// a trailing blank: the item is never given another record's tool, keeps its
// name through a save and is reported; it finds its tool again once the
// database has one of that name.
TEST(CompFile, AnItemOfAToolTheDatabaseLacksKeepsItsNameAndIsNeverSwapped) {
  Project project;
  project.tools = {NamedTool("Casing 7\""), NamedTool("Packer")};
  // The outer diameter is set so that a wrong match to this record would show through the 0
  // checked below.
  project.tools[0].outerDiameter = 7;
  // "Packer \t" has a blank before the tab; it is trimmed and matches Packer.
  WriteBytes("colleague.comp", kHeader + "Shoe\t,Casing 9 5/8\"\t,0\t,2230\r\n" +
                                   "Seal\t,Packer \t,2000\t,2001\r\n" +
                                   "Screen\t,Sand Screen\t,2100\t,2200\r\n");
  CompPackage package;
  package.Load("colleague.comp", project);
  ASSERT_EQ(package.items.size(), 3u);
  EXPECT_EQ(package.items[0].tool.name, "Casing 9 5/8\"");
  EXPECT_EQ(package.items[0].tool.outerDiameter, 0);
  EXPECT_NE(package.items[0].toolId, project.tools[0].id);
  EXPECT_EQ(package.items[1].toolId, project.tools[1].id) << "the written blank is no other name";
  EXPECT_EQ(package.items[2].tool.name, "Sand Screen");

  Well well("W1");
  package.name = "P1";
  well.packages.push_back(package);
  project.wells.push_back(well);
  // Only the items without a database tool are listed, in package order, with item, tool, package
  // and well. Seal matched, so it is left out.
  EXPECT_EQ(DescribeUnknownTools(project),
            "These completion items name a tool that is not in the tool database. They keep "
            "their tool names and are not drawn until the database has a tool of that name:\n"
            "Shoe (tool \"Casing 9 5/8\"\") in package P1 of well W1\n"
            "Screen (tool \"Sand Screen\") in package P1 of well W1");

  // Saved, they are written with their own names.
  ASSERT_TRUE(project.ExportCompletion(0, 0, true, "again.comp"));
  // A save and reload keep the unknown tools' names unchanged.
  CompPackage again;
  again.Load("again.comp", project);
  EXPECT_EQ(Rows(again), Rows(package));

  // Writing the database keeps their tools; a record of their name takes them.
  project.tools.push_back(NamedTool("Sand Screen"));
  // Saving the database re-binds the stored items. Screen now takes the new "Sand Screen" record's
  // id, and Shoe stays unknown.
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::Records, "./ToolDB/image.list", "./ToolDB/db.tdb"));
  // Checks the package stored in the project, not the local copy.
  const CompPackage& kept = project.wells[0].packages[0];
  EXPECT_EQ(kept.items[0].tool.name, "Casing 9 5/8\"");
  EXPECT_EQ(kept.items[2].toolId, project.tools[2].id);
  EXPECT_EQ(DescribeUnknownTools(project),
            "These completion items name a tool that is not in the tool database. They keep "
            "their tool names and are not drawn until the database has a tool of that name:\n"
            "Shoe (tool \"Casing 9 5/8\"\") in package P1 of well W1");
}

// With overwrite false and an existing file, a Yes/No question is asked. No leaves the file as it
// was and returns false; Yes writes the golden bytes.
TEST(CompFile, OverwriteQuestionGuardsAnExistingFile) {
  const Project project = GoldenPackageProject();
  const std::string old = "old content\r\n";
  WriteBytes("guarded.comp", old);

  {
    testsupport::FakeUserServices user;
    user.Answer(BasicUI::Answer::No);
    EXPECT_FALSE(project.ExportCompletion(0, 0, false, "guarded.comp"));
    EXPECT_EQ(ReadBytes("guarded.comp"), old);

    user.Answer(BasicUI::Answer::Yes);
    EXPECT_TRUE(project.ExportCompletion(0, 0, false, "guarded.comp"));
    EXPECT_EQ(ReadBytes("guarded.comp"), ReadBytes(testsupport::TestDataPath("comp/package.comp")));
    // Both answers came from the same question, so the fake holds two identical messages.
    ASSERT_EQ(user.messages.size(), 2u);
    for (const auto& question : user.messages) {
      EXPECT_EQ(question.text, "File is already exist. Overwrite anyway?");
      EXPECT_EQ(question.caption, "Export Completion tops");
      EXPECT_EQ(question.icon, BasicUI::Icon::Question);
      EXPECT_EQ(question.buttons, BasicUI::Buttons::YesNo);
      EXPECT_FALSE(question.hasParent);
    }
  }

  // Overwriting asks nothing; an unexpected box would fail the test.
  WriteBytes("guarded.comp", old);
  // The fake is gone, so with overwrite true nothing may be asked.
  EXPECT_TRUE(project.ExportCompletion(0, 0, true, "guarded.comp"));
  EXPECT_EQ(ReadBytes("guarded.comp"), ReadBytes(testsupport::TestDataPath("comp/package.comp")));

  // A new file asks nothing either.
  EXPECT_TRUE(project.ExportCompletion(0, 0, false, "fresh.comp"));
  EXPECT_TRUE(wxFileExists("fresh.comp"));
}

// There is one well holding one package, so index -1 or 1 on either list must fail without
// creating a file.
TEST(CompFile, ExportRefusesPositionsOutsideTheLists) {
  const Project project = GoldenPackageProject();
  const std::vector<std::pair<int, int>> positions = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& position : positions) {
    EXPECT_FALSE(project.ExportCompletion(position.first, position.second, true, "bad.comp"));
    EXPECT_FALSE(wxFileExists("bad.comp"));
  }
}

TEST(CompFile, AFailedExportKeepsTheFileThatWasThere) {
  testsupport::ErrorLog log;
  // The old file was once removed before the new one was written.
  const Project project = GoldenPackageProject();
  const std::string old = "old content\r\n";
  WriteBytes("kept.comp", old);
  {
    // Writes past 16 bytes fail while fullDisk lives, so the export stops partway.
    testsupport::FileSizeLimit fullDisk(16);
    EXPECT_FALSE(project.ExportCompletion(0, 0, true, "kept.comp"));
  }
  EXPECT_EQ(ReadBytes("kept.comp"), old);
  wxArrayString files;
  // wxDIR_HIDDEN also counts hidden files, so any leftover file starting with "kept.comp" would
  // raise the count above one.
  wxDir::GetAllFiles(".", &files, "kept.comp*", wxDIR_FILES | wxDIR_HIDDEN);
  EXPECT_EQ(files.size(), 1u);
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}

// A path through a regular file cannot be created, and exactly one message naming the path is
// reported.
TEST(CompFile, ExportReportsAFileThatCannotBeWritten) {
  const Project project = GoldenPackageProject();
  WriteBytes("plainfile", "x");
  testsupport::ErrorLog log;
  EXPECT_FALSE(project.ExportCompletion(0, 0, true, "plainfile/package.comp"));
  EXPECT_EQ(log.errors, (std::vector<std::string>{
                            "Cannot write the file \"plainfile/package.comp\": Not a directory."}));
}
