#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ArchiveTestSupport.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "TestSupport.h"
#include "function.h"

using namespace archivetest;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

const char kLas[] =
    "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\nGR.GAPI :\n"
    "~A\n1000 50\n1000.5 60\n";

// A sound archive of one well with one log; each case changes a part of it.
Entries SoundEntries() {
  return {{"Well/well.ini", "1000|W1|10|20\n\r\n"},
          {"Well/1000/asci.ini", "1001|Log A\n\r\n"},
          {"Well/1000/ASCI/1001.las", kLas},
          {"Well/1000/comp.ini", "\r\n"},
          {"TEMPLATE/template.ini", "\r\n"},
          {"ZONES/zones.zone", "#WELLTOPS, W1\r\nTop, 1010\r\n"},
          {"ZONES/zones.ini", "3#1#rgb(1,2,3)\n\r\n"},
          {"setting.ini", "logeditor_well=0\n\r\n"}};
}

Entries With(Entries entries, const std::string& name, const std::string& data) {
  for (auto& entry : entries)
    if (entry.first == name) {
      entry.second = data;
      return entries;
    }
  entries.emplace_back(name, data);
  return entries;
}

Entries Without(Entries entries, const std::string& name) {
  Entries kept;
  for (auto& entry : entries)
    if (entry.first != name) kept.push_back(entry);
  return kept;
}

// The bytes of a sound archive cut where the cut function says.
std::string SoundArchiveCut(size_t (*cut)(const std::string& bytes)) {
  WriteZip("whole.zip", SoundEntries());
  const std::string bytes = ReadBytes("whole.zip");
  return bytes.substr(0, cut(bytes));
}

struct Outcome {
  bool opened = false;
  wxString reason;
  std::vector<wxString> fileErrors;
};

}  // namespace

