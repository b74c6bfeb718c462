// LAS headers through read, write and read again: the values a file holds
// come back, and a second write gives the bytes of the first.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"
#include "LasLog.h"
#include "ProgressSink.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "TestSupport.h"
#include "function.h"

namespace {

using testsupport::Utf8;
using testsupport::WriteBytes;

// What the writer writes, as one string.
std::string Written(const LasLog& log, bool formatted = false) {
  std::string bytes;
  EXPECT_TRUE(log.Write(formatted, [&bytes](const char* data, size_t size) {
    bytes.append(data, size);
    return true;
  }));
  return bytes;
}

// The log the reader makes of the text; false when it refused the text.
bool Read(const std::string& text, LasLog& log, const wxString& file = "roundtrip.las") {
  WriteBytes(file, text);
  return log.Load(file, [](const wxString&) {});
}

struct Field {
  int section;
  const char *mnemonic, *unit, *value, *description;
};

// A LAS 1.2 file: its well lines hold their information after the colon.
const char kVersionOne[] =
    "~VERSION INFORMATION\n"
    " VERS.                 1.20:   CWLS LOG ASCII STANDARD -VERSION 1.20\n"
    " WRAP.                  NO:   ONE LINE PER DEPTH STEP\n"
    "~WELL INFORMATION BLOCK\n"
    "#MNEM.UNIT       DATA TYPE    INFORMATION\n"
    " STRT.M        1670.000000:\n"
    " STOP.M        1669.750000:\n"
    " STEP.M            -0.1250:\n"
    " NULL.           -999.2500:\n"
    " COMP.             COMPANY:   ANY OIL COMPANY INC.\n"
    " WELL.                WELL:   ANY ET AL OIL WELL #12\n"
    " FLD .               FIELD:   EDAM\n"
    " LOC .            LOCATION:\n"
    " DATE.            LOG DATE:   25-DEC-1988 12:30\n"
    " UWI .      UNIQUE WELL ID:   100091604920W300\n"
    "~CURVE INFORMATION\n"
    " DEPT.M                      :   1  DEPTH\n"
    " DT  .US/M                   :   2  SONIC TRANSIT TIME\n"
    "~PARAMETER INFORMATION\n"
    " BHT .DEGC             35.5000:   BOTTOM HOLE TEMPERATURE\n"
    "~Other\n"
    "\n"
    " Note: The logging tools became stuck at 625 meters causing the data\n"
    " between 625 meters and 615 meters to be invalid.\n"
    "\n"
    "~A  DEPTH     DT\n"
    "1670.000   123.450\n"
    "1669.875   -999.25\n"
    "1669.750   123.5\n";

// A LAS 2.0 file with a parameter, a note and curve lines a strict reader
// would not expect: a colon in a mnemonic, no colon at all, a time value.
const char kVersionTwo[] =
    "~V\nVERS. 2.0 : LAS 2.0\nWRAP. NO : one line per step\n"
    "~W\nSTRT.FT 100 : start\nSTOP.FT 102 : stop\nSTEP.FT 1 : step\nNULL. -999.25 : null\n"
    "WELL. North 7 : well\nDATE. 2013-05-02 12:30:15 : log date\n"
    "~C\nDEPT.FT : depth\nC c:1101.CPS 07 310 : counts\nA:B.US/F\n"
    "GR  .GAPI   07 310 01 00 : 2 GAMMA\nC c:1102 : no period after the colon.\n"
    "~P\nBHT.DEGC 35.5 : bottom hole temperature\n"
    "~O\nTools stuck at 625 m.\n# a line kept as written\n"
    "Data between 615 and 625 m invalid: do not use.\n"
    "~A\n100 1 2 3 4\n101 4 5 6 7\n102 7 8 9 10\n";

const struct Fixture {
  const char* what;
  const char* text;
  const char* name;
  std::vector<Field> fields;  // lines that must hold these values
  std::vector<const char*> curves;
  const char* other;
} kFixtures[] = {
    {"LAS 1.2",
     kVersionOne,
     "ANY ET AL OIL WELL #12",
     {{1, "COMP", "", "ANY OIL COMPANY INC.", "COMPANY"},
      {1, "WELL", "", "ANY ET AL OIL WELL #12", "WELL"},
      {1, "FLD", "", "EDAM", "FIELD"},
      {1, "LOC", "", "", "LOCATION"},
      {1, "DATE", "", "25-DEC-1988 12:30", "LOG DATE"},
      {1, "UWI", "", "100091604920W300", "UNIQUE WELL ID"},
      {3, "BHT", "DEGC", "35.5000", "BOTTOM HOLE TEMPERATURE"}},
     {"DEPT", "DT"},
     "Note: The logging tools became stuck at 625 meters causing the data\n"
     "between 625 meters and 615 meters to be invalid.\n"},
    {"LAS 2.0 with odd curve lines",
     kVersionTwo,
     "North 7",
     {{1, "WELL", "", "North 7", "well"},
      {1, "DATE", "", "2013-05-02 12:30:15", "log date"},
      {2, "C c:1101", "CPS", "07 310", "counts"},
      {2, "A:B", "US/F", "", ""},
      {2, "GR", "GAPI", "07 310 01 00", "2 GAMMA"},
      {3, "BHT", "DEGC", "35.5", "bottom hole temperature"}},
     {"DEPT", "C c:1101", "A:B", "GR", "C c:1102 : no period after the colon"},
     "Tools stuck at 625 m.\n# a line kept as written\n"
     "Data between 615 and 625 m invalid: do not use.\n"},
};

void ExpectFields(const LasLog& log, const Fixture& fixture) {
  EXPECT_EQ(log.GetName(), wxString::FromUTF8(fixture.name));
  EXPECT_EQ(log.otherText, wxString::FromUTF8(fixture.other));
  ASSERT_EQ(log.curves.size(), fixture.curves.size());
  for (size_t i = 0; i < fixture.curves.size(); ++i)
    EXPECT_EQ(log.curves[i].mnemonic, wxString::FromUTF8(fixture.curves[i]));
  for (const Field& field : fixture.fields) {
    SCOPED_TRACE(field.mnemonic);
    const LasParam* found = nullptr;
    for (const LasParam& param : log.params)
      if (param.section == field.section && param.mnemonic == field.mnemonic) found = &param;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->unit, field.unit);
    EXPECT_EQ(found->value, field.value);
    EXPECT_EQ(found->description, field.description);
    if (field.section != 2) continue;
    // The curve carries its own line.
    const int curve = log.FindCurve(field.mnemonic);
    ASSERT_GE(curve, 0);
    EXPECT_EQ(log.curves[curve].unit, field.unit);
    EXPECT_EQ(log.curves[curve].value, field.value);
    EXPECT_EQ(log.curves[curve].description, field.description);
  }
}

}  // namespace

