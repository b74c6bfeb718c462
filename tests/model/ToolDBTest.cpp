#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FakeUserServices.h"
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
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, "./ToolDB/image.list", "./ToolDB/db.tdb"));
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
  ASSERT_TRUE(saved.SaveToolDB(ToolDBWrite::All, "./ToolDB/image.list", "./ToolDB/db.tdb"));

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
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, "./ToolDB/image.list", "./ToolDB/db.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/db.tdb"), records);
  EXPECT_EQ(ReadBytes("./ToolDB/image.list"), list);
}

// A line is a whole record or makes no tool: seven fields, a name that is
// text, numbers that are numbers, the line not cut where the file ends. A
// record naming a picture the list does not have gets none. The message
// names each line left out and each such record.
TEST(ToolDB, ALineIsAWholeRecordOrMakesNoTool) {
  WriteThreePictures();
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Record> records;
    // The sentences of the message about the lines, without the last one,
    // which ends with the dated name of the kept file; "" for no message.
    std::string told;
    // Whether the file is kept beside itself: lines were left out.
    bool kept = true;
  };
  const std::string left = "The tool database 'hostile.tdb' holds ";
  const std::vector<Case> cases = {
      {"header only", "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER\n\r\n", {}, ""},
      {"complete record", "5;A;2;TRUE;1.5;1.25;3\n", {{5, "A", 2, true, 1.5, 1.25, 3}}, ""},
      {"no picture",
       "0;none;-1;TRUE;1;0;0\n0;spaced; -1 ;TRUE;1;0;0\n",
       {{0, "none", -1, true, 1, 0, 0}, {0, "spaced", -1, true, 1, 0, 0}},
       ""},
      {"a picture the list does not have: the number kept",
       "0;seven;7;F;0;0;0\n0;count;3;F;0;0;0\n0;minus;-2;F;0;0;0\n0;last;2;F;0;0;0\n",
       {{0, "seven", 7, false, 0, 0, 0},
        {0, "count", 3, false, 0, 0, 0},
        {0, "minus", -2, false, 0, 0, 0},
        {0, "last", 2, false, 0, 0, 0}},
       "Tools name a picture the picture list does not have (it names 3) and show no picture: "
       "'seven' (line 1, picture 7), 'count' (line 2, picture 3) and 'minus' (line 3, picture "
       "-2). Each keeps the number, so the picture shows again once the list names it.",
       false},
      {"plot mode words",
       "0;a;0;TRUE;0;0;0\n0;b;0;true;0;0;0\n0;c;0;Yes;0;0;0\n0;d;0;1;0;0;0\n0;e;0;Y;0;0;0\n"
       "0;f;0;on;0;0;0\n0;g;0;FALSE;0;0;0\n0;h;0;;0;0;0\n",
       {{0, "a", 0, true, 0, 0, 0},
        {0, "b", 0, true, 0, 0, 0},
        {0, "c", 0, true, 0, 0, 0},
        {0, "d", 0, true, 0, 0, 0},
        {0, "e", 0, false, 0, 0, 0},
        {0, "f", 0, false, 0, 0, 0},
        {0, "g", 0, false, 0, 0, 0},
        {0, "h", 0, false, 0, 0, 0}},
       ""},
      {"comments and blank lines anywhere; file order wins",
       "#ID ;NAME\n7;B;1;TRUE;2;1;1\n\n   # indented comment\n  \t \n1;A;0;FALSE;3;2;0\n",
       {{7, "B", 1, true, 2, 1, 1}, {1, "A", 0, false, 3, 2, 0}},
       ""},
      {"blanks around fields and a separator after the last",
       " 3 ; Name with blanks ; 1 ; true ; 2.5 ; 2 ; 4 ;\n",
       {{3, "Name with blanks", 1, true, 2.5, 2, 4}},
       ""},
      {"numbers past the range of their fields",
       "99999999999;N;1;TRUE;1;1;0\n0;N;99999999999;TRUE;1;1;0\n0;N;1;TRUE;1e400;1;0\n"
       "0;N;1;TRUE;1;1e-400;0\n0;N;1;TRUE;1;1;-99999999999\n"
       "-2147483648;ends;1;TRUE;-1.7976931348623e+308;4.9406564584125e-324;2147483647\n",
       {{INT_MIN, "ends", 1, true, -1.7976931348623e+308, 4.9406564584125e-324, INT_MAX}},
       left + "5 lines that are not a whole tool record and made no tool: line 1 (the #ID field "
              "is out of range), line 2 (the BITMAP field is out of range), line 3 (the OD field "
              "is out of range), line 4 (the ID field is out of range) and line 5 (the ZORDER "
              "field is out of range)."},
      {"lines that are not whole records",
       "0;ok;1;TRUE;1;0;0\n9;OnlyName\n0;A;B;1;TRUE;1;1;1\nabc;N;1;TRUE;1;0;0\n"
       "0;N;x;TRUE;1;0;0\n0;N;;TRUE;1;0;0\n12abc;N;1;TRUE;1;0;0\n0;N;2px;TRUE;1;0;0\n"
       "0;N;1;TRUE;3.5in;0;0\n0;N;1;TRUE;1;nan;0\n0;N;1;TRUE;1;0;4th\n0;N\x01;1;TRUE;1;0;0\n"
       "0;N;1;TRUE;1;0\n0;last;2;TRUE;1;0;0\n",
       {{0, "ok", 1, true, 1, 0, 0}, {0, "last", 2, true, 1, 0, 0}},
       left + "12 lines that are not a whole tool record and made no tool: line 2 (too few "
              "fields), line 3 (too many fields), line 4 (the #ID field is not a whole number), "
              "line 5 (the BITMAP field is not a whole number), line 6 (the BITMAP field is not "
              "a whole number), line 7 (the #ID field is not a whole number), line 8 (the BITMAP "
              "field is not a whole number), line 9 (the OD field is not a number), line 10 (the "
              "ID field is not a number), line 11 (the ZORDER field is not a whole number) and 2 "
              "more."},
      {"the last line without a line break: a record when its fields are whole",
       "\xEF\xBB\xBF#h\r1;A;1;TRUE;1;0.5;2\r2;B;2;FALSE;2;1;3",
       {{1, "A", 1, true, 1, 0.5, 2}, {2, "B", 2, false, 2, 1, 3}},
       ""},
      {"the last line without a line break, cut in a field",
       "1;A;1;TRUE;1;0.5;2\n2;B;2;FAL",
       {{1, "A", 1, true, 1, 0.5, 2}},
       left + "a line that is not a whole tool record and made no tool: line 2 (too few "
              "fields)."},
      {"a file cut in its header",
       "#ID ;NAME ;BIT",
       {},
       left + "a line that is not a whole tool record and made no tool: line 1 (cut short at the "
              "end of the file)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("hostile.tdb", c.bytes);
    testsupport::ErrorLog log;
    Project project;
    ASSERT_TRUE(project.LoadToolDB("three.list", "hostile.tdb"));
    ASSERT_EQ(project.toolPictures.size(), 3u);
    EXPECT_EQ(Records(project), c.records);
    for (const Tool& tool : project.tools) {
      if (tool.pictureId == Tool::kNoPicture) {
        EXPECT_FALSE(tool.picture.IsOk());
        continue;
      }
      EXPECT_TRUE(tool.picture.IsSameAs(project.toolPictures[tool.pictureIndex]));
      EXPECT_EQ(tool.pictureId, project.toolPictureIds[tool.pictureIndex]);
    }
    if (c.told.empty() || !c.kept) {
      log.ExpectOne(c.told.empty() ? nullptr : c.told.c_str());
      continue;
    }
    // The message goes on with the name of the copy the next write keeps.
    log.ExpectOneStarting((c.told +
                           "\n\nThe next change to the tool database writes the file without "
                           "these; the file as it is now is first kept as 'hostile.tdb.damaged-")
                              .c_str());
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
  ASSERT_TRUE(saved.SaveToolDB(ToolDBWrite::All, "./ToolDB/image.list", "./ToolDB/db.tdb"));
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
  ASSERT_TRUE(read.SaveToolDB(ToolDBWrite::Records, "./ToolDB/image.list", "./ToolDB/db.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/db.tdb"), written);
  ASSERT_TRUE(read.SaveToolDB(ToolDBWrite::All, "./ToolDB/image.list", "./ToolDB/db.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/db.tdb"), written);
}

TEST(ToolDB, BinaryGarbageReadsWithoutCrashingAndMakesNothing) {
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) & 0xFF);
  WriteBytes("garbage.tdb", garbage);
  WriteBytes("garbage.list", garbage);
  testsupport::ErrorLog log;
  Project project;
  project.LoadToolDB("garbage.list", "garbage.tdb");
  // Every line of the list keeps a place, none of them a picture.
  ASSERT_FALSE(project.toolPictures.empty());
  for (const wxImage& picture : project.toolPictures) EXPECT_FALSE(picture.IsOk());
  EXPECT_TRUE(project.tools.empty());
  log.ExpectOneStarting("The picture list 'garbage.list' names pictures that could not be read: ");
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

