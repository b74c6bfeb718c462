#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

#include <climits>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Project.h"
#include "RenameFailure.h"
#include "TestSupport.h"
#include "function.h"

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

wxImage SolidImage(int width, int height, unsigned char red, unsigned char green,
                   unsigned char blue) {
  wxImage image(width, height);
  image.SetRGB(wxRect(0, 0, width, height), red, green, blue);
  return image;
}

wxImage SolidImage(unsigned char red, unsigned char green, unsigned char blue) {
  return SolidImage(3, 5, red, green, blue);
}

Tool MakeTool(const wxString& name, int pictureIndex, bool centered, double od, double id,
              int zOrder) {
  Tool tool;
  tool.name = name;
  tool.pictureIndex = pictureIndex;
  tool.centered = centered;
  tool.outerDiameter = od;
  tool.innerDiameter = id;
  tool.zOrder = zOrder;
  return tool;
}

Project GoldenProject() {
  Project project;
  project.toolPictures = {SolidImage(255, 0, 0), SolidImage(0, 0, 255)};
  project.toolPictureIds = {NewID(), NewID()};
  project.tools = {MakeTool("Tubing 2 7/8\"", 0, false, 2.875, 2.441, 2),
                   MakeTool("Packer; retrievable", 1, true, 5.875, 2.441, 4),
                   MakeTool("", 0, false, 0, 0, 0),
                   MakeTool("Gauge", 1, true, 1.0 / 3.0, 1e-5, -3)};
  return project;
}

// number, name, picture index, centred, OD, ID, Z-order
using Record = std::tuple<int, wxString, int, bool, double, double, int>;

std::vector<Record> Records(const Project& project) {
  std::vector<Record> records;
  for (const Tool& t : project.tools)
    records.emplace_back(t.number, t.name, t.pictureIndex, t.centered, t.outerDiameter,
                         t.innerDiameter, t.zOrder);
  return records;
}

bool IsWhite(const wxImage& image) {
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255)
        return false;
  return true;
}

// Files a write left behind under a staging or temporary name.
wxArrayString LeftOvers(const wxString& folder) {
  wxArrayString files, left;
  wxDir::GetAllFiles(folder, &files, "", wxDIR_FILES);
  for (const wxString& file : files)
    if (file.EndsWith(".new") || file.Contains(".~")) left.push_back(file);
  return left;
}

// Three decodable pictures: red, green, blue.
void WriteThreePictures() {
  wxMkdir("pics");
  SolidImage(2, 2, 255, 0, 0).SaveFile("pics/r.png", wxBITMAP_TYPE_PNG);
  SolidImage(2, 2, 0, 255, 0).SaveFile("pics/g.png", wxBITMAP_TYPE_PNG);
  SolidImage(2, 2, 0, 0, 255).SaveFile("pics/b.png", wxBITMAP_TYPE_PNG);
  WriteBytes("three.list", "pics/r.png\npics/g.png\npics/b.png\n");
}

}  // namespace