TEST(LasHeaderRoundTrip, FixturesKeepTheirValuesAndASecondSaveWritesTheSameBytes) {
  for (const Fixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.what);
    LasLog source;
    ASSERT_TRUE(Read(fixture.text, source));
    ExpectFields(source, fixture);

    // A project save (plain numbers) and an export (fixed-width numbers),
    // each read back as a LAS 2.0 file.
    for (bool formatted : {false, true}) {
      SCOPED_TRACE(formatted ? "export" : "project save");
      const std::string first = Written(source, formatted);
      EXPECT_NE(first.find("VERS. 2.0: "), std::string::npos);
      LasLog back;
      ASSERT_TRUE(Read(first, back));
      ExpectFields(back, fixture);
      ASSERT_EQ(back.curves.size(), source.curves.size());
      for (size_t i = 0; i < back.curves.size(); ++i)
        EXPECT_EQ(back.curves[i].samples, source.curves[i].samples);
      if (formatted) continue;
      // Saved and opened again, the log writes the same bytes.
      EXPECT_EQ(Written(back), first);
      LasLog again;
      ASSERT_TRUE(Read(Written(back), again));
      EXPECT_EQ(Written(again), first);
    }
  }
}

TEST(LasHeaderRoundTrip, AVersionOneWellLineIsWrittenInVersionTwoOrder) {
  LasLog source;
  ASSERT_TRUE(Read(kVersionOne, source));
  const std::string written = Written(source, true);
  // NULL, STRT, STOP and STEP keep their values before the colon in LAS 1.2
  // too: the null value is the file's, and no line carries a value as its
  // description.
  EXPECT_EQ(source.nullValue, -999.25);
  for (const char* key : {"NULL", "STRT", "STOP", "STEP"}) {
    const int found = source.FindParam(key);
    ASSERT_GE(found, 0) << key;
    EXPECT_EQ(source.params[found].description, "") << key;
  }
  EXPECT_EQ(source.params[source.FindParam("STOP")].value, "1669.750000");
  EXPECT_EQ(source.params[source.FindParam("NULL")].value, "-999.2500");
  EXPECT_EQ(source.curves[1].min, 123.45);
  // What any LAS 2.0 reader takes as the value stands before the colon.
  for (const char* line :
       {"VERS. 2.0: CWLS LOG ASCII STANDARD -VERSION 2.0\r\n",
        "WRAP. NO: ONE LINE PER DEPTH STEP\r\n", "WELL. \tANY ET AL OIL WELL #12 \t:\t WELL\r\n",
        "COMP. \tANY OIL COMPANY INC. \t:\t COMPANY\r\n",
        "DATE. \t25-DEC-1988 12:30 \t:\t LOG DATE\r\n", "STRT.M \t1670 \t:\t \r\n",
        "STOP.M \t1669.75 \t:\t \r\n", "STEP.M \t-0.125 \t:\t \r\n", "NULL. -999.25: \r\n",
        "~Other information\r\n"
        "Note: The logging tools became stuck at 625 meters causing the data\r\n"
        "between 625 meters and 615 meters to be invalid.\r\n~A\r\n"})
    EXPECT_NE(written.find(line), std::string::npos) << line;
}