// A picture file missing or not decodable keeps its place in the list, so
// the records after it keep their pictures; one message names them all.
TEST(ToolDB, MissingAndUndecodablePicturesKeepTheirPlacesAndAreNamed) {
  WriteThreePictures();
  WriteBytes("pics/bad.png", "this is no PNG");
  WriteBytes("mixed.list", "  pics/r.png  \n\nmissing.png\npics/bad.png\n./pics/\npics/b.png\r\n");
  WriteBytes("mixed.tdb",
             "0;red;0;TRUE;1;0;0\n1;gone;1;TRUE;1;0;0\n2;bad;2;TRUE;1;0;0\n3;blue;4;TRUE;1;0;0\n");
  testsupport::ErrorLog log;
  Project project;
  ASSERT_TRUE(project.LoadToolDB("mixed.list", "mixed.tdb"));
  ASSERT_EQ(project.toolPictures.size(), 5u);
  ASSERT_EQ(project.toolPictureIds.size(), 5u);
  EXPECT_TRUE(project.toolPictures[0].IsOk());
  for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(project.toolPictures[i].IsOk()) << i;
  EXPECT_EQ(project.tools[0].picture.GetRed(0, 0), 255);
  EXPECT_FALSE(project.tools[1].picture.IsOk());
  EXPECT_FALSE(project.tools[2].picture.IsOk());
  EXPECT_EQ(project.tools[3].pictureIndex, 4);
  EXPECT_EQ(project.tools[3].picture.GetBlue(0, 0), 255);
  log.ExpectOne(
      "The picture list 'mixed.list' names pictures that could not be read: 'missing.png' "
      "(missing), 'pics/bad.png' (not a PNG picture that can be read) and './pics/' (missing). "
      "Each keeps its place, so every other tool keeps its own picture; the tools that use one of "
      "them show no picture until its file is put back.");
}

// A file named on many lines is decoded once: its places share one bitmap
// (the list of 100,000 copies of one picture once took 1.7 GB).
TEST(ToolDB, APictureNamedOnManyLinesIsDecodedOnce) {
  WriteThreePictures();
  WriteBytes("repeated.list", "pics/r.png\npics/g.png\n./pics/r.png\npics/r.png\n");
  WriteBytes("none.tdb", "#ID\n");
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
// longer than a megabyte, more pictures or more tools than the bounds. The
// refused file is kept before a write replaces it.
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
    if (!c.error) {
      log.ExpectOne(nullptr);
      continue;
    }
    // First the refusal, then where the refused file is kept before the
    // next write replaces it.
    std::string told;
    for (const std::string& error : log.errors) told += (told.empty() ? "" : "\n\n") + error;
    EXPECT_EQ(told.rfind(c.error, 0), 0u) << told;
    EXPECT_NE(told.find("first kept as 'big."), std::string::npos) << told;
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

  EXPECT_EQ(log.errors, (std::vector<std::string>{
                            "can't open file 'nowhere/image.list' (No such file or directory)",
                            "can't open file 'nowhere/db.tdb' (No such file or directory)"}));

  // Empty files say so.
  log.errors.clear();
  WriteBytes("empty.list", "\r\n");
  WriteBytes("empty.tdb", "");
  EXPECT_TRUE(project.LoadToolDB("empty.list", "empty.tdb"));
  ASSERT_EQ(project.toolPictures.size(), 1u);
  EXPECT_TRUE(IsWhite(project.toolPictures[0]));
  log.ExpectOne(
      "The picture list 'empty.list' is empty.\n\nThe tool database 'empty.tdb' is empty.");
}

TEST(ToolDB, UndecodablePictureIsWrittenAsAValidBlankPng) {
  Project project;
  project.toolPictures = {SolidImage(0, 255, 0), wxImage()};
  project.toolPictureIds = {NewID(), NewID()};
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::Pictures, "./ToolDB/image.list", "./ToolDB/db.tdb"));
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

    EXPECT_TRUE(project.SaveToolDB(static_cast<ToolDBWrite>(c.mode), "old.list", "old.tdb"));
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
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::Records, "./ToolDB/image.list", "./ToolDB/db.tdb"));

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
  EXPECT_FALSE(project.SaveToolDB(ToolDBWrite::All, "./ToolDB/image.list", "plainfile/db.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/image.list"), list);
  EXPECT_EQ(ReadBytes("./ToolDB/0.png"), picture);

  // A folder stands where the record file should be.
  wxMkdir("folder.tdb");
  EXPECT_FALSE(project.SaveToolDB(ToolDBWrite::All, "./ToolDB/image.list", "folder.tdb"));
  EXPECT_TRUE(wxDirExists("folder.tdb"));
  EXPECT_EQ(ReadBytes("./ToolDB/image.list"), list);
  EXPECT_EQ(ReadBytes("./ToolDB/0.png"), picture);
  EXPECT_TRUE(LeftOvers("./ToolDB").empty());
  EXPECT_TRUE(LeftOvers(".").empty());

  // The picture folder is missing: neither list nor records are replaced.
  ASSERT_TRUE(wxRenameFile("ToolDB", "ToolDB-away"));
  EXPECT_FALSE(
      project.SaveToolDB(ToolDBWrite::All, "ToolDB-away/image.list", "ToolDB-away/db.tdb"));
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
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, "./ToolDB/image.list", "./ToolDB/db.tdb"));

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
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, "tooldb/image.list", "tooldb/db.tdb"));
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
  EXPECT_TRUE(written.SaveToolDB(ToolDBWrite::All, kList, kRecords));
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
// replaced or moved by a deletion; the list and the records only when
// their text changed.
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Project project = ReadTwelvePictures();
    c.change(project);
    const auto before = testsupport::FolderFiles("./ToolDB");
    ASSERT_TRUE(project.SaveToolDB(static_cast<ToolDBWrite>(c.mode), kList, kRecords));
    EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")), c.replaced);
    ExpectReadBackAsInMemory(project);
    EXPECT_TRUE(LeftOvers("./ToolDB").empty());

    // Written once, the same database is not written again.
    const auto written = testsupport::FolderFiles("./ToolDB");
    ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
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
      EXPECT_FALSE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
      EXPECT_EQ(failure.Refused(), 1);
      // The text ends with the path and the system's reason.
      log.ExpectOneStarting("Cannot replace the file ");
    }
    EXPECT_EQ(testsupport::FolderFiles("./ToolDB"), files);
    for (const auto& file : bytes) EXPECT_EQ(ReadBytes("./ToolDB/" + file.first), file.second);
    ExpectReadBackAsInMemory(before);

    // Tried again, it writes everything that changed.
    ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
    EXPECT_EQ(testsupport::ChangedFiles(files, testsupport::FolderFiles("./ToolDB")).size(), 12u);
    ExpectReadBackAsInMemory(project);
  }
}