// Archives that must not open: nothing of them is handed out, and the
// scratch folder goes with everything unpacked into it.
TEST(ArchiveBadInput, UnsoundArchivesFailCleanly) {
  testsupport::ErrorLog log;
  const std::string outside = Utf8(wxFileName::GetCwd()) + "/escaped.txt";
  const struct {
    const char* what;
    std::function<void()> write;
  } cases[] = {
      {"not a zip", [] { WriteBytes("case.pro++", "this is a text file, not an archive\n"); }},
      {"an empty file", [] { WriteBytes("case.pro++", ""); }},
      {"a missing file", [] {}},
      {"an empty zip", [] { WriteZip("case.pro++", {}); }},
      {"no well list", [] { WriteZip("case.pro++", Without(SoundEntries(), "Well/well.ini")); }},
      {"truncated in the middle",
       [] {
         WriteBytes("case.pro++",
                    SoundArchiveCut([](const std::string& b) { return b.size() / 2; }));
       }},
      {"truncated before its directory",
       [] {
         WriteBytes("case.pro++",
                    SoundArchiveCut([](const std::string& b) { return b.find("PK\x01\x02"); }));
       }},
      {"a damaged entry",
       [] {
         WriteZip("whole.zip", SoundEntries());
         std::string bytes = ReadBytes("whole.zip");
         bytes[bytes.find("Log A")] = 'X';
         WriteBytes("case.pro++", bytes);
       }},
      {"an entry climbing out",
       [] { WriteZip("case.pro++", With(SoundEntries(), "../../escaped.txt", "x")); }},
      {"an entry climbing out of a folder",
       [] { WriteZip("case.pro++", With(SoundEntries(), "Well/../../../escaped.txt", "x")); }},
      {"an absolute entry",
       [outside] { WriteZip("case.pro++", With(SoundEntries(), outside, "x")); }},
      {"a log of 10 MB of zeros",
       [] {
         WriteZip("case.pro++",
                  With(SoundEntries(), "Well/1000/ASCI/1001.las", std::string(10 << 20, '\0')));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTempDir temp("tmp");
    if (wxFileExists("case.pro++")) wxRemoveFile("case.pro++");
    c.write();
    ProjectContents contents;
    RecordingProgress progress;
    wxString reason;
    EXPECT_FALSE(ReadProjectArchive(
        "case.pro++", Project(), contents, progress, [](const wxString&) {}, &reason));
    EXPECT_FALSE(reason.empty());
    ASSERT_FALSE(progress.steps.empty());
    EXPECT_EQ(std::make_pair(100, wxString()), progress.steps.back())
        << "the progress dialog hides before the failure is shown";
    EXPECT_TRUE(contents.wells.empty() && contents.templates.empty() && contents.zones.empty());
    EXPECT_TRUE(contents.settingsPath.empty());
    EXPECT_FALSE(contents.folder);
    EXPECT_TRUE(TreeBelow(temp.path).empty());
    EXPECT_FALSE(wxFileExists(wxString::FromUTF8(outside.c_str())));
  }
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}

// Ids of the index files become file and folder names: anything but a plain
// decimal number fails the open, whichever index holds it.
TEST(ArchiveBadInput, IdsThatAreNoPlainNumbersFailTheOpen) {
  const struct {
    const char* index;
    const char* record;
  } cases[] = {
      {"Well/well.ini", "abc|W1|0|0"},
      {"Well/well.ini", "../1000|W1|0|0"},
      {"Well/well.ini", "-1000|W1|0|0"},
      {"Well/well.ini", "1e3|W1|0|0"},
      {"Well/well.ini", "1000.0|W1|0|0"},
      {"Well/well.ini", "|W1|0|0"},
      {"Well/well.ini", "12345678901|W1|0|0"},
      {"Well/1000/asci.ini", "../../../setting|Log A"},
      {"Well/1000/asci.ini", "1001.las|Log A"},
      {"Well/1000/asci.ini", "/etc/passwd|Log A"},
      {"Well/1000/comp.ini", "p1|Package|2013-05-21"},
      {"TEMPLATE/template.ini", "x1|Template"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.index) + ": " + c.record);
    ScopedTempDir temp("tmp");
    WriteZip("case.pro++", With(SoundEntries(), c.index, std::string(c.record) + "\n\r\n"));
    ProjectContents contents;
    NullProgressSink progress;
    wxString reason;
    EXPECT_FALSE(ReadProjectArchive(
        "case.pro++", Project(), contents, progress, [](const wxString&) {}, &reason));
    EXPECT_TRUE(reason.Contains("no plain number")) << reason;
    EXPECT_TRUE(contents.wells.empty());
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
}

TEST(ArchiveBadInput, IndexesListingMoreObjectsThanAnyProjectFailTheOpen) {
  auto records = [](const char* tail) {
    std::string text;
    for (int i = 0; i < 10001; ++i) text += std::to_string(2000 + i) + tail;
    return text;
  };
  const struct {
    const char* index;
    std::string text;
  } cases[] = {
      {"Well/well.ini", records("|W|0|0\n")},
      {"Well/1000/asci.ini", records("|Log\n")},
      {"Well/1000/comp.ini", records("|Package|2013-05-21\n")},
      {"TEMPLATE/template.ini", records("|Template\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    ScopedTempDir temp("tmp");
    WriteZip("case.pro++", With(SoundEntries(), c.index, c.text));
    ProjectContents contents;
    NullProgressSink progress;
    wxString reason;
    EXPECT_FALSE(ReadProjectArchive(
        "case.pro++", Project(), contents, progress, [](const wxString&) {}, &reason));
    EXPECT_EQ(reason, wxString(c.index) + " lists more than 10000 objects");
    EXPECT_TRUE(contents.wells.empty());
  }
}

// Archives that are odd but sound open with what they hold.
TEST(ArchiveBadInput, OddButSoundArchivesOpenWhatTheyHold) {
  testsupport::ErrorLog log;
  const struct {
    const char* what;
    Entries entries;
    std::function<void(const ProjectContents&, const std::vector<wxString>&)> check;
  } cases[] = {
      {"well records with missing fields",
       With(SoundEntries(), "Well/well.ini", "1000\n2000|W2|7\n\r\n"),
       [](const ProjectContents& c, const std::vector<wxString>&) {
         ASSERT_EQ(2u, c.wells.size());
         EXPECT_EQ("", c.wells[0].well.name);
         EXPECT_EQ(0, c.wells[0].well.x);
         EXPECT_EQ("W2", c.wells[1].well.name);
         EXPECT_EQ(7, c.wells[1].well.x);
         EXPECT_EQ(0, c.wells[1].well.y);
         ASSERT_EQ(1u, c.wells[0].logs.size()) << "the first record still names folder 1000";
         EXPECT_TRUE(c.wells[1].logs.empty());
       }},
      {"records with extra fields, blanks and blank lines",
       With(With(SoundEntries(), "Well/well.ini", "\r\n 1000 | W1 |10|20|extra|more\r\n\r\n"),
            "Well/1000/asci.ini", "\r1001|Log A|surplus\r\n \t \n\r\n"),
       [](const ProjectContents& c, const std::vector<wxString>&) {
         ASSERT_EQ(1u, c.wells.size());
         EXPECT_EQ("W1", c.wells[0].well.name);
         EXPECT_EQ(20, c.wells[0].well.y);
         ASSERT_EQ(1u, c.wells[0].logs.size());
         EXPECT_EQ("Log A", c.wells[0].logs[0].name);
       }},
      {"a log file that is no LAS file",
       With(SoundEntries(), "Well/1000/ASCI/1001.las", "GR 50 60 70\nnot a log at all\n"),
       [](const ProjectContents& c, const std::vector<wxString>& errors) {
         ASSERT_EQ(1u, c.wells[0].logs.size());
         EXPECT_EQ("Log A", c.wells[0].logs[0].name);
         EXPECT_TRUE(c.wells[0].logs[0].curves.empty());
         EXPECT_EQ(1u, errors.size());
       }},
      {"a log record without its file", Without(SoundEntries(), "Well/1000/ASCI/1001.las"),
       [](const ProjectContents& c, const std::vector<wxString>& errors) {
         ASSERT_EQ(1u, c.wells[0].logs.size());
         EXPECT_EQ("Log A", c.wells[0].logs[0].name);
         EXPECT_EQ(1u, errors.size());
       }},
      {"no setting.ini", Without(SoundEntries(), "setting.ini"),
       [](const ProjectContents& c, const std::vector<wxString>&) {
         EXPECT_EQ(1u, c.wells.size());
         EXPECT_TRUE(c.settingsPath.empty());
       }},
      {"no optional file at all",
       {{"Well/well.ini", "1000|W1|10|20\n"}},
       [](const ProjectContents& c, const std::vector<wxString>&) {
         ASSERT_EQ(1u, c.wells.size());
         EXPECT_TRUE(c.wells[0].logs.empty() && c.wells[0].packages.empty());
         EXPECT_TRUE(c.templates.empty() && c.zones.empty() && c.settingsPath.empty());
       }},
      {"a package without a date and without its file",
       With(SoundEntries(), "Well/1000/comp.ini", "1005|Package\n1006|Other|21.05.2013\n"),
       [](const ProjectContents& c, const std::vector<wxString>&) {
         ASSERT_EQ(2u, c.wells[0].packages.size());
         EXPECT_EQ("Package", c.wells[0].packages[0].name);
         EXPECT_FALSE(c.wells[0].packages[0].date.IsValid());
         EXPECT_FALSE(c.wells[0].packages[1].date.IsValid());
         EXPECT_TRUE(c.wells[0].packages[0].items.empty());
       }},
      {"zones of a well the project lacks",
       With(SoundEntries(), "ZONES/zones.zone", "#WELLTOPS, Nowhere, W1\r\nTop, 5, 1010\r\n"),
       [](const ProjectContents& c, const std::vector<wxString>&) {
         ASSERT_EQ(1u, c.zones.size());
         ASSERT_EQ(1u, c.zones[0].depths.size());
         EXPECT_EQ(c.wells[0].well.id, c.zones[0].depths[0].wellId);
         EXPECT_EQ(1010, c.zones[0].depths[0].depth);
         EXPECT_EQ(3, c.zones[0].lineWidth);
         EXPECT_EQ("rgb(1,2,3)", c.zones[0].colour);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTempDir temp("tmp");
    WriteZip("case.pro++", c.entries);
    ProjectContents contents;
    NullProgressSink progress;
    std::vector<wxString> errors;
    wxString reason;
    ASSERT_TRUE(ReadProjectArchive(
        "case.pro++", Project(), contents, progress,
        [&errors](const wxString& message) { errors.push_back(message); }, &reason))
        << reason;
    c.check(contents, errors);
    contents = ProjectContents();
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}

// A project repacked by another zip tool: folder entries, CRLF index lines,
// a well name in ISO 8859-1 and no setting.ini.
TEST(ArchiveBadInput, AnArchiveRepackedByAnotherToolOpens) {
  ScopedTempDir temp("tmp");
  ProjectContents contents;
  NullProgressSink progress;
  std::vector<wxString> errors;
  ASSERT_TRUE(ReadProjectArchive(testsupport::TestDataPath("archive/repacked.pro++"), Project(),
                                 contents, progress,
                                 [&errors](const wxString& m) { errors.push_back(m); }));
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(1u, contents.wells.size());
  EXPECT_EQ(wxString::FromUTF8("Bohrung S\u00FCd"), contents.wells[0].well.name);
  EXPECT_EQ(5.5, contents.wells[0].well.x);
  ASSERT_EQ(1u, contents.wells[0].logs.size());
  const LasLog& log = contents.wells[0].logs[0];
  EXPECT_EQ("Erster Lauf", log.name) << "the index names the log, not the file";
  ASSERT_EQ(2u, log.curves.size());
  EXPECT_EQ((std::vector<double>{50.5, -999.25}), log.curves[1].samples);
  EXPECT_TRUE(contents.templates.empty());
  EXPECT_TRUE(contents.settingsPath.empty());
}

// An entry that unpacks to more than a thousand times its packed size, past
// a few megabytes, is refused before a byte of it is written; the others
// unpack, and a large entry that does not compress so far is no bomb.
TEST(ArchiveBadInput, AnEntryOutOfAllProportionIsNotUnpacked) {
  testsupport::ErrorLog log;
  std::string noise(9 << 20, '\0');
  unsigned state = 7;
  for (char& c : noise) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  WriteZip("bomb.zip", {{"a.txt", "first"},
                        {"bomb.bin", std::string(10 << 20, '\0')},
                        {"noise.bin", noise},
                        {"b.txt", "last"}});
  ScopedTempDir unpacked("unpacked");
  EXPECT_FALSE(ExtractZipFiles("bomb.zip", unpacked.path));
  EXPECT_EQ(ReadBytes(unpacked.path + "/a.txt"), "first");
  EXPECT_EQ(ReadBytes(unpacked.path + "/b.txt"), "last");
  EXPECT_EQ(ReadBytes(unpacked.path + "/noise.bin").size(), noise.size());
  EXPECT_FALSE(wxFileExists(unpacked.path + "/bomb.bin"));
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}

namespace {

// Text packed about 170 to 1, well inside the ratio guard, without a line
// end: no reader takes it for a file of the project.
std::string Filler(size_t size) {
  std::string block(4096, ' ');
  unsigned state = 11;
  for (char& c : block) {
    state = state * 1103515245u + 12345u;
    c = "abcdefghij0123456789 .,"[(state >> 16) % 23];
  }
  std::string text;
  text.reserve(size);
  while (text.size() < size) text += block;
  text.resize(size);
  return text;
}

// Records the largest file the scratch folders held at each step of an open.
class LargestScratchFile : public ProgressSink {
 public:
  explicit LargestScratchFile(const wxString& folder) : folder_(folder) {}
  void Update(int, const wxString&) override {
    for (const std::string& below : TreeBelow(folder_)) {
      const wxString path = folder_ + "/" + wxString::FromUTF8(below.c_str());
      if (wxFileExists(path))
        largest = std::max<wxULongLong_t>(largest, wxFileName::GetSize(path).GetValue());
    }
  }
  wxULongLong_t largest = 0;

 private:
  wxString folder_;
};

}  // namespace

// An entry is bounded by what the program could ever read from it: entries
// the reader never opens are not unpacked, a log goes from the archive
// straight into its reader, which stops at its own limits, and a small file
// larger than any the program writes is refused before a byte of it lands.
TEST(ArchiveBadInput, NoEntryUnpacksBeyondWhatTheReaderCouldRead) {
  testsupport::ErrorLog log;
  const std::string filler = Filler(48 << 20);
  {
    ScopedTempDir temp("tmp");
    WriteZip("case.pro++", With(With(SoundEntries(), "Well/1000/ASCI/1001.las", filler),
                                "Well/1000/unused.bin", filler));
    ProjectContents contents;
    LargestScratchFile scratch(temp.path);
    std::vector<wxString> errors;
    ASSERT_TRUE(ReadProjectArchive("case.pro++", Project(), contents, scratch,
                                   [&errors](const wxString& m) { errors.push_back(m); }));
    ASSERT_EQ(1u, contents.wells[0].logs.size());
    EXPECT_EQ("Log A", contents.wells[0].logs[0].name);
    EXPECT_TRUE(contents.wells[0].logs[0].curves.empty());
    ASSERT_EQ(1u, errors.size());
    EXPECT_TRUE(errors[0].Contains("longer than 1 MB")) << errors[0];
    EXPECT_LT(scratch.largest, 1u << 20) << "no log, and no entry the reader never opens, lands";
  }
  {
    ScopedTempDir temp("tmp");
    WriteZip("case.pro++", With(SoundEntries(), "setting.ini", Filler(65 << 20)));
    ProjectContents contents;
    LargestScratchFile scratch(temp.path);
    wxString reason;
    EXPECT_FALSE(ReadProjectArchive(
        "case.pro++", Project(), contents, scratch, [](const wxString&) {}, &reason));
    EXPECT_EQ("the archive could not be unpacked entirely", reason);
    EXPECT_LT(scratch.largest, 1u << 20);
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}