// Every file written is LAS 2.0 with one line per depth step: its version
// and wrap lines say so, in their descriptions too.
TEST(LasHeaderRoundTrip, TheVersionAndWrapLinesDescribeWhatIsWritten) {
  const char* const kVersion = "VERS. 2.0: CWLS LOG ASCII STANDARD -VERSION 2.0\r\n";
  const char* const kWrap = "WRAP. NO: ONE LINE PER DEPTH STEP\r\n";
  const struct {
    const char* what;
    const char* source;  // nullptr: a log built by the program
    const char* version;
    const char* wrap;
  } cases[] = {
      {"a log built by the program (a partial or merged log)", nullptr, kVersion, kWrap},
      {"LAS 1.2", kVersionOne, kVersion, kWrap},
      {"a wrapped LAS 2.0 file",
       "~V\nVERS. 2.0 : CWLS log ASCII Standard -VERSION 2.0\n"
       "WRAP. YES : Multiple lines per depth step\n~W\n~C\nDEPT.M :\nGR.GAPI :\n~A\n1\n2\n",
       "VERS. 2.0: CWLS log ASCII Standard -VERSION 2.0\r\n", kWrap},
      {"LAS 2.0 saying so in its own words", kVersionTwo, "VERS. 2.0: LAS 2.0\r\n",
       "WRAP. NO: one line per step\r\n"},
      {"LAS 2.0 without descriptions", "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\n~C\nDEPT.M :\n~A\n1\n",
       kVersion, kWrap},
      {"LAS 3.0",
       "~V\nVERS. 3.0 : CWLS LOG ASCII STANDARD -VERSION 3.0\nWRAP. NO :\n~W\n~C\nDEPT.M "
       ":\n~A\n1\n",
       kVersion, kWrap},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LasLog log;
    if (c.source) {
      ASSERT_TRUE(Read(c.source, log));
    } else {
      log.AddCurve("DEPT");
      log.curves[0].samples = {1, 2};
    }
    const std::string head = std::string("~Version Information\r\n") + c.version + c.wrap;
    for (bool formatted : {false, true}) {
      const std::string written = Written(log, formatted);
      EXPECT_EQ(written.substr(0, head.size()), head);
      // Read back, the file writes the same lines again.
      LasLog back;
      ASSERT_TRUE(Read(written, back));
      EXPECT_EQ(Written(back, formatted).substr(0, head.size()), head);
    }
  }
}