namespace {

bool SameImage(const wxImage& a, const wxImage& b) {
  return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
         std::memcmp(a.GetData(), b.GetData(), a.GetWidth() * a.GetHeight() * 3) == 0;
}

// The picture each tool shows, by name.
std::map<wxString, wxImage> PicturesByTool(const Project& project) {
  std::map<wxString, wxImage> pictures;
  for (const Tool& tool : project.tools) pictures[tool.name] = tool.picture;
  return pictures;
}

// The path the message says the damaged file is kept as.
wxString KeptAs(const std::string& message) {
  const std::string before = "first kept as '";
  const size_t start = message.find(before);
  if (start == std::string::npos) return wxString();
  const size_t end = message.find('\'', start + before.size());
  return wxString::FromUTF8(message.substr(start + before.size(), end - start - before.size()));
}

}  // namespace

// The shipped database with one picture file missing: the tools on it show
// none, every other tool its own picture, before and after a tool is
// deleted and the database written; the file stays missing.
TEST(ToolDB, AMissingPictureKeepsItsPlaceBeforeAndAfterAWrite) {
  Project shipped;
  ASSERT_TRUE(shipped.LoadToolDB(kList, kRecords));
  const std::map<wxString, wxImage> own = PicturesByTool(shipped);
  ASSERT_TRUE(wxRemoveFile("./ToolDB/3.png"));
  const std::string told =
      "The picture list './ToolDB/image.list' names pictures that could not be read: "
      "'./ToolDB/3.png' (missing). Each keeps its place, so every other tool keeps its own "
      "picture; the tools that use one of them show no picture until its file is put back.";
  const auto expectOwnPictures = [&own](const Project& project) {
    size_t without = 0;
    for (const Tool& tool : project.tools) {
      SCOPED_TRACE(tool.name.ToStdString());
      if (tool.name.StartsWith("Perforation")) {
        EXPECT_FALSE(tool.picture.IsOk());
        ++without;
        continue;
      }
      EXPECT_TRUE(SameImage(tool.picture, own.at(tool.name)));
    }
    EXPECT_EQ(without, 2u);
  };
  Project project;
  {
    testsupport::ErrorLog log;
    ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
    log.ExpectOne(told.c_str());
  }
  ASSERT_EQ(project.toolPictures.size(), shipped.toolPictures.size());
  expectOwnPictures(project);

  // Deleted as the manager deletes: the records alone are written.
  project.tools.erase(project.tools.begin() + 1);
  const auto before = testsupport::FolderFiles("./ToolDB");
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
  EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")),
            std::set<std::string>{"db.tdb"});
  EXPECT_FALSE(wxFileExists("./ToolDB/3.png"));
  Project reread;
  testsupport::ErrorLog log;
  ASSERT_TRUE(reread.LoadToolDB(kList, kRecords));
  log.ExpectOne(told.c_str());
  ASSERT_EQ(reread.tools.size(), shipped.tools.size() - 1);
  expectOwnPictures(reread);
}

// With its list lost, the first numbered file is no longer known to be the
// program's: a write that keeps the blank picture in its place leaves it.
TEST(ToolDB, ALostListLeavesTheFirstPictureFileAsItWas) {
  const std::string first = ReadBytes("./ToolDB/0.png");
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(wxRemoveFile(kList));
  Project project;
  {
    testsupport::ErrorLog log;
    EXPECT_FALSE(project.LoadToolDB(kList, kRecords));
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(log.errors[0], "can't open file './ToolDB/image.list' (No such file or directory)");
  }
  ASSERT_EQ(project.toolPictures.size(), 1u);
  project.tools.erase(project.tools.begin());
  {
    testsupport::ErrorLog log;
    ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
  }
  EXPECT_TRUE(ReadBytes("./ToolDB/0.png") == first) << "0.png was replaced";
  // A picture given to its place goes to a number no file has: 0.png
  // stays, and the list names the new file. The list reaches the numbers the
  // records kept past it, each place naming its numbered file.
  project.toolPictures[0] = SolidImage(0, 255, 0);
  {
    testsupport::ErrorLog log;
    ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::Pictures, kList, kRecords));
    log.ExpectOneStarting("Tools name pictures past the end of the picture list ");
  }
  EXPECT_TRUE(ReadBytes("./ToolDB/0.png") == first) << "0.png was replaced";
  std::string reached = "./ToolDB/11.png\n";
  for (int i = 1; i <= 10; ++i) reached += "./ToolDB/" + std::to_string(i) + ".png\n";
  EXPECT_EQ(ReadBytes(kList), reached + "\r\n");
  Project read;
  testsupport::ErrorLog log;
  ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
  EXPECT_TRUE(SameImage(read.toolPictures[0], project.toolPictures[0]));
}

// A picture the read could not take keeps its line, and its file as it
// is, when an earlier picture is deleted and the later ones move: no other
// file of its number is ever taken for it, and every other tool keeps its
// own picture.
TEST(ToolDB, APictureTheReadCouldNotTakeKeepsItsLineWhenOthersMove) {
  const std::string noise = "\x89PNG but no picture";
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "undecodable");
    Project project = ReadTwelvePictures();  // tools on pictures 0, 3, 10, 11
    if (missing)
      ASSERT_TRUE(wxRemoveFile("./ToolDB/5.png"));
    else
      WriteBytes("./ToolDB/5.png", noise);
    testsupport::ErrorLog log;
    ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
    project.tools[1].pictureIndex = 5;  // "B" shows the unread picture
    project.tools[1].pictureId = project.toolPictureIds[5];
    project.tools[1].picture = project.toolPictures[5];
    const std::map<wxString, wxImage> own = PicturesByTool(project);

    // Written where it is: its file stays as it is.
    project.toolPictures[7] = SolidImage(3, 5, 1, 2, 3);
    const auto before = testsupport::FolderFiles("./ToolDB");
    ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
    EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")),
              (std::set<std::string>{"7.png", "db.tdb"}));

    // Picture 2, which no tool uses, deleted: the unread picture is at 4,
    // still named 5.png; the picture after it goes to a free number.
    DeletePicture(project, 2);
    ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
    EXPECT_EQ(wxFileExists("./ToolDB/5.png"), !missing);
    if (!missing) {
      EXPECT_EQ(ReadBytes("./ToolDB/5.png"), noise);
    }
    EXPECT_NE(ReadBytes(kList).find("./ToolDB/3.png\n./ToolDB/5.png\n./ToolDB/11.png\n"),
              std::string::npos)
        << ReadBytes(kList);
    log.errors.clear();
    Project reread;
    ASSERT_TRUE(reread.LoadToolDB(kList, kRecords));
    ASSERT_EQ(reread.toolPictures.size(), 11u);
    EXPECT_FALSE(reread.toolPictures[4].IsOk());
    for (const Tool& tool : reread.tools) {
      SCOPED_TRACE(tool.name.ToStdString());
      if (tool.name == "B")
        EXPECT_FALSE(tool.picture.IsOk());
      else
        EXPECT_TRUE(SameImage(tool.picture, own.at(tool.name)));
    }
    log.ExpectOneStarting(missing ? "The picture list './ToolDB/image.list' names pictures that "
                                    "could not be read: './ToolDB/5.png' (missing)."
                                  : "The picture list './ToolDB/image.list' names pictures that "
                                    "could not be read: './ToolDB/5.png' (not a PNG picture");
  }
}