TEST(ToolDB, WriterMatchesGoldenFiles) {
  Project project = GoldenProject();
  ASSERT_TRUE(project.SaveToolDB(0, "./ToolDB/image.list", "./ToolDB/db.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/db.tdb"), ReadBytes(testsupport::TestDataPath("tooldb/db.tdb")));
  EXPECT_EQ(ReadBytes("./ToolDB/image.list"),
            ReadBytes(testsupport::TestDataPath("tooldb/image.list")));

  wxImage first("./ToolDB/0.png", wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(first.IsOk());
  EXPECT_EQ(first.GetSize(), wxSize(3, 5));
  EXPECT_EQ(first.GetRed(1, 1), 255);
  EXPECT_EQ(first.GetBlue(1, 1), 0);
  // Pictures beyond the list's end stay where an older, longer list left them.
  EXPECT_TRUE(wxFileExists("./ToolDB/5.png"));
  EXPECT_TRUE(LeftOvers("./ToolDB").empty());
}

TEST(ToolDB, RoundTripKeepsRecordsAndPictures) {
  Project saved = GoldenProject();
  wxImage translucent = SolidImage(4, 6, 10, 20, 30);
  translucent.InitAlpha();
  translucent.SetAlpha(1, 2, 0);
  saved.toolPictures[1] = translucent;
  ASSERT_TRUE(saved.SaveToolDB(0, "./ToolDB/image.list", "./ToolDB/db.tdb"));

  Project read;
  ASSERT_TRUE(read.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  ASSERT_EQ(read.toolPictures.size(), 2u);
  ASSERT_EQ(read.tools.size(), saved.tools.size());
  for (size_t i = 0; i < read.tools.size(); ++i) {
    const Tool& a = saved.tools[i];
    const Tool& b = read.tools[i];
    EXPECT_EQ(b.number, static_cast<int>(i));
    // A ";" comes back as its look-alike instead of cutting the record.
    EXPECT_EQ(b.name, ReplaceSeparators(a.name, ";"));
    EXPECT_EQ(b.pictureIndex, a.pictureIndex);
    EXPECT_EQ(b.centered, a.centered);
    EXPECT_EQ(b.outerDiameter, std::stod(DoubleToString(a.outerDiameter).ToStdString()));
    EXPECT_EQ(b.innerDiameter, a.innerDiameter);
    EXPECT_EQ(b.zOrder, a.zOrder);
    EXPECT_NE(b.id, a.id);
    EXPECT_EQ(b.pictureId, read.toolPictureIds[b.pictureIndex]);
    EXPECT_TRUE(b.picture.IsSameAs(read.toolPictures[b.pictureIndex]));
  }
  EXPECT_NE(read.toolPictureIds[0], read.toolPictureIds[1]);
  EXPECT_NE(read.toolPictureIds[0], saved.toolPictureIds[0]);

  const wxImage back = read.toolPictures[1];
  ASSERT_EQ(back.GetSize(), wxSize(4, 6));
  ASSERT_TRUE(back.HasAlpha());
  EXPECT_EQ(back.GetAlpha(1, 2), 0);
  EXPECT_EQ(back.GetAlpha(0, 0), 255);
  EXPECT_EQ(back.GetGreen(0, 0), 20);
}

TEST(ToolDB, ShippedDatabaseIsComplete) {
  Project project;
  ASSERT_TRUE(project.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  ASSERT_GE(project.toolPictures.size(), 10u);
  for (const wxImage& picture : project.toolPictures) EXPECT_TRUE(picture.IsOk());
  ASSERT_GE(project.tools.size(), 10u);

  auto zOrderOf = [&project](const wxString& prefix) {
    for (const Tool& tool : project.tools)
      if (tool.name.StartsWith(prefix)) return tool.zOrder;
    ADD_FAILURE() << "no tool named " << prefix;
    return INT_MIN;
  };
  EXPECT_LT(zOrderOf("Casing"), zOrderOf("Tubing"));
  EXPECT_LT(zOrderOf("Tubing"), zOrderOf("Packer"));
  for (const Tool& tool : project.tools) {
    SCOPED_TRACE(tool.name.ToStdString());
    EXPECT_FALSE(tool.name.empty());
    EXPECT_GT(tool.outerDiameter, tool.innerDiameter);
    EXPECT_GE(tool.innerDiameter, 0);
    EXPECT_LT(tool.outerDiameter, 20);
    EXPECT_EQ(project.FindToolByName(tool.name), &tool - &project.tools[0]);
  }

  // The shipped files are exactly what the writer makes of them.
  const std::string records = ReadBytes("./ToolDB/db.tdb");
  const std::string list = ReadBytes("./ToolDB/image.list");
  ASSERT_TRUE(project.SaveToolDB(0, "./ToolDB/image.list", "./ToolDB/db.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/db.tdb"), records);
  EXPECT_EQ(ReadBytes("./ToolDB/image.list"), list);
}

TEST(ToolDB, HostileRecordFilesGiveDefaults) {
  WriteThreePictures();
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Record> records;
  };
  const std::vector<Case> cases = {
      {"empty file", "", {}},
      {"header only", "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER\n\r\n", {}},
      {"complete record", "5;A;2;TRUE;1.5;1.25;3\n", {{5, "A", 2, true, 1.5, 1.25, 3}}},
      {"picture index out of range or no number",
       "0;seven;7;F;0;0;0\n0;count;3;F;0;0;0\n0;minus;-2;F;0;0;0\n0;text;x;F;0;0;0\n"
       "0;empty;;F;0;0;0\n0;last;2;F;0;0;0\n",
       {{0, "seven", 0, false, 0, 0, 0},
        {0, "count", 0, false, 0, 0, 0},
        {0, "minus", 0, false, 0, 0, 0},
        {0, "text", 0, false, 0, 0, 0},
        {0, "empty", 0, false, 0, 0, 0},
        {0, "last", 2, false, 0, 0, 0}}},
      {"no picture",
       "0;none;-1;TRUE;1;0;0\n0;spaced; -1 ;TRUE;1;0;0\n",
       {{0, "none", -1, true, 1, 0, 0}, {0, "spaced", -1, true, 1, 0, 0}}},
      {"plot mode words",
       "0;a;0;TRUE\n0;b;0;true\n0;c;0;Yes\n0;d;0;1\n0;e;0;Y\n0;f;0;on\n0;g;0;FALSE\n0;h;0;\n",
       {{0, "a", 0, true, 0, 0, 0},
        {0, "b", 0, true, 0, 0, 0},
        {0, "c", 0, true, 0, 0, 0},
        {0, "d", 0, true, 0, 0, 0},
        {0, "e", 0, false, 0, 0, 0},
        {0, "f", 0, false, 0, 0, 0},
        {0, "g", 0, false, 0, 0, 0},
        {0, "h", 0, false, 0, 0, 0}}},
      {"missing fields", "9;OnlyName\n", {{9, "OnlyName", 0, false, 0, 0, 0}}},
      {"comments and blank lines anywhere; file order wins",
       "#ID ;NAME\n7;B;1;TRUE;2;1;1\n\n   # indented comment\n  \t \n1;A;0;FALSE;3;2;0\n",
       {{7, "B", 1, true, 2, 1, 1}, {1, "A", 0, false, 3, 2, 0}}},
      {"non-numbers", "abc;N;q;TRUE;od;id;z\n", {{0, "N", 0, true, 0, 0, 0}}},
      {"blanks around fields",
       " 3 ; Name with blanks ; 1 ; true ; 2.5 ; 2 ; 4 \n",
       {{3, "Name with blanks", 1, true, 2.5, 2, 4}}},
      {"leading numbers", "12abc;N;2px;TRUE;3.5in;2.9in;4th\n", {{12, "N", 2, true, 3.5, 2.9, 4}}},
      {"numbers beyond int",
       "99999999999;N;99999999999;TRUE;1;1;-99999999999\n",
       {{INT_MAX, "N", 0, true, 1, 1, INT_MIN}}},
      {"a separator in a name shifts the fields",
       "0;A;B;1;TRUE;1;1;1\n",
       {{0, "A", 0, true, 0, 1, 1}}},
      {"CR line ends and a byte-order mark",
       "\xEF\xBB\xBF#h\r1;A;1;TRUE;1;0.5;2\r2;B;2;FALSE;2;1;3",
       {{1, "A", 1, true, 1, 0.5, 2}, {2, "B", 2, false, 2, 1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("hostile.tdb", c.bytes);
    Project project;
    ASSERT_TRUE(project.LoadToolDB("three.list", "hostile.tdb"));
    ASSERT_EQ(project.toolPictures.size(), 3u);
    EXPECT_EQ(Records(project), c.records);
    for (const Tool& tool : project.tools) {
      if (tool.pictureIndex == Tool::kNoPicture) {
        EXPECT_FALSE(tool.picture.IsOk());
        EXPECT_EQ(project.FindPictureById(tool.pictureId), -1);
        continue;
      }
      EXPECT_TRUE(tool.picture.IsSameAs(project.toolPictures[tool.pictureIndex]));
      EXPECT_EQ(tool.pictureId, project.toolPictureIds[tool.pictureIndex]);
    }
  }
}

// A tool added without a picture is stored as -1; every read and write after
// that keeps it without one.
TEST(ToolDB, AToolWithoutAPictureKeepsNoneThroughWritesAndReads) {
  Project saved = GoldenProject();
  // As the record editor builds it.
  Tool& bare = saved.tools[2];
  bare.pictureIndex = Tool::kNoPicture;
  bare.pictureId = Tool::kNoPicture;
  bare.picture = CreateBlankImage();
  ASSERT_TRUE(saved.SaveToolDB(0, "./ToolDB/image.list", "./ToolDB/db.tdb"));
  const std::string written = ReadBytes("./ToolDB/db.tdb");
  EXPECT_NE(written.find("\n2;;-1;FALSE;0;0;0\n"), std::string::npos) << written;

  Project read;
  ASSERT_TRUE(read.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  ASSERT_EQ(read.tools.size(), 4u);
  EXPECT_EQ(read.tools[2].pictureIndex, Tool::kNoPicture);
  EXPECT_EQ(read.FindPictureById(read.tools[2].pictureId), -1);
  EXPECT_FALSE(read.tools[2].picture.IsOk());
  EXPECT_FALSE(read.tools[2].HasPicture());
  // The others keep theirs.
  EXPECT_EQ(read.tools[1].pictureIndex, 1);
  EXPECT_TRUE(read.tools[1].HasPicture());

  // Written again, records alone or with the pictures: still -1.
  ASSERT_TRUE(read.SaveToolDB(2, "./ToolDB/image.list", "./ToolDB/db.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/db.tdb"), written);
  ASSERT_TRUE(read.SaveToolDB(0, "./ToolDB/image.list", "./ToolDB/db.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/db.tdb"), written);
}

TEST(ToolDB, BinaryGarbageReadsWithoutCrashing) {
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) & 0xFF);
  WriteBytes("garbage.tdb", garbage);
  WriteBytes("garbage.list", garbage);
  Project project;
  project.LoadToolDB("garbage.list", "garbage.tdb");
  ASSERT_EQ(project.toolPictures.size(), 1u);
  for (const Tool& tool : project.tools) EXPECT_EQ(tool.pictureIndex, 0);
}

// The database is read again at every close. A picture file whose bytes did
// not change shares the image of the last read instead of being decoded
// again; a picture, list or record file changed in any way is seen.
TEST(ToolDB, ReadingAgainDecodesOnlyThePictureFilesThatChanged) {
  WriteThreePictures();
  WriteBytes("three.tdb", "0;red;0;TRUE;1;0;0\n1;green;1;TRUE;1;0;0\n");
  Project first;
  ASSERT_TRUE(first.LoadToolDB("three.list", "three.tdb"));
  const size_t decoded = Project::ToolPicturesDecoded();

  Project again;
  ASSERT_TRUE(again.LoadToolDB("three.list", "three.tdb"));
  EXPECT_EQ(Project::ToolPicturesDecoded(), decoded);
  ASSERT_EQ(again.toolPictures.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(again.toolPictures[i].IsSameAs(first.toolPictures[i]));

  // Rewritten in place at once, of the same size: that file alone is decoded.
  SolidImage(2, 2, 255, 255, 0).SaveFile("pics/g.png", wxBITMAP_TYPE_PNG);
  Project changed;
  ASSERT_TRUE(changed.LoadToolDB("three.list", "three.tdb"));
  EXPECT_EQ(Project::ToolPicturesDecoded(), decoded + 1);
  EXPECT_TRUE(changed.toolPictures[0].IsSameAs(first.toolPictures[0]));
  EXPECT_TRUE(changed.toolPictures[2].IsSameAs(first.toolPictures[2]));
  EXPECT_EQ(changed.toolPictures[1].GetRed(0, 0), 255);
  EXPECT_EQ(changed.toolPictures[1].GetGreen(1, 1), 255);
  EXPECT_EQ(changed.tools[1].picture.GetRed(1, 1), 255);

  // Another list and other records are read as they now are.
  WriteBytes("three.list", "pics/b.png\npics/r.png\n");
  WriteBytes("three.tdb", "0;blue;0;FALSE;2;1;0\n");
  Project reordered;
  ASSERT_TRUE(reordered.LoadToolDB("three.list", "three.tdb"));
  EXPECT_EQ(Project::ToolPicturesDecoded(), decoded + 1);
  ASSERT_EQ(reordered.toolPictures.size(), 2u);
  EXPECT_TRUE(reordered.toolPictures[0].IsSameAs(first.toolPictures[2]));
  ASSERT_EQ(reordered.tools.size(), 1u);
  EXPECT_EQ(reordered.tools[0].name, "blue");
  EXPECT_EQ(reordered.tools[0].picture.GetBlue(0, 0), 255);
  // Fresh ids at every read, shared image or not.
  EXPECT_NE(reordered.toolPictureIds[0], first.toolPictureIds[2]);
}

TEST(ToolDB, PictureListSkipsMissingFilesAndKeepsUndecodableOnes) {
  WriteThreePictures();
  WriteBytes("pics/bad.png", "this is no PNG");
  WriteBytes("mixed.list", "  pics/r.png  \n\nmissing.png\npics/bad.png\n./pics/\npics/b.png\r\n");
  WriteBytes("mixed.tdb", "0;red;0;TRUE;1;0;0\n1;bad;1;TRUE;1;0;0\n2;blue;2;TRUE;1;0;0\n");
  Project project;
  {
    wxLogNull quiet;
    ASSERT_TRUE(project.LoadToolDB("mixed.list", "mixed.tdb"));
  }
  ASSERT_EQ(project.toolPictures.size(), 3u);
  ASSERT_EQ(project.toolPictureIds.size(), 3u);
  EXPECT_TRUE(project.toolPictures[0].IsOk());
  EXPECT_FALSE(project.toolPictures[1].IsOk());
  EXPECT_EQ(project.tools[2].picture.GetBlue(0, 0), 255);
  EXPECT_EQ(project.tools[0].picture.GetRed(0, 0), 255);
  EXPECT_FALSE(project.tools[1].picture.IsOk());
}

// A file named on many lines is decoded once: its places share one bitmap
// (the list of 100,000 copies of one picture once took 1.7 GB).
TEST(ToolDB, APictureNamedOnManyLinesIsDecodedOnce) {
  WriteThreePictures();
  WriteBytes("repeated.list", "pics/r.png\npics/g.png\n./pics/r.png\npics/r.png\n");
  WriteBytes("none.tdb", "");
  Project project;
  ASSERT_TRUE(project.LoadToolDB("repeated.list", "none.tdb"));
  ASSERT_EQ(project.toolPictures.size(), 4u);
  EXPECT_TRUE(project.toolPictures[0].IsSameAs(project.toolPictures[3]));
  EXPECT_FALSE(project.toolPictures[0].IsSameAs(project.toolPictures[1]));
  // Another spelling of the path is another file to the reader.
  EXPECT_EQ(project.toolPictures[2].GetRed(0, 0), 255);
  std::set<int> ids(project.toolPictureIds.begin(), project.toolPictureIds.end());
  EXPECT_EQ(ids.size(), 4u);
  // A picture replaced in one place leaves the others as they were.
  project.toolPictures[3] = SolidImage(0, 0, 255);
  EXPECT_EQ(project.toolPictures[0].GetRed(0, 0), 255);
}

// Files beyond any real tool database are refused with a message: a line
// longer than a megabyte, more pictures or more tools than the bounds.
TEST(ToolDB, OversizedFilesAreRefusedWithAMessage) {
  WriteThreePictures();
  auto lines = [](const std::string& line, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += line;
    return text;
  };
  const std::string oneTool = "0;T;1;TRUE;1;0;0\n";
  const struct {
    const char* what;
    std::string list, records;
    size_t pictures, tools;
    const char* error;  // the one error shown, nullptr for none
  } cases[] = {
      {"as many pictures and tools as the bounds allow",
       lines("pics/r.png\n", Project::kMaxToolPictures), lines(oneTool, Project::kMaxTools),
       Project::kMaxToolPictures, Project::kMaxTools, nullptr},
      {"one picture too many", lines("pics/r.png\n", Project::kMaxToolPictures + 1), oneTool, 1, 1,
       "Can not read the picture list 'big.list': it names more than 1000 pictures."},
      {"one tool too many", "pics/r.png\n", lines(oneTool, Project::kMaxTools + 1), 1, 0,
       "Can not read the tool database 'big.tdb': it holds more than 10000 tools."},
      {"a record line past a megabyte", "pics/r.png\n", oneTool + std::string(2 << 20, ';'), 1, 0,
       "Can not read 'big.tdb': line 2 is longer than 1048576 bytes, more than any file of the "
       "program holds."},
      {"a picture line past a megabyte", std::string(2 << 20, 'p'), oneTool, 1, 1,
       "Can not read 'big.list': line 1 is longer than 1048576 bytes, more than any file of the "
       "program holds."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("big.list", c.list);
    WriteBytes("big.tdb", c.records);
    testsupport::ErrorLog log;
    Project project;
    EXPECT_EQ(c.error == nullptr, project.LoadToolDB("big.list", "big.tdb"));
    EXPECT_EQ(project.toolPictures.size(), c.pictures);
    EXPECT_EQ(project.tools.size(), c.tools);
    log.ExpectOne(c.error);
  }
}

TEST(ToolDB, MissingFilesGiveOneWhitePictureAndNoTools) {
  Project project;
  project.tools.push_back(Tool());
  testsupport::ErrorLog log;
  EXPECT_FALSE(project.LoadToolDB("nowhere/image.list", "nowhere/db.tdb"));
  ASSERT_EQ(project.toolPictures.size(), 1u);
  ASSERT_EQ(project.toolPictureIds.size(), 1u);
  EXPECT_TRUE(project.tools.empty());
  ASSERT_TRUE(project.toolPictures[0].IsOk());
  EXPECT_EQ(project.toolPictures[0].GetSize(), wxSize(200, 200));
  EXPECT_TRUE(IsWhite(project.toolPictures[0]));

  // A list naming no existing file gets the same blank picture.
  WriteBytes("ghosts.list", "a.png\nb.png\n");
  WriteBytes("one.tdb", "0;T;3;TRUE;1;0;0\n");
  EXPECT_TRUE(project.LoadToolDB("ghosts.list", "one.tdb"));
  ASSERT_EQ(project.toolPictures.size(), 1u);
  ASSERT_EQ(project.tools.size(), 1u);
  EXPECT_EQ(project.tools[0].pictureIndex, 0);
  EXPECT_TRUE(IsWhite(project.tools[0].picture));
  EXPECT_EQ(log.errors, (std::vector<std::string>{
                            "can't open file 'nowhere/image.list' (No such file or directory)",
                            "can't open file 'nowhere/db.tdb' (No such file or directory)"}));
}

TEST(ToolDB, UndecodablePictureIsWrittenAsAValidBlankPng) {
  Project project;
  project.toolPictures = {SolidImage(0, 255, 0), wxImage()};
  project.toolPictureIds = {NewID(), NewID()};
  ASSERT_TRUE(project.SaveToolDB(1, "./ToolDB/image.list", "./ToolDB/db.tdb"));
  wxImage blank("./ToolDB/1.png", wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(blank.IsOk());
  EXPECT_TRUE(IsWhite(blank));
}

TEST(ToolDB, ModesWriteOnlyTheirFiles) {
  struct Case {
    int mode;
    bool pictures;
    bool records;
  };
  const std::vector<Case> cases = {
      {0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}, {-1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    WriteBytes("old.list", "old list\r\n");
    WriteBytes("old.tdb", "old records\r\n");
    WriteBytes("./ToolDB/0.png", "old picture");

    Project project = GoldenProject();
    Well well("W");
    CompPackage package;
    CompItem item;
    item.Set("i", project.tools[0], 1, 2);
    item.tool.name = "stale copy";
    package.items.push_back(item);
    well.packages.push_back(package);
    project.wells.push_back(well);

    EXPECT_TRUE(project.SaveToolDB(c.mode, "old.list", "old.tdb"));
    EXPECT_EQ(ReadBytes("old.list") != "old list\r\n", c.pictures);
    EXPECT_EQ(ReadBytes("./ToolDB/0.png") != "old picture", c.pictures);
    EXPECT_EQ(ReadBytes("old.tdb") != "old records\r\n", c.records);
    // Writing the records refreshes the items' tool copies.
    EXPECT_EQ(project.wells[0].packages[0].items[0].tool.name,
              c.records ? wxString("Tubing 2 7/8\"") : wxString("stale copy"));
  }
}

TEST(ToolDB, WritingRecordsKeepsTheToolOfAnItemWhoseRecordIsGone) {
  Project project = GoldenProject();
  Well well("W");
  CompPackage package;
  CompItem fromTubing;
  fromTubing.Set("tubing", project.tools[0], 0, 100);
  CompItem fromPacker;
  fromPacker.Set("packer", project.tools[1], 50, 52);
  package.items = {fromTubing, fromPacker};
  well.packages.push_back(package);
  project.wells.push_back(well);

  project.tools[1].outerDiameter = 6.0;
  const int goneId = project.tools[0].id;
  project.tools.erase(project.tools.begin());
  ASSERT_TRUE(project.SaveToolDB(2, "./ToolDB/image.list", "./ToolDB/db.tdb"));

  // Never another record's tool: it keeps its own, which no record has.
  const CompItem& orphan = project.wells[0].packages[0].items[0];
  EXPECT_EQ(orphan.tool.name, "Tubing 2 7/8\"");
  EXPECT_EQ(orphan.toolId, goneId);
  for (const Tool& tool : project.tools) EXPECT_NE(tool.id, orphan.toolId);
  const CompItem& kept = project.wells[0].packages[0].items[1];
  EXPECT_EQ(kept.tool.outerDiameter, 6.0);
  EXPECT_EQ(kept.toolId, project.tools[0].id);

  ASSERT_TRUE(project.ExportCompletion(0, 0, true, "orphan.comp"));
  wxString text;
  ASSERT_TRUE(ReadTextFile("orphan.comp", text));
  const wxArrayString lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4], "tubing\t,Tubing 2 7/8\"\t,0\t,100");
  EXPECT_EQ(lines[5], "packer\t,Packer; retrievable\t,50\t,52");
}

TEST(ToolDB, FailedWriteKeepsThePreviousDatabase) {
  const std::string list = ReadBytes("./ToolDB/image.list");
  const std::string records = ReadBytes("./ToolDB/db.tdb");
  const std::string picture = ReadBytes("./ToolDB/0.png");
  testsupport::ErrorLog log;

  // The record file cannot be written: its folder is a file.
  WriteBytes("plainfile", "x");
  Project project = GoldenProject();
  EXPECT_FALSE(project.SaveToolDB(0, "./ToolDB/image.list", "plainfile/db.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/image.list"), list);
  EXPECT_EQ(ReadBytes("./ToolDB/0.png"), picture);

  // A folder stands where the record file should be.
  wxMkdir("folder.tdb");
  EXPECT_FALSE(project.SaveToolDB(0, "./ToolDB/image.list", "folder.tdb"));
  EXPECT_TRUE(wxDirExists("folder.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/image.list"), list);
  EXPECT_EQ(ReadBytes("./ToolDB/0.png"), picture);
  EXPECT_TRUE(LeftOvers("./ToolDB").empty());
  EXPECT_TRUE(LeftOvers(".").empty());

  // The picture folder is missing: neither list nor records are replaced.
  ASSERT_TRUE(wxRenameFile("ToolDB", "ToolDB-away"));
  EXPECT_FALSE(project.SaveToolDB(0, "ToolDB-away/image.list", "ToolDB-away/db.tdb"));
  EXPECT_EQ(ReadBytes("ToolDB-away/image.list"), list);
  EXPECT_EQ(ReadBytes("ToolDB-away/db.tdb"), records);
  EXPECT_TRUE(LeftOvers("ToolDB-away").empty());
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}

TEST(ToolDB, ReadingAgainReplacesTheListsWithNewIds) {
  Project project;
  ASSERT_TRUE(project.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  const size_t tools = project.tools.size();
  const size_t pictures = project.toolPictures.size();
  const int firstId = project.tools[0].id;
  const int firstPictureId = project.toolPictureIds[0];
  ASSERT_TRUE(project.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  EXPECT_EQ(project.tools.size(), tools);
  EXPECT_EQ(project.toolPictures.size(), pictures);
  EXPECT_NE(project.tools[0].id, firstId);
  EXPECT_NE(project.toolPictureIds[0], firstPictureId);
}

TEST(ToolDB, PackagesWrittenBeforeASaveFindTheirToolsAfterReading) {
  // The record file stores a look-alike for ";"; a completion file written
  // with the name as it was still finds that record once the database is read.
  Project project = GoldenProject();
  Well well("W");
  CompPackage package;
  CompItem item;
  item.Set("p", project.tools[1], 10, 12);
  package.items.push_back(item);
  well.packages.push_back(package);
  project.wells.push_back(well);
  ASSERT_TRUE(project.ExportCompletion(0, 0, true, "before.comp"));
  ASSERT_TRUE(project.SaveToolDB(0, "./ToolDB/image.list", "./ToolDB/db.tdb"));

  Project reopened;
  ASSERT_TRUE(reopened.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  CompPackage read;
  read.Load("before.comp", reopened);
  ASSERT_EQ(read.items.size(), 1u);
  EXPECT_EQ(read.items[0].toolId, reopened.tools[1].id);
}

TEST(ToolDB, FolderIsFoundWhateverItsLetterCase) {
  ASSERT_TRUE(wxRenameFile("ToolDB", "tooldb"));
  Project project;
  ASSERT_TRUE(project.LoadToolDB("tooldb/image.list", "tooldb/db.tdb"));
  ASSERT_GE(project.toolPictures.size(), 10u);
  for (const wxImage& picture : project.toolPictures) EXPECT_TRUE(picture.IsOk());

  const std::string list = ReadBytes("tooldb/image.list");
  ASSERT_TRUE(project.SaveToolDB(0, "tooldb/image.list", "tooldb/db.tdb"));
  EXPECT_EQ(ReadBytes("tooldb/image.list"), list);
  EXPECT_FALSE(wxDirExists("ToolDB"));
}

namespace {

const wxString kList = "./ToolDB/image.list";
const wxString kRecords = "./ToolDB/db.tdb";

// Twelve pictures of their own colours and four tools on pictures 0, 3, 10
// and 11, written as the program writes them and read back as it reads them
// at start-up.
Project ReadTwelvePictures() {
  Project written;
  for (int i = 0; i < 12; ++i) {
    written.toolPictures.push_back(SolidImage(3, 5, 20 * i, 255 - 20 * i, 7 * i));
    written.toolPictureIds.push_back(NewID());
  }
  written.tools = {MakeTool("A", 0, true, 1, 0, 0), MakeTool("B", 3, true, 2, 1, 1),
                   MakeTool("C", 10, false, 3, 2, 2), MakeTool("D", 11, false, 4, 3, 3)};
  EXPECT_TRUE(written.SaveToolDB(0, kList, kRecords));
  Project project;
  EXPECT_TRUE(project.LoadToolDB(kList, kRecords));
  return project;
}

// The picture at position, as the picture list does when it deletes one.
void DeletePicture(Project& project, size_t position) {
  project.toolPictures.erase(project.toolPictures.begin() + position);
  project.toolPictureIds.erase(project.toolPictureIds.begin() + position);
  for (Tool& tool : project.tools) {
    tool.pictureIndex = project.FindPictureById(tool.pictureId);
    tool.picture = project.toolPictures[tool.pictureIndex];
  }
}

// The database on disk holds what the project holds.
void ExpectReadBackAsInMemory(const Project& project) {
  Project read;
  ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
  ASSERT_EQ(read.toolPictures.size(), project.toolPictures.size());
  for (size_t i = 0; i < read.toolPictures.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.toolPictures[i].GetSize(), project.toolPictures[i].GetSize());
    EXPECT_EQ(read.toolPictures[i].GetRed(1, 1), project.toolPictures[i].GetRed(1, 1));
    EXPECT_EQ(read.toolPictures[i].GetGreen(1, 1), project.toolPictures[i].GetGreen(1, 1));
  }
  // The numbers read are the positions written.
  Project numbered = project;
  for (size_t i = 0; i < numbered.tools.size(); ++i) numbered.tools[i].number = static_cast<int>(i);
  EXPECT_EQ(Records(read), Records(numbered));
}

}  // namespace

// A write replaces the files whose content changed and no other: a picture
// replaced, moved by a deletion, or changed on disk since it was read; the
// list and the records only when their text changed.
TEST(ToolDB, AWriteReplacesOnlyTheFilesWhoseContentChanged) {
  const struct {
    const char* what;
    int mode;
    std::function<void(Project&)> change;
    std::set<std::string> replaced;
  } cases[] = {
      {"nothing changed", 0, [](Project&) {}, {}},
      {"nothing changed, pictures only", 1, [](Project&) {}, {}},
      {"nothing changed, records only", 2, [](Project&) {}, {}},
      {"a record renamed", 0, [](Project& p) { p.tools[1].name = "B2"; }, {"db.tdb"}},
      {"a record deleted", 0, [](Project& p) { p.tools.erase(p.tools.begin()); }, {"db.tdb"}},
      {"a picture replaced",
       0,
       [](Project& p) { p.toolPictures[5] = SolidImage(3, 5, 1, 2, 3); },
       {"5.png"}},
      {"the same picture shown at another position",
       0,
       [](Project& p) { p.toolPictures[2] = p.toolPictures[1]; },
       {"2.png"}},
      // Picture 11 moves to 10 and the last file stays, no longer listed.
      {"a picture deleted, the later ones move",
       0,
       [](Project& p) { DeletePicture(p, 9); },
       {"9.png", "10.png", "image.list", "db.tdb"}},
      {"a picture added",
       0,
       [](Project& p) {
         p.toolPictures.push_back(SolidImage(3, 5, 9, 9, 9));
         p.toolPictureIds.push_back(NewID());
       },
       {"12.png", "image.list"}},
      {"a picture file rewritten by another program",
       0,
       [](Project&) { SolidImage(3, 5, 0, 0, 0).SaveFile("./ToolDB/4.png", wxBITMAP_TYPE_PNG); },
       {"4.png"}},
      {"a picture file replaced by another program",
       0,
       [](Project&) {
         SolidImage(3, 5, 0, 0, 0).SaveFile("./ToolDB/other.png", wxBITMAP_TYPE_PNG);
         wxRenameFile("./ToolDB/other.png", "./ToolDB/4.png");
       },
       {"4.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Project project = ReadTwelvePictures();
    c.change(project);
    const auto before = testsupport::FolderFiles("./ToolDB");
    ASSERT_TRUE(project.SaveToolDB(c.mode, kList, kRecords));
    EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")), c.replaced);
    ExpectReadBackAsInMemory(project);
    EXPECT_TRUE(LeftOvers("./ToolDB").empty());

    // Written once, the same database is not written again.
    const auto written = testsupport::FolderFiles("./ToolDB");
    ASSERT_TRUE(project.SaveToolDB(0, kList, kRecords));
    EXPECT_TRUE(testsupport::ChangedFiles(written, testsupport::FolderFiles("./ToolDB")).empty());
  }
}

// A write that fails after it replaced some files puts them back: the old
// list and records never name a picture file that holds another picture.
TEST(ToolDB, AWriteThatFailsPartWayPutsBackEveryFileItReplaced) {
  for (const char* failing : {"/2.png", "/7.png", "/10.png", "image.list", "db.tdb"}) {
    SCOPED_TRACE(failing);
    Project project = ReadTwelvePictures();
    const Project before = project;
    // Pictures 2 to 10 take the next one's place; the list and records change.
    DeletePicture(project, 1);
    const auto files = testsupport::FolderFiles("./ToolDB");
    std::map<std::string, std::string> bytes;
    for (const auto& file : files) bytes[file.first] = ReadBytes("./ToolDB/" + file.first);
    {
      testsupport::ErrorLog log;
      testsupport::RenameFailure failure(failing);
      EXPECT_FALSE(project.SaveToolDB(0, kList, kRecords));
      EXPECT_EQ(failure.Refused(), 1);
      // The text ends with the path and the system's reason.
      log.ExpectOneStarting("Cannot replace the file ");
    }
    EXPECT_EQ(testsupport::FolderFiles("./ToolDB"), files);
    for (const auto& file : bytes) EXPECT_EQ(ReadBytes("./ToolDB/" + file.first), file.second);
    ExpectReadBackAsInMemory(before);

    // Tried again, it writes everything that changed.
    ASSERT_TRUE(project.SaveToolDB(0, kList, kRecords));
    EXPECT_EQ(testsupport::ChangedFiles(files, testsupport::FolderFiles("./ToolDB")).size(), 12u);
    ExpectReadBackAsInMemory(project);
  }
}