TEST(LasHeaderRoundTrip, AVersionTwoFileKeepsItsWellLinesAsTheyStand) {
  // The same line under "VERS. 2.0" is read the 2.0 way.
  LasLog log;
  ASSERT_TRUE(
      Read("~V\nVERS. 2.0 :\n~W\nWELL. WELL : ANY ET AL OIL WELL #12\n~C\nDEPT.M :\n~A\n1\n", log));
  EXPECT_EQ(log.GetName(), "WELL");
  LasLog older;
  ASSERT_TRUE(Read(
      "~V\nVERS. 1.2 :\n~W\nWELL. WELL : ANY ET AL OIL WELL #12\n~C\nDEPT.M :\n~A\n1\n", older));
  EXPECT_EQ(older.GetName(), "ANY ET AL OIL WELL #12");
}

TEST(LasHeaderRoundTrip, RandomHeaderLinesWriteTheSameBytesOnTheSecondSave) {
  // Pieces of header lines, the characters a LAS line gives a meaning to
  // among them.
  const char* const pieces[] = {"A",  "z",  "0",  "1.5", " ",     "\t",       ".",  ":",
                                ": ", "#",  "~",  "-",   "12:30", "\u00e9",   " :", ". ",
                                "GR", "M ", "  ", "YES", "-999",  "\u65e5 x", "c:", "NULL"};
  auto randomText = [&pieces](std::mt19937& random, int most) {
    std::string text;
    const int count = static_cast<int>(random() % (most + 1));
    for (int k = 0; k < count; ++k) text += pieces[random() % std::size(pieces)];
    return text;
  };
  std::mt19937 random(3407);
  int read = 0;
  for (int n = 0; n < 600; ++n) {
    // Files of either version: the well lines of a 1.2 file are read the
    // 1.2 way.
    std::string text = random() % 3 == 0 ? "~V\nVERS. 1.2 : v\n" : "~V\nVERS. 2.0 : v\n";
    const char* const sections[] = {"", "~W\n", "~C\n", "~P\n", "~O\n"};
    for (const char* section : sections) {
      text += section;
      const int lines = static_cast<int>(random() % 5);
      for (int l = 0; l < lines; ++l) {
        // Most lines have the shape of a header line, with odd fields.
        if (random() % 4 != 0)
          text += randomText(random, 3) + "." + randomText(random, 2) + randomText(random, 3) +
                  ":" + randomText(random, 3) + "\n";
        else
          text += randomText(random, 6) + "\n";
      }
    }
    text += "~A\n1 2 3 4\n2 3 4 5\n";
    SCOPED_TRACE(text);
    LasLog source;
    if (!Read(text, source)) continue;
    ++read;
    const std::string first = Written(source);
    LasLog back;
    ASSERT_TRUE(Read(first, back));
    EXPECT_EQ(back.curves.size(), source.curves.size());
    EXPECT_EQ(back.otherText, source.otherText);
    const std::string second = Written(back);
    ASSERT_EQ(second, first);
    LasLog again;
    ASSERT_TRUE(Read(second, again));
    ASSERT_EQ(Written(again), first);
  }
  // Lines that open a section before "~C" refuse some files; most are read.
  EXPECT_GT(read, 400);
}

TEST(LasHeaderRoundTrip, AProjectSaveAndOpenKeepsTheHeaderAndItsBytes) {
  archivetest::ScopedTempDir temp("tmp");
  Project project;
  project.wells = {Well("North 7", 1, 2)};
  for (const Fixture& fixture : kFixtures) {
    LasLog log;
    ASSERT_TRUE(Read(fixture.text, log));
    project.wells[0].logs.push_back(log);
  }
  NullProgressSink progress;
  ASSERT_TRUE(SaveProjectArchive(project, "field.pro++", progress));
  ProjectContents contents;
  wxString reason;
  ASSERT_TRUE(ReadProjectArchive(
      "field.pro++", Project(), contents, progress, [](const wxString&) {}, &reason))
      << reason;
  ASSERT_EQ(contents.wells.size(), 1u);
  const std::vector<LasLog>& logs = contents.wells[0].logs;
  ASSERT_EQ(logs.size(), std::size(kFixtures));
  for (size_t i = 0; i < logs.size(); ++i) {
    SCOPED_TRACE(kFixtures[i].what);
    ExpectFields(logs[i], kFixtures[i]);
    // The log file in the archive is what a second save writes again.
    EXPECT_EQ(Written(logs[i]), Written(project.wells[0].logs[i]));
  }
}