// A record file cut short, or of noise: no tool is made of a broken line,
// the message names the file, and the first write that replaces the file
// keeps it as it was beside it, under the name the message gave.
TEST(ToolDB, ADamagedRecordFileIsToldAndKeptBeforeTheFirstWrite) {
  const std::string shipped = ReadBytes(kRecords);
  std::string noise;
  unsigned seed = 61;
  for (int i = 0; i < 800; ++i) {
    seed = seed * 1103515245u + 12345u;
    noise += static_cast<char>(seed >> 24);
  }
  const struct {
    const char* what;
    std::string bytes;
    size_t tools;  // the whole records before the damage
    const char* told;
  } cases[] = {
      {"cut to 300 of its bytes", shipped.substr(0, 300), 6,
       "The tool database './ToolDB/db.tdb' holds a line that is not a whole tool record and "
       "made no tool: line 8 (too few fields)."},
      {"800 bytes of noise", noise, 0, "The tool database './ToolDB/db.tdb' holds "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(kRecords, c.bytes);
    testsupport::ErrorLog log;
    Project project;
    ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
    ASSERT_EQ(project.tools.size(), c.tools);
    Project whole;
    WriteBytes("whole.tdb", shipped);
    whole.LoadToolDB(kList, "whole.tdb");
    for (size_t i = 0; i < c.tools; ++i) EXPECT_EQ(Records(project)[i], Records(whole)[i]);
    ASSERT_EQ(log.errors.size(), 1u);
    const std::string message = log.errors[0];
    EXPECT_EQ(message.rfind(c.told, 0), 0u) << message;
    const wxString kept = KeptAs(message);
    ASSERT_TRUE(kept.StartsWith("./ToolDB/db.tdb.damaged-")) << message;
    EXPECT_FALSE(wxFileExists(kept));

    // A write of the pictures alone leaves the records and keeps nothing.
    ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::Pictures, kList, kRecords));
    EXPECT_FALSE(wxFileExists(kept));
    Tool added;
    added.name = "Added";
    project.tools.push_back(added);
    ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::Records, kList, kRecords));
    EXPECT_EQ(ReadBytes(kept), c.bytes);
    Project reread;
    ASSERT_TRUE(reread.LoadToolDB(kList, kRecords));
    EXPECT_EQ(reread.tools.size(), c.tools + 1);
    // Kept once: the next write leaves the copy.
    const auto files = testsupport::FolderFiles("./ToolDB");
    project.tools.back().name = "Added again";
    ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::Records, kList, kRecords));
    EXPECT_EQ(testsupport::ChangedFiles(files, testsupport::FolderFiles("./ToolDB")),
              std::set<std::string>{"db.tdb"});
    ASSERT_TRUE(wxRemoveFile(kept));
  }
}

namespace {

// Waits until a file written now gets another change time than path has:
// the system's clock for file times moves in steps of milliseconds.
void WaitForTheFileClock(const wxString& path) {
  struct stat file;
  ASSERT_EQ(::stat(path.fn_str(), &file), 0);
  for (int i = 0; i < 2000; ++i) {
    WriteBytes("clock.probe", "x");
    struct stat probe;
    ASSERT_EQ(::stat("clock.probe", &probe), 0);
    if (probe.st_ctim.tv_sec != file.st_ctim.tv_sec ||
        probe.st_ctim.tv_nsec != file.st_ctim.tv_nsec)
      return;
    ::usleep(1000);
  }
  FAIL() << "the file clock did not move";
}

// Rewrites the file in place (the same inode) and sets its dates back: only
// its change time, which no program can set, tells.
void RewriteKeepingDates(const wxString& path, const std::string& bytes) {
  struct stat info;
  ASSERT_EQ(::stat(path.fn_str(), &info), 0);
  const int fd = ::open(path.fn_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.fn_str(), times, 0), 0);
  struct stat after;
  ASSERT_EQ(::stat(path.fn_str(), &after), 0);
  ASSERT_EQ(after.st_size, info.st_size);
  ASSERT_EQ(after.st_mtim.tv_nsec, info.st_mtim.tv_nsec);
}

}  // namespace

// A picture file another program changed since the read is never written
// over without the user's Yes: left as it is while its picture stays, kept
// (at its new number) when an earlier picture is deleted and it moves, and
// asked about when the user changed that picture too; also when it was
// rewritten in place with its size and dates kept.
TEST(ToolDB, APictureFileChangedOnDiskIsNeverOverwrittenUnasked) {
  ReadTwelvePictures();
  const std::string own = ReadBytes("./ToolDB/4.png");
  // Another picture of the same size in bytes.
  std::string other;
  wxImage otherImage;
  for (int c = 0; c < 256 && other.size() != own.size(); ++c) {
    otherImage = SolidImage(3, 5, c, 0, 255 - c);
    otherImage.SaveFile("candidate.png", wxBITMAP_TYPE_PNG);
    other = ReadBytes("candidate.png");
    if (other == own) other.clear();
  }
  ASSERT_EQ(other.size(), own.size());
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"rewritten", [&] { WriteBytes("./ToolDB/4.png", other); }},
      {"replaced by a rename",
       [&] {
         WriteBytes("./ToolDB/new.png", other);
         ASSERT_TRUE(wxRenameFile("./ToolDB/new.png", "./ToolDB/4.png"));
       }},
      {"rewritten in place, its size and dates kept",
       [&] { RewriteKeepingDates("./ToolDB/4.png", other); }},
  };
  const std::string question =
      "Another program changed the tool database since it was read, and your change collides "
      "with that change: the picture file './ToolDB/4.png' was changed there too.\n\nYes writes "
      "your change over the other one. No writes nothing now: your change stays in the program, "
      "and the next write asks again.";
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    {
      // Its picture where it was: the file stays as the other program left it.
      Project project = ReadTwelvePictures();
      WaitForTheFileClock("./ToolDB/4.png");
      change.change();
      project.toolPictures[7] = SolidImage(3, 5, 1, 2, 3);
      testsupport::FakeUserServices services(testsupport::FakeUserServices::Mode::NothingExpected);
      const auto before = testsupport::FolderFiles("./ToolDB");
      ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
      EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")),
                std::set<std::string>{"7.png"});
      EXPECT_EQ(ReadBytes("./ToolDB/4.png"), other);
    }
    {
      // An earlier picture deleted: the other program's picture moves with
      // its place, unasked, and the program holds it.
      Project project = ReadTwelvePictures();
      WaitForTheFileClock("./ToolDB/4.png");
      change.change();
      DeletePicture(project, 2);
      testsupport::FakeUserServices services(testsupport::FakeUserServices::Mode::NothingExpected);
      ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
      EXPECT_EQ(ReadBytes("./ToolDB/3.png"), other);
      EXPECT_TRUE(SameImage(project.toolPictures[3], otherImage));
      ExpectReadBackAsInMemory(project);
    }
    {
      // The user changed that picture too: asked; No writes nothing.
      Project project = ReadTwelvePictures();
      WaitForTheFileClock("./ToolDB/4.png");
      change.change();
      project.toolPictures[4] = SolidImage(3, 5, 9, 9, 9);
      const auto before = testsupport::FolderFiles("./ToolDB");
      testsupport::FakeUserServices services;
      services.Answer(BasicUI::Answer::No);
      EXPECT_FALSE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
      EXPECT_EQ(services.MessageTexts(), std::vector<wxString>{question});
      EXPECT_EQ(testsupport::FolderFiles("./ToolDB"), before);
      EXPECT_EQ(ReadBytes("./ToolDB/4.png"), other);
      // Yes replaces it.
      services.Answer(BasicUI::Answer::Yes);
      EXPECT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
      ExpectReadBackAsInMemory(project);
      EXPECT_TRUE(SameImage(project.toolPictures[4], SolidImage(3, 5, 9, 9, 9)));
    }
  }
}

namespace {

void AppendBytes(const wxString& path, const std::string& bytes) {
  WriteBytes(path, ReadBytes(path) + bytes);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The tool's record with its picture set to the last picture of the list.
Tool ToolShowingLastPicture(const Project& project, const wxString& name) {
  Tool tool = MakeTool(name, 0, true, 3, 2, 1);
  const int last = static_cast<int>(project.toolPictures.size()) - 1;
  project.SetToolPicture(tool, last, project.toolPictureIds[last]);
  return tool;
}

Tool WithOuterDiameter(Tool tool, double outer) {
  tool.outerDiameter = outer;
  return tool;
}

int ToolNamed(const Project& project, const wxString& name) { return project.FindToolByName(name); }

// The database on disk, read afresh, is what the project holds.
void ExpectDiskHolds(const Project& project) {
  Project read;
  {
    testsupport::ErrorLog quiet;
    ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
  }
  ASSERT_EQ(read.toolPictures.size(), project.toolPictures.size());
  for (size_t i = 0; i < read.toolPictures.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.toolPictures[i].IsOk(), project.toolPictures[i].IsOk());
    if (read.toolPictures[i].IsOk()) {
      EXPECT_TRUE(SameImage(read.toolPictures[i], project.toolPictures[i]));
    }
  }
  std::vector<Record> held = Records(project);
  for (size_t i = 0; i < held.size(); ++i) std::get<0>(held[i]) = static_cast<int>(i);
  EXPECT_EQ(Records(read), held);
}

}  // namespace

// Two copies of the program on one working folder each add a picture and a
// tool that shows it: every tool keeps its own picture and neither copy's
// tool is lost, with no question, and each copy holds what the disk holds
// after its write.
TEST(ToolDB, TwoCopiesOnOneFolderEachAddAToolWithItsOwnPicture) {
  Project a;
  Project b;
  ASSERT_TRUE(a.LoadToolDB(kList, kRecords));
  ASSERT_TRUE(b.LoadToolDB(kList, kRecords));
  const size_t pictures = a.toolPictures.size();
  const size_t tools = a.tools.size();
  const wxImage red = SolidImage(255, 0, 0);
  const wxImage blue = SolidImage(0, 0, 255);
  testsupport::FakeUserServices user(testsupport::FakeUserServices::Mode::NothingExpected);
  ASSERT_TRUE(a.AddToolPicture(red));
  ASSERT_TRUE(a.AddTool(ToolShowingLastPicture(a, "Tool of A")));
  ASSERT_TRUE(b.AddToolPicture(blue));
  ASSERT_TRUE(b.AddTool(ToolShowingLastPicture(b, "Tool of B")));
  ExpectDiskHolds(b);
  // A goes on with a change of its own.
  ASSERT_TRUE(a.EditTool(0, WithOuterDiameter(a.tools[0], 9.5)));
  ExpectDiskHolds(a);

  Project read;
  ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
  ASSERT_EQ(read.toolPictures.size(), pictures + 2);
  ASSERT_EQ(read.tools.size(), tools + 2);
  EXPECT_EQ(read.tools[0].outerDiameter, 9.5);
  const int ofA = ToolNamed(read, "Tool of A");
  const int ofB = ToolNamed(read, "Tool of B");
  ASSERT_GE(ofA, 0);
  ASSERT_GE(ofB, 0);
  EXPECT_TRUE(SameImage(read.tools[ofA].picture, red));
  EXPECT_TRUE(SameImage(read.tools[ofB].picture, blue));
}

// Another program appends a record and swaps two lines of the picture list
// while the database is open here; an edit and a delete here keep both, and
// the list is left as the other program wrote it.
TEST(ToolDB, ARecordAppendedAndListLinesSwappedElsewhereAreKept) {
  Project project;
  ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
  AppendBytes(kRecords, "99;Outside Tool;-1;FALSE;3;2;0\n");
  const std::string swapped = Replaced(ReadBytes(kList), "./ToolDB/0.png\n./ToolDB/1.png\n",
                                       "./ToolDB/1.png\n./ToolDB/0.png\n");
  WriteBytes(kList, swapped);
  testsupport::FakeUserServices user(testsupport::FakeUserServices::Mode::NothingExpected);

  ASSERT_TRUE(project.EditTool(3, WithOuterDiameter(project.tools[3], 8.75)));
  EXPECT_EQ(ReadBytes(kList), swapped);
  ASSERT_GE(ToolNamed(project, "Outside Tool"), 0);
  ExpectDiskHolds(project);

  const wxString deleted = project.tools[0].name;
  ASSERT_TRUE(project.DeleteTool(0));
  EXPECT_EQ(ReadBytes(kList), swapped);
  EXPECT_EQ(ToolNamed(project, deleted), -1);
  ExpectDiskHolds(project);
  Project read;
  ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
  EXPECT_GE(ToolNamed(read, "Outside Tool"), 0);
  EXPECT_EQ(read.tools[ToolNamed(read, "Cement 8 1/2\" hole")].outerDiameter, 8.75);
}

// Another program damages the record file and changes the picture list
// while pictures are added here: every write reads the folder afresh, and
// the damage is told once for each state of the file. The copy the write
// keeps is the one the message named, however late the write.
TEST(ToolDB, ADamagedRecordFileReadAfreshIsToldOnceForEachStateOfIt) {
  Project project;
  ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
  testsupport::FakeUserServices user(testsupport::FakeUserServices::Mode::NothingExpected);
  // The other program swaps the first two lines of the list.
  const auto otherChangesList = [] {
    WriteBytes(kList, Replaced(ReadBytes(kList), "./ToolDB/0.png\n./ToolDB/1.png\n",
                               "./ToolDB/1.png\n./ToolDB/0.png\n"));
    if (ReadBytes(kList).rfind("./ToolDB/1.png\n", 0) != 0)
      WriteBytes(kList, Replaced(ReadBytes(kList), "./ToolDB/1.png\n./ToolDB/0.png\n",
                                 "./ToolDB/0.png\n./ToolDB/1.png\n"));
  };
  const auto nextSecond = [] {
    const wxString now = wxDateTime::Now().Format("%H%M%S");
    while (wxDateTime::Now().Format("%H%M%S") == now) wxMilliSleep(10);
  };
  const std::string told =
      "The tool database './ToolDB/db.tdb' holds a line that is not a whole tool record and "
      "made no tool: line 21 (too few fields).";
  const std::string toldAgain =
      "The tool database './ToolDB/db.tdb' holds 2 lines that are not a whole tool record and "
      "made no tool: line 21 (too few fields) and line 22 (the ZORDER field is not a whole "
      "number).";
  const struct {
    const char* what;
    std::string appended;  // to the record file by the other program
    const char* told;
  } steps[] = {
      {"a line cut short appended", "18;Cut Tool;3;FA\n", told.c_str()},
      {"the list alone changed", "", nullptr},
      {"another broken line appended", "19;Broken Tool;3;TRUE;1;0;x\n", toldAgain.c_str()},
      {"the list alone changed again", "", nullptr},
  };
  wxString keptAs;
  int colour = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // A read in the next second would keep the damaged file under another name.
    if (!step.told) nextSecond();
    if (!step.appended.empty()) AppendBytes(kRecords, step.appended);
    otherChangesList();
    testsupport::ErrorLog log;
    ASSERT_TRUE(project.AddToolPicture(SolidImage(3, 5, 40 * ++colour, 0, 0)));
    if (!step.told) {
      log.ExpectOne(nullptr);
      continue;
    }
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].rfind(step.told, 0), 0u) << log.errors[0];
    keptAs = KeptAs(log.errors[0]);
    ASSERT_TRUE(keptAs.StartsWith("./ToolDB/db.tdb.damaged-")) << log.errors[0];
  }
  // A change of the records writes the file, kept first as the message said.
  const std::string damaged = ReadBytes(kRecords);
  testsupport::ErrorLog log;
  ASSERT_TRUE(project.DeleteTool(0));
  log.ExpectOne(nullptr);
  EXPECT_EQ(ReadBytes(keptAs), damaged);
  ExpectDiskHolds(project);
}

// A line naming a picture file that is missing keeps its name through every
// write, so an old file of its number is never taken for it.
TEST(ToolDB, AMissingPictureUnderAnotherNameNeverTakesAnOldFileOfItsNumber) {
  WriteBytes(kList, Replaced(ReadBytes(kList), "./ToolDB/1.png\n", "./ToolDB/casing.png\n"));
  const std::string old = ReadBytes("./ToolDB/5.png");
  WriteBytes("./ToolDB/1.png", old);
  const std::string told =
      "The picture list './ToolDB/image.list' names pictures that could not be read: "
      "'./ToolDB/casing.png' (missing). Each keeps its place, so every other tool keeps its own "
      "picture; the tools that use one of them show no picture until its file is put back.";
  Project project;
  {
    testsupport::ErrorLog log;
    ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
    log.ExpectOne(told.c_str());
  }
  const struct {
    const char* what;
    std::function<bool(Project&)> step;
  } steps[] = {
      {"a tool added", [](Project& p) { return p.AddTool(MakeTool("Added", -1, true, 1, 0, 0)); }},
      {"a picture added", [](Project& p) { return p.AddToolPicture(SolidImage(1, 2, 3)); }},
      {"that picture deleted",
       [](Project& p) {
         return p.DeleteToolPicture(static_cast<int>(p.toolPictures.size()) - 1) &&
                p.SaveToolDB(ToolDBWrite::All, kList, kRecords);
       }},
      {"picture 0 changed",
       [](Project& p) {
         p.ChangeToolPicture(0, SolidImage(9, 9, 9));
         return p.SaveToolDB(ToolDBWrite::All, kList, kRecords);
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_TRUE(step.step(project));
    Project read;
    testsupport::ErrorLog log;
    ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
    log.ExpectOne(told.c_str());
    for (const Tool& tool : read.tools)
      if (tool.pictureIndex == 1) {
        EXPECT_FALSE(tool.picture.IsOk()) << tool.name;
      }
    EXPECT_EQ(ReadBytes("./ToolDB/1.png"), old);
  }
}

// Text saved without a line break after its last line (as many editors and
// scripts save it): the last record and the last picture are read, and
// kept by the next write.
TEST(ToolDB, FilesWithoutAFinalLineBreakKeepTheirLastLine) {
  const std::string records = ReadBytes(kRecords);
  ASSERT_EQ(records.substr(records.size() - 3), "\n\r\n");
  WriteBytes(kRecords, records.substr(0, records.size() - 3));
  const std::string list = ReadBytes(kList);
  WriteBytes(kList, Replaced(list, "./ToolDB/10.png\n\r\n", "./ToolDB/packer.png"));
  WriteBytes("./ToolDB/packer.png", ReadBytes("./ToolDB/4.png"));
  const wxImage packer("./ToolDB/4.png", wxBITMAP_TYPE_PNG);

  Project project;
  {
    testsupport::ErrorLog log;
    ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
    log.ExpectOne(nullptr);
  }
  ASSERT_EQ(project.tools.size(), 18u);
  EXPECT_EQ(project.tools.back().name, "Perforation 4 1/2\"");
  ASSERT_EQ(project.toolPictures.size(), 11u);
  EXPECT_TRUE(SameImage(project.toolPictures[10], packer));

  testsupport::FakeUserServices user(testsupport::FakeUserServices::Mode::NothingExpected);
  ASSERT_TRUE(project.EditTool(0, WithOuterDiameter(project.tools[0], 9.75)));
  ASSERT_TRUE(project.AddToolPicture(SolidImage(1, 2, 3)));
  EXPECT_NE(ReadBytes(kList).find("./ToolDB/packer.png\n"), std::string::npos);
  Project read;
  ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
  ASSERT_EQ(read.tools.size(), 18u);
  EXPECT_EQ(read.tools.back().name, "Perforation 4 1/2\"");
  EXPECT_TRUE(SameImage(read.toolPictures[10], packer));
  ExpectDiskHolds(project);
}

// Whatever the program writes, its own next read takes whole and silently:
// numbers at the ends of their ranges and names with the separators.
TEST(ToolDB, NothingTheProgramWritesIsRefusedByItsNextRead) {
  Project project = GoldenProject();
  project.tools = {
      MakeTool("Largest", 0, true, DBL_MAX, -DBL_MAX, INT_MAX),
      MakeTool("Smallest", 1, false, std::numeric_limits<double>::denorm_min(), -0.0, INT_MIN),
      MakeTool("Semi;colon\rand\nbreaks\tand tab", -1, true, 1e-300, 1e300, 0)};
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
  Project read;
  testsupport::ErrorLog log;
  ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
  log.ExpectOne(nullptr);
  ASSERT_EQ(read.tools.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(DoubleToString(read.tools[i].outerDiameter),
              DoubleToString(project.tools[i].outerDiameter));
    EXPECT_EQ(DoubleToString(read.tools[i].innerDiameter),
              DoubleToString(project.tools[i].innerDiameter));
    EXPECT_EQ(read.tools[i].zOrder, project.tools[i].zOrder);
  }
}

// A picture list cut short: the records naming pictures past its end keep
// their numbers through a write, so the list put back whole gives every
// tool its own picture again.
TEST(ToolDB, ARecordNamingAPicturePastACutListKeepsItsNumber) {
  Project whole;
  ASSERT_TRUE(whole.LoadToolDB(kList, kRecords));
  const std::map<wxString, wxImage> own = PicturesByTool(whole);
  const std::string list = ReadBytes(kList);
  WriteBytes(kList, list.substr(0, 50));
  Project project;
  {
    // Its last line, cut where the file ends, names a file that is not there.
    testsupport::ErrorLog log;
    ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("'./Too' (missing)"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("Tools name a picture the picture list does not have (it names "
                                 "4) and show no picture: 'Packer 7\" x 2 7/8\"' (line 9, "
                                 "picture 4)"),
              std::string::npos)
        << log.errors[0];
  }
  ASSERT_EQ(project.toolPictures.size(), 4u);
  ASSERT_EQ(project.tools[7].pictureIndex, 4);
  EXPECT_FALSE(project.tools[7].HasPicture());
  EXPECT_FALSE(project.tools[7].picture.IsOk());

  testsupport::FakeUserServices user(testsupport::FakeUserServices::Mode::NothingExpected);
  const wxString deleted = project.tools[3].name;
  ASSERT_TRUE(project.DeleteTool(3));
  // An edit of a tool past the list keeps its number too.
  ASSERT_TRUE(project.EditTool(8, WithOuterDiameter(project.tools[8], 4.25)));
  EXPECT_EQ(project.tools[8].pictureIndex, 5);
  WriteBytes(kList, list);
  Project read;
  ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
  ASSERT_EQ(read.tools.size(), whole.tools.size() - 1);
  for (const Tool& tool : read.tools) {
    SCOPED_TRACE(tool.name.ToStdString());
    EXPECT_TRUE(SameImage(tool.picture, own.at(tool.name)));
  }
}

// The picture list cut short while the numbered picture files lie intact: a
// picture added then never takes the place of a record that kept its number.
// The list first reaches the kept numbers, each new place naming its
// numbered file, so the records show their own pictures again (one whose
// file is gone shows none and keeps its place); the user is told once, and
// the new picture comes after them, in a file of its own.
TEST(ToolDB, APictureAddedAfterACutListNeverTakesAKeptRecordsPlace) {
  Project whole;
  ASSERT_TRUE(whole.LoadToolDB(kList, kRecords));
  const std::map<wxString, wxImage> own = PicturesByTool(whole);
  std::map<std::string, std::string> shipped;
  for (const auto& file : testsupport::FolderFiles("./ToolDB"))
    shipped[file.first] = ReadBytes("./ToolDB/" + file.first);
  const std::string told =
      "Tools name pictures past the end of the picture list './ToolDB/image.list'. The list now "
      "reaches them, each new place naming its numbered file, and the pictures added come after "
      "them. ";
  const std::string stillMissing =
      "; the tools that use one of them show no picture until its file is put back.";
  const struct {
    const char* what;
    const char* gone;
    std::string told;
  } cases[] = {
      {"every numbered file intact", nullptr,
       told + "Shown again by their tools: './ToolDB/4.png', './ToolDB/5.png', './ToolDB/6.png', "
              "'./ToolDB/7.png', './ToolDB/8.png', './ToolDB/9.png' and './ToolDB/10.png'."},
      {"one of them gone", "7.png",
       told +
           "Shown again by their tools: './ToolDB/4.png', './ToolDB/5.png', './ToolDB/6.png', "
           "'./ToolDB/8.png', './ToolDB/9.png' and './ToolDB/10.png'. Could not be read: "
           "'./ToolDB/7.png' (missing)" +
           stillMissing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // "./ToolDB/0.png" to "./ToolDB/2.png" and a last line cut to "./Too".
    WriteBytes(kList, shipped.at("image.list").substr(0, 50));
    if (c.gone) {
      ASSERT_TRUE(wxRemoveFile(wxString("./ToolDB/") + c.gone));
    }
    Project project;
    {
      testsupport::ErrorLog log;
      ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
    }
    const auto before = testsupport::FolderFiles("./ToolDB");
    const wxImage added = SolidImage(0, 255, 0);
    {
      testsupport::ErrorLog log;
      ASSERT_TRUE(project.AddToolPicture(added));
      log.ExpectOne(c.told.c_str());
    }
    // No file of the database changed but the list; the new picture has a
    // file no line named.
    EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")),
              (std::set<std::string>{"11.png", "image.list"}));
    {
      // Told once: the next steps say nothing.
      testsupport::ErrorLog log;
      ASSERT_TRUE(project.AddTool(ToolShowingLastPicture(project, "New")));
      ASSERT_TRUE(project.AddToolPicture(SolidImage(0, 0, 9)));
      log.ExpectOne(nullptr);
    }
    const auto expectOwnPictures = [&](const Project& held) {
      for (const Tool& tool : held.tools) {
        SCOPED_TRACE(tool.name.ToStdString());
        // The Perforations' line, cut to "./Too", names no file.
        if (tool.pictureIndex == 3 || (c.gone && tool.pictureIndex == 7))
          EXPECT_FALSE(tool.HasPicture());
        else if (tool.name == "New")
          EXPECT_TRUE(SameImage(tool.picture, added));
        else
          EXPECT_TRUE(SameImage(tool.picture, own.at(tool.name)));
      }
    };
    expectOwnPictures(project);
    Project read;
    {
      testsupport::ErrorLog log;
      ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
    }
    ASSERT_EQ(read.toolPictures.size(), 13u);
    EXPECT_EQ(ReadBytes("./ToolDB/7.png"), c.gone ? "" : shipped.at("7.png"));
    expectOwnPictures(read);
    ExpectDiskHolds(project);

    for (const auto& file : testsupport::FolderFiles("./ToolDB")) {
      if (!shipped.count(file.first)) {
        ASSERT_TRUE(wxRemoveFile("./ToolDB/" + file.first));
      }
    }
    for (const auto& file : shipped) WriteBytes("./ToolDB/" + file.first, file.second);
  }
}

// A kept number the list could reach only past the bound of pictures a read
// takes: the write that would reach it is refused, told, and writes
// nothing, since its own next read would refuse the whole list. At the
// bound it is written and read back; a number no list reaches stays.
TEST(ToolDB, AKeptNumberIsReachedOnlyWithinTheBoundOfTheList) {
  const std::string list = "./ToolDB/0.png\n./ToolDB/1.png\n./ToolDB/2.png\n";
  const struct {
    int number;
    bool written;
    size_t pictures;  // read back
    const char* told;
  } cases[] = {
      {998, true, Project::kMaxToolPictures,
       "Tools name pictures past the end of the picture list './ToolDB/image.list'. "},
      {999, false, 3,
       "Cannot write the picture list './ToolDB/image.list': tools name pictures up to number "
       "999 past its end, and reaching them it would name more than 1000 pictures.\n\nThe change "
       "to the tool database was not saved."},
      {static_cast<int>(Project::kMaxToolPictures), true, 4, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    WriteBytes(kList, list);
    const std::string records = "0;Far;" + std::to_string(c.number) + ";TRUE;1;0;0\n";
    WriteBytes(kRecords, records);
    Project project;
    {
      testsupport::ErrorLog log;
      ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
    }
    {
      testsupport::ErrorLog log;
      EXPECT_EQ(project.AddToolPicture(SolidImage(0, 255, 0)), c.written);
      log.ExpectOneStarting(c.told);
    }
    if (!c.written) {
      EXPECT_EQ(ReadBytes(kList), list);
      EXPECT_EQ(project.UnsavedToolDBChanges(), "1 picture added");
    }
    Project read;
    testsupport::ErrorLog log;
    ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
    EXPECT_EQ(read.toolPictures.size(), c.pictures);
    ASSERT_EQ(read.tools.size(), 1u);
    EXPECT_EQ(read.tools[0].pictureIndex, c.number);
  }
}

// A picture file past the bounds of a tool picture is named and left as it
// is, never read whole: a file larger than the byte bound and a PNG whose
// header claims more pixels than the pixel bound.
TEST(ToolDB, PictureFilesPastTheBoundsAreNamedAndLeftAlone) {
  {
    wxFile big;
    ASSERT_TRUE(big.Create("./ToolDB/big.png", true));
    ASSERT_EQ(::ftruncate(big.fd(), static_cast<off_t>(Project::kMaxToolPictureBytes + 1)), 0);
  }
  // A PNG header of 65536 x 65536 pixels.
  const std::string header =
      std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\x01\0\0\0\x01\0\0\x08\x02\0\0\0", 29) +
      std::string(4, '\0');
  WriteBytes("./ToolDB/wide.png", header + std::string(64, '\0'));
  WriteBytes(kList, Replaced(Replaced(ReadBytes(kList), "./ToolDB/1.png\n", "./ToolDB/big.png\n"),
                             "./ToolDB/2.png\n", "./ToolDB/wide.png\n"));
  Project project;
  {
    testsupport::ErrorLog log;
    ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
    log.ExpectOneStarting(
        "The picture list './ToolDB/image.list' names pictures that could not be read: "
        "'./ToolDB/big.png' (more than 128 MB, larger than a tool picture may be) and "
        "'./ToolDB/wide.png' (more than 16777216 pixels, larger than a tool picture may be).");
  }
  EXPECT_FALSE(project.toolPictures[1].IsOk());
  EXPECT_FALSE(project.toolPictures[2].IsOk());
  // A change of records alone writes the records alone.
  testsupport::FakeUserServices user(testsupport::FakeUserServices::Mode::NothingExpected);
  const auto before = testsupport::FolderFiles("./ToolDB");
  ASSERT_TRUE(project.DeleteTool(0));
  EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")),
            std::set<std::string>{"db.tdb"});
  // A change of pictures keeps their lines, and their files as they are.
  ASSERT_TRUE(project.AddToolPicture(SolidImage(1, 2, 3)));
  const std::string written = ReadBytes(kList);
  EXPECT_NE(written.find("./ToolDB/big.png\n./ToolDB/wide.png\n"), std::string::npos) << written;
  EXPECT_EQ(testsupport::FolderFiles("./ToolDB").at("big.png"), before.at("big.png"));
  EXPECT_EQ(ReadBytes("./ToolDB/wide.png"), header + std::string(64, '\0'));
}

// A list naming its pictures otherwise than by their positions keeps the
// names: no picture is encoded again while its pixels stay, a new one goes
// to a free number, and a deleted one takes no file with it.
TEST(ToolDB, PicturesUnderOtherNamesKeepThemAndAreNotWrittenAgain) {
  for (int i = 0; i <= 10; ++i) ASSERT_TRUE(wxRemoveFile(wxString::Format("./ToolDB/%d.png", i)));
  std::string list;
  for (int i = 0; i < 4; ++i) {
    SolidImage(i * 60, 0, 0).SaveFile(wxString::Format("./ToolDB/p%d.png", i), wxBITMAP_TYPE_PNG);
    list += wxString::Format("./ToolDB/p%d.png\n", i).ToStdString();
  }
  WriteBytes(kList, list);
  WriteBytes(kRecords, "0;First;1;TRUE;2;1;0\n1;Second;3;TRUE;2;1;0\n");
  Project project;
  ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
  testsupport::FakeUserServices user(testsupport::FakeUserServices::Mode::NothingExpected);
  const struct {
    const char* what;
    std::function<bool(Project&)> step;
    std::set<std::string> changed;
    const char* list;
  } steps[] = {
      {"a tool added",
       [](Project& p) { return p.AddTool(MakeTool("Third", -1, true, 1, 0, 0)); },
       {"db.tdb"},
       "./ToolDB/p0.png\n./ToolDB/p1.png\n./ToolDB/p2.png\n./ToolDB/p3.png\n"},
      {"a picture added",
       [](Project& p) { return p.AddToolPicture(SolidImage(0, 255, 0)); },
       {"4.png", "image.list"},
       "./ToolDB/p0.png\n./ToolDB/p1.png\n./ToolDB/p2.png\n./ToolDB/p3.png\n./ToolDB/4.png\n\r\n"},
      // A numbered name follows its position, as the program names them.
      {"picture 2 deleted",
       [](Project& p) {
         return p.DeleteToolPicture(2) && p.SaveToolDB(ToolDBWrite::All, kList, kRecords);
       },
       {"3.png", "image.list", "db.tdb"},
       "./ToolDB/p0.png\n./ToolDB/p1.png\n./ToolDB/p3.png\n./ToolDB/3.png\n\r\n"},
      {"picture 0 changed",
       [](Project& p) {
         p.ChangeToolPicture(0, SolidImage(0, 0, 77));
         return p.SaveToolDB(ToolDBWrite::All, kList, kRecords);
       },
       {"0.png", "image.list"},
       "./ToolDB/0.png\n./ToolDB/p1.png\n./ToolDB/p3.png\n./ToolDB/3.png\n\r\n"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const auto before = testsupport::FolderFiles("./ToolDB");
    ASSERT_TRUE(step.step(project));
    EXPECT_EQ(testsupport::ChangedFiles(before, testsupport::FolderFiles("./ToolDB")),
              step.changed);
    EXPECT_EQ(ReadBytes(kList), step.list);
    ExpectDiskHolds(project);
  }
}

// Both sides changed one tool: asked, naming the file and the tool; No
// writes nothing and keeps the change in the program, where the next write
// asks again; Yes puts it over the other one, and keeps the other's
// change to another tool.
TEST(ToolDB, AToolChangedHereAndElsewhereIsAskedAbout) {
  Project project;
  ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
  std::string records = ReadBytes(kRecords);
  records = Replaced(records, "2;Liner 4 1/2\" 11.6 ppf;1;FALSE;4.5;4;1",
                     "2;Liner 4 1/2\" 11.6 ppf;1;FALSE;4.75;4;1");
  records = Replaced(records, "5;Tubing 2 7/8\" 6.5 ppf;0;FALSE;2.875;2.441;2",
                     "5;Tubing 2 7/8\" 6.5 ppf;0;TRUE;2.875;2.441;2");
  WriteBytes(kRecords, records);
  const std::string question =
      "Another program changed the tool database since it was read, and your change collides "
      "with that change: the tool 'Liner 4 1/2\" 11.6 ppf' was changed in './ToolDB/db.tdb' "
      "too.\n\nYes writes your change over the other one. No writes nothing now: your change "
      "stays in the program, and the next write asks again.";
  Tool mine = project.tools[2];
  mine.name = "Liner 4.5";
  {
    testsupport::FakeUserServices user;
    testsupport::ErrorLog log;
    user.Answer(BasicUI::Answer::No);
    EXPECT_FALSE(project.EditTool(2, mine));
    EXPECT_EQ(user.MessageTexts(), std::vector<wxString>{question});
    log.ExpectOne(nullptr);
  }
  EXPECT_EQ(ReadBytes(kRecords), records);
  EXPECT_EQ(project.tools[2].name, "Liner 4.5");
  EXPECT_EQ(project.UnsavedToolDBChanges(), "the tool 'Liner 4 1/2\" 11.6 ppf' changed");
  {
    testsupport::FakeUserServices user;
    user.Answer(BasicUI::Answer::Yes);
    EXPECT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
    EXPECT_EQ(user.MessageTexts(), std::vector<wxString>{question});
  }
  EXPECT_EQ(project.UnsavedToolDBChanges(), "");
  Project read;
  ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
  EXPECT_EQ(read.tools[2].name, "Liner 4.5");
  EXPECT_EQ(read.tools[2].outerDiameter, 4.5);
  EXPECT_TRUE(read.tools[5].centered);
  ExpectDiskHolds(project);
}

// A write that fails is told naming the file and saying the change was not
// saved: a full disk in the program's words, not the toolkit's. The change
// stays in the program, the disk as it was, and the next write makes it.
TEST(ToolDB, AFailedWriteIsToldAndTheChangeKept) {
  Project project;
  ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
  const std::string records = ReadBytes(kRecords);
  const wxString deleted = project.tools[0].name;
  const std::string notSaved =
      "\n\nThe change to the tool database was not saved. It stays in the program: the next "
      "change to the tool database writes it, and closing asks about it first.";
  {
    testsupport::ErrorLog log;
    testsupport::FileSizeLimit full(100);
    EXPECT_FALSE(project.DeleteTool(0));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "Cannot write the file \"./ToolDB/db.tdb\": File too large." + notSaved);
  }
  {
    testsupport::ErrorLog log;
    testsupport::RenameFailure failure("/db.tdb");
    EXPECT_FALSE(project.EditTool(0, WithOuterDiameter(project.tools[0], 3.25)));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].rfind("Cannot replace the file \"./ToolDB/db.tdb\": ", 0), 0u);
    EXPECT_EQ(log.errors[0].substr(log.errors[0].size() - notSaved.size()), notSaved);
  }
  EXPECT_EQ(ReadBytes(kRecords), records);
  EXPECT_EQ(ToolNamed(project, deleted), -1);
  EXPECT_EQ(project.UnsavedToolDBChanges(), "the tool '" + project.tools[0].name +
                                                "' changed and the tool '" + deleted + "' deleted");
  testsupport::FakeUserServices user(testsupport::FakeUserServices::Mode::NothingExpected);
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, kList, kRecords));
  EXPECT_EQ(project.UnsavedToolDBChanges(), "");
  ExpectDiskHolds(project);
}

// Before a reset drops a change that was not saved, the user is asked:
// Yes writes it, No leaves the disk as it is.
TEST(ToolDB, AnUnsavedChangeIsOfferedBeforeItIsDropped) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    const std::string records = ReadBytes(kRecords);
    Project project;
    ASSERT_TRUE(project.LoadToolDB(kList, kRecords));
    const wxString deleted = project.tools[1].name;
    {
      testsupport::ErrorLog log;
      testsupport::RenameFailure failure("/db.tdb");
      EXPECT_FALSE(project.DeleteTool(1));
    }
    testsupport::FakeUserServices user;
    user.Answer(yes ? BasicUI::Answer::Yes : BasicUI::Answer::No);
    project.OfferToSaveToolDBChanges();
    EXPECT_EQ(user.MessageTexts(),
              std::vector<wxString>{"The tool database has changes that were not saved: the "
                                    "tool '" +
                                    deleted +
                                    "' deleted. Save them now?\n\nNo leaves the tool database as "
                                    "it is on disk, and the changes are lost."});
    Project read;
    ASSERT_TRUE(read.LoadToolDB(kList, kRecords));
    EXPECT_EQ(ToolNamed(read, deleted) == -1, yes);
    if (!yes) {
      EXPECT_EQ(ReadBytes(kRecords), records);
    }
  }
}
