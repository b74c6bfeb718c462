#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <future>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AddressLimit.h"
#include "ArchiveTestSupport.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "ProjectUnpacker.h"
#include "TestSupport.h"
#include "WorkerPool.h"
#include "ZipSupport.h"
#include "function.h"

using namespace archivetest;

namespace {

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
  // The reason says it, in the open's one message: nothing else is shown.
  log.ExpectOne(nullptr);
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
    for (size_t i = 0; i <= ProjectUnpacker::kMaxObjects; ++i)
      text += std::to_string(2000 + i) + tail;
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
    EXPECT_EQ(reason, wxString(c.index) + " lists more than " +
                          std::to_string(ProjectUnpacker::kMaxObjects) + " objects");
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
       WithProjectFiles(With(SoundEntries(), "Well/well.ini", "1000\n2000|W2|7\n\r\n")),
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
      {"only the files every save writes, all empty",
       WithProjectFiles({{"Well/well.ini", "1000|W1|10|20\n"}}),
       [](const ProjectContents& c, const std::vector<wxString>&) {
         ASSERT_EQ(1u, c.wells.size());
         EXPECT_TRUE(c.wells[0].logs.empty() && c.wells[0].packages.empty());
         EXPECT_TRUE(c.templates.empty() && c.zones.empty());
       }},
      {"packages without a date, their files empty",
       With(
           With(With(SoundEntries(), "Well/1000/comp.ini", "1005|Package\n1006|Other|21.05.2013\n"),
                "Well/1000/COMP/1005.comp", ""),
           "Well/1000/COMP/1006.comp", ""),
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
  // Nothing of a sound archive is reported as a failure.
  log.ExpectOne(nullptr);
}

// A project repacked by another zip tool: folder entries, entries stored
// unpacked, CRLF lines, and a well name in ISO 8859-1 in the well list and
// the well-tops table.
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
  ASSERT_EQ(1u, contents.zones.size());
  EXPECT_EQ("Oberkante", contents.zones[0].name);
  ASSERT_EQ(1u, contents.zones[0].depths.size());
  EXPECT_EQ(contents.wells[0].well.id, contents.zones[0].depths[0].wellId);
  EXPECT_EQ(1000.5, contents.zones[0].depths[0].depth);
  EXPECT_FALSE(contents.settingsPath.empty());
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
  EXPECT_FALSE(testsupport::ExtractZipFiles("bomb.zip", unpacked.path));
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
    // Clutter is not the project's: left alone.
    WriteZip("case.pro++",
             With(With(SoundEntries(), "Well/1000/ASCI/1001.las", filler), "Thumbs.db", filler));
    ProjectContents contents;
    LargestScratchFile scratch(temp.path);
    std::vector<wxString> errors;
    wxString reason;
    EXPECT_FALSE(ReadProjectArchive(
        "case.pro++", Project(), contents, scratch,
        [&errors](const wxString& m) { errors.push_back(m); }, &reason));
    EXPECT_EQ(
        "the log 'Log A' of the well 'W1' (Well/1000/ASCI/1001.las) cannot be read: Error! A "
        "header line is longer than 1 MB: this is no LAS file. Las File could not be opened.",
        reason);
    ASSERT_EQ(1u, errors.size());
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
    EXPECT_EQ(
        "the archive's entry 'setting.ini' unpacks to 68157440 bytes, more than a project's "
        "file of its kind ever holds",
        reason);
    EXPECT_LT(scratch.largest, 1u << 20);
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
  log.ExpectOne(nullptr);
}

namespace {

// A sound archive whose entries state the sizes given for the log's entry.
std::string SoundRawZip(const RawEntry& log) {
  std::vector<RawEntry> entries;
  for (const auto& [name, data] : SoundEntries()) {
    RawEntry entry{name, data};
    if (name == log.name) entry = log;
    entries.push_back(entry);
  }
  return RawZip(entries);
}

// A LAS file of about the given size, rows of two curves.
std::string LasOfSize(size_t size) {
  std::string text =
      "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\nGR.GAPI :\n~A\n";
  for (int row = 0; text.size() < size; ++row)
    text += std::to_string(1000 + row * 0.25) + " " + std::to_string(row % 977) + "\n";
  return text;
}

Outcome Open(const wxString& path) {
  Outcome outcome;
  ProjectContents contents;
  NullProgressSink progress;
  outcome.opened = ReadProjectArchive(
      path, Project(), contents, progress,
      [&outcome](const wxString& message) { outcome.fileErrors.push_back(message); },
      &outcome.reason);
  return outcome;
}

}  // namespace

// Earlier versions imported and saved curves named past today's bound: such a
// project opens with the name, saves and opens again. The bound stays where
// names enter: the same file is refused as an import.
TEST(ArchiveBadInput, ALogWithACurveNamedPastTheBoundOpensAndSavesAgain) {
  ScopedTempDir temp("tmp");
  const wxString longName(1500, 'G');
  const std::string las = "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\n" +
                          Utf8(longName) + ".GAPI :\n~A\n1000 50\n";
  WriteZip("old.pro++", With(SoundEntries(), "Well/1000/ASCI/1001.las", las));
  Project project;
  for (const char* path : {"old.pro++", "saved.pro++"}) {
    SCOPED_TRACE(path);
    ProjectContents contents;
    NullProgressSink progress;
    wxString reason;
    ASSERT_TRUE(ReadProjectArchive(path, Project(), contents, progress, LasMessageSink(), &reason))
        << reason;
    ASSERT_EQ(contents.wells.size(), 1u);
    ASSERT_EQ(contents.wells[0].logs.size(), 1u);
    const LasLog& log = contents.wells[0].logs[0];
    ASSERT_EQ(log.curves.size(), 2u);
    EXPECT_EQ(log.curves[1].mnemonic, longName);
    EXPECT_EQ(log.curves[1].samples, std::vector<double>{50});
    Well well = contents.wells[0].well;
    well.logs = contents.wells[0].logs;
    project.wells = {well};
    ASSERT_TRUE(SaveProjectArchive(project, "saved.pro++", progress));
  }

  WriteBytes("old.las", las);
  LasLog imported;
  std::vector<std::string> messages;
  EXPECT_FALSE(
      imported.Import("old.las", [&](const wxString& text) { messages.push_back(Utf8(text)); }));
  EXPECT_EQ(messages, std::vector<std::string>{
                          "Error! Curve name \"" + std::string(40, 'G') +
                          "...\" cannot be used: a name holds at most 1000 characters, and this "
                          "one holds 1500. Las File could not be opened.\nold.las"});
}

// However the reading of a log ends (refused by the reader, thrown out of,
// out of memory), the worker inflating it and the one inflating the next log
// stop, and the open ends, refused with the log named. Without that the open waited for ever: the
// suite runs under a short time-out of its own.
TEST(ArchiveNoHang, EveryWayOutOfReadingALogLetsTheOpenEnd) {
  // Far more text than the queue between a worker and the reader holds.
  const std::string filler = Filler(16 << 20);
  WriteZip("two.pro++",
           With(With(With(SoundEntries(), "Well/1000/asci.ini", "1001|Log A\n1002|Log B\n\r\n"),
                     "Well/1000/ASCI/1001.las", filler),
                "Well/1000/ASCI/1002.las", filler));
  const struct {
    const char* what;
    std::function<void()> onError;
    const char* reason;
  } cases[] = {
      {"the reader refuses the log", [] {},
       "Error! A header line is longer than 1 MB: this is no LAS file. Las File could not be "
       "opened."},
      {"the reader throws", [] { throw std::runtime_error("thrown"); },
       "Well/1000/ASCI/1001.las could not be read"},
      {"memory runs out", [] { throw std::bad_alloc(); },
       "there is not enough memory to read Well/1000/ASCI/1001.las"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTempDir temp("tmp");
    ProjectContents contents;
    NullProgressSink progress;
    wxString reason;
    size_t errors = 0;
    EXPECT_FALSE(ReadProjectArchive(
        "two.pro++", Project(), contents, progress,
        [&](const wxString&) {
          ++errors;
          c.onError();
        },
        &reason));
    EXPECT_EQ("the log 'Log A' of the well 'W1' (Well/1000/ASCI/1001.las) cannot be read: " +
                  wxString(c.reason),
              reason);
    EXPECT_EQ(1u, errors) << "the open ends at the first log";
    EXPECT_TRUE(contents.wells.empty());
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
}

// The indexes and completion files are held in memory: together they may
// take no more than there is, and what they take is not there for the logs.
TEST(ArchiveNoHang, IndexesBeyondTheMemoryThereIsRefuseTheOpen) {
  // Blank lines: an index of 3 MB that packs small.
  WriteZip("big.pro++", With(SoundEntries(), "Well/1000/comp.ini", std::string(3 << 20, '\n')));
  wxFileName::Mkdir("unpacked", 0777, wxPATH_MKDIR_FULL);
  const struct {
    uint64_t limit;
    bool unpacked;
    bool logRead;
  } cases[] = {
      {uint64_t(2) << 20, false, false},
      // Room for the index, not for the log beside it as well.
      {(uint64_t(3) << 20) + 100, true, false},
      {uint64_t(64) << 20, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    WorkerPool pool(2);
    ProjectUnpacker unpacker(pool, c.limit);
    ASSERT_EQ(c.unpacked, unpacker.Unpack("big.pro++", wxFileName::GetCwd() + "/unpacked"));
    if (!c.unpacked) {
      EXPECT_EQ(
          "the archive's index and completion files unpack to more than the 2 MB of memory "
          "free for them",
          unpacker.GetFailure());
      continue;
    }
    ASSERT_NE(nullptr, unpacker.FindHeld("Well/1000/comp.ini"));
    EXPECT_EQ(size_t(3) << 20, unpacker.FindHeld("Well/1000/comp.ini")->size());
    unpacker.Prefetch("Well/1000/ASCI/1001.las");
    LasLog log;
    EXPECT_EQ(c.logRead, unpacker.ReadLog("Well/1000/ASCI/1001.las", log, LasMessageSink()));
  }
}

// A LAS file of 20 curves whose rows give the depth alone: each row of two
// bytes fills twenty samples of eight, about 80 bytes of memory per byte of
// text.
std::string ShortRowsLas(size_t rows) {
  std::string text = "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\n";
  for (int curve = 0; curve < 20; ++curve) text += "C" + std::to_string(curve) + ".M :\n";
  text += "~A\n";
  text.reserve(text.size() + 2 * rows);
  for (size_t row = 0; row < rows; ++row) text += "1\n";
  return text;
}

// A LAS file of two curves and ten rows whose header holds parameters
// lines of a dozen bytes, each of which takes hundreds once parsed.
std::string ManyParametersLas(size_t parameters) {
  std::string text = "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~P\n";
  for (size_t p = 0; p < parameters; ++p) text += "P" + std::to_string(p) + ".M 1 : d\n";
  text += "~C\nDEPT.M :\nGR.GAPI :\n~A\n";
  for (int row = 0; row < 10; ++row) text += std::to_string(1000 + row) + " 50\n";
  return text;
}

// The logs of an open may take no more than the memory there is, counted as
// they will be held (rows times curves, and their headers as parsed), not as
// the text they inflate from: the log that goes beyond is not read on, and
// is named; one within it is read whole.
TEST(ArchiveNoHang, LogsBeyondTheMemoryThereIsStopTheirReading) {
  const struct {
    const char* what;
    std::string las;
    uint64_t limit;
    size_t rows;  // 0: refused
  } cases[] = {
      {"6 MB of two curves in 1 MB", LasOfSize(6 << 20), uint64_t(1) << 20, 0},
      {"6 MB of two curves in 64 MB", LasOfSize(6 << 20), uint64_t(64) << 20, 1},
      // 500 KB of text, 40 MB of samples.
      {"short rows past the limit", ShortRowsLas(250000), uint64_t(16) << 20, 0},
      {"short rows within the limit", ShortRowsLas(250000), uint64_t(128) << 20, 250000},
      // 700 KB of text, some tens of megabytes parsed.
      {"a header past the limit", ManyParametersLas(50000), uint64_t(16) << 20, 0},
      {"a header within the limit", ManyParametersLas(50000), uint64_t(256) << 20, 10},
  };
  wxFileName::Mkdir("unpacked", 0777, wxPATH_MKDIR_FULL);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteZip("big.pro++", With(SoundEntries(), "Well/1000/ASCI/1001.las", c.las));
    WorkerPool pool(2);
    ProjectUnpacker unpacker(pool, c.limit);
    ASSERT_TRUE(unpacker.Unpack("big.pro++", wxFileName::GetCwd() + "/unpacked"));
    unpacker.Prefetch("Well/1000/ASCI/1001.las");
    LasLog log;
    const bool read = unpacker.ReadLog("Well/1000/ASCI/1001.las", log, LasMessageSink());
    if (c.rows == 0) {
      EXPECT_FALSE(read);
      EXPECT_EQ("the logs would take more than the " + std::to_string(c.limit >> 20) +
                    " MB of memory free for them (reached at Well/1000/ASCI/1001.las)",
                unpacker.GetFailure());
      EXPECT_TRUE(log.curves.empty());
    } else {
      ASSERT_TRUE(read) << unpacker.GetFailure();
      ASSERT_FALSE(log.curves.empty());
      if (c.rows > 1)
        EXPECT_EQ(c.rows, log.curves.back().samples.size());
      else
        EXPECT_GT(log.curves[0].samples.size(), 100000u);
    }
  }
}

// Under an address-space limit (ulimit -v, or a container's) a little above
// what the process maps, the memory the open counts for its logs is what the
// limit leaves once the workers have their malloc arenas: a log that would
// be held in more is refused by that count, with its message, before the
// allocator fails.
TEST(ArchiveNoHang, ALogPastTheAddressLimitIsRefusedByTheCountNotByTheAllocator) {
  if (testsupport::kUnderSanitizer)
    GTEST_SKIP() << "an address limit cannot hold under a sanitizer";
  // 3 million rows: 6 MB of text, some 480 MB held.
  WriteZip("big.pro++",
           With(SoundEntries(), "Well/1000/ASCI/1001.las", testsupport::DigitRowsLas(3000000)));
  wxFileName::Mkdir("unpacked", 0777, wxPATH_MKDIR_FULL);
  const wxString folder = wxFileName::GetCwd() + "/unpacked";
  const uint64_t room = uint64_t(128) << 20;
  const std::string failure = testsupport::InChildProcess([&folder, room] {
    WorkerPool pool(2);
    if (!testsupport::LimitAddressSpaceTo(room)) return std::string("no limit set");
    ProjectUnpacker unpacker(pool);
    if (!unpacker.Unpack("big.pro++", folder)) return Utf8(unpacker.GetFailure());
    unpacker.Prefetch("Well/1000/ASCI/1001.las");
    LasLog log;
    if (unpacker.ReadLog("Well/1000/ASCI/1001.las", log, LasMessageSink()))
      return std::string("read");
    return Utf8(unpacker.GetFailure());
  });
  // The text ends with the megabytes the limit left, a number.
  const std::string start = "the logs would take more than the ";
  const std::string end = " MB of memory free for them (reached at Well/1000/ASCI/1001.las)";
  ASSERT_EQ(failure.substr(0, start.size()), start) << failure;
  ASSERT_GT(failure.size(), start.size() + end.size()) << failure;
  EXPECT_EQ(failure.substr(failure.size() - end.size()), end) << failure;
  const uint64_t megabytes = std::stoull(failure.substr(start.size()));
  EXPECT_LE(megabytes, room >> 20) << failure;
}

// Sizes an entry states beyond what the archive can hold size nothing: the
// open is refused at once, whatever the log inside would be.
TEST(ArchiveHostile, SizesBeyondWhatTheArchiveHoldsAreRefused) {
  const std::string las = LasOfSize(3 << 20);
  const uint64_t terabyte = uint64_t(1) << 40;
  const std::string damaged =
      "the log 'Log A' of the well 'W1' (Well/1000/ASCI/1001.las) cannot be read: the archive's "
      "entry 'Well/1000/ASCI/1001.las' is damaged: its data does not unpack to what the "
      "directory states";
  const std::string bomb =
      "the archive's entry 'Well/1000/ASCI/1001.las' unpacks to more than a thousand times its "
      "packed size";
  const struct {
    const char* what;
    RawEntry log;
    std::string reason;
    bool partial;  // the text ends with the archive's length
  } cases[] = {
      {"ZIP64 fields stating 1 TB, 2 GB packed",
       {"Well/1000/ASCI/1001.las", las, terabyte, uint64_t(2) << 30, true},
       "the archive's entry 'Well/1000/ASCI/1001.las' states 2147483648 packed bytes, more than "
       "the archive's ",
       true},
      {"4 GB packed stated in the plain fields",
       {"Well/1000/ASCI/1001.las", las, 0, 0xFFFFFFF0u, false},
       "the archive's entry 'Well/1000/ASCI/1001.las' states 4294967280 packed bytes, more than "
       "the archive's ",
       true},
      {"4 GB unpacked from its real packed size",
       {"Well/1000/ASCI/1001.las", las, 0xFFFFFFF0u},
       bomb,
       false},
      {"1 TB unpacked in ZIP64 fields",
       {"Well/1000/ASCI/1001.las", las, terabyte, 0, true},
       bomb,
       false},
      {"fifty times its real size",
       {"Well/1000/ASCI/1001.las", las, las.size() * 50},
       damaged,
       false},
      {"less than its real size", {"Well/1000/ASCI/1001.las", las, 100}, damaged, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTempDir temp("tmp");
    WriteBytes("case.pro++", SoundRawZip(c.log));
    testsupport::ErrorLog shown;
    const Outcome outcome = Open("case.pro++");

    EXPECT_FALSE(outcome.opened);
    if (c.partial)
      EXPECT_TRUE(outcome.reason.StartsWith(c.reason)) << outcome.reason;
    else
      EXPECT_EQ(c.reason, outcome.reason);
    shown.ExpectOne(nullptr);
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
  // The same writer's archive with true sizes opens.
  ScopedTempDir temp("tmp");
  WriteBytes("case.pro++", SoundRawZip({"Well/1000/ASCI/1001.las", las, 0, 0, true}));
  const Outcome outcome = Open("case.pro++");
  EXPECT_TRUE(outcome.opened) << outcome.reason;
}

// A directory that does not read whole loses whatever follows the damage:
// such an archive is refused, never opened without what it lost.
TEST(ArchiveHostile, ADirectoryThatDoesNotReadWholeIsRefused) {
  WriteZip("whole.zip", SoundEntries());
  const std::string whole = ReadBytes("whole.zip");
  auto header = [&whole](int n) {
    size_t at = whole.find("PK\x01\x02");
    while (n-- > 0) at = whole.find("PK\x01\x02", at + 1);
    return at;
  };
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* reason;
  } cases[] = {
      {"the first header", [&](std::string& b) { b[header(0) + 1] ^= 1; },
       "the archive's directory is damaged: its end record counts 8 files, but only 0 of them "
       "can be read"},
      {"the header of the log", [&](std::string& b) { b[header(2)] ^= 4; },
       "the archive's directory is damaged: its end record counts 8 files, but only 2 of them "
       "can be read (those after 'Well/1000/asci.ini' are lost)"},
      {"the header of setting.ini", [&](std::string& b) { b[header(7) + 2] ^= 1; },
       "the archive's directory is damaged: its end record counts 8 files, but only 7 of them "
       "can be read (those after 'ZONES/zones.ini' are lost)"},
      {"a name running past the directory",
       [&](std::string& b) { b[header(7) + 29] = static_cast<char>(0x7F); },
       "the archive's directory is damaged: its end record counts 8 files, but only 7 of them "
       "can be read (those after 'ZONES/zones.ini' are lost)"},
      {"the end record's count raised", [&](std::string& b) { b[b.rfind("PK\x05\x06") + 10] = 9; },
       "the archive's directory is damaged: its end record counts 9 files, but only 8 of them "
       "can be read (those after 'setting.ini' are lost)"},
      {"the end record's count lowered", [&](std::string& b) { b[b.rfind("PK\x05\x06") + 10] = 7; },
       "the archive's directory is damaged: its end record counts 7 files, but the directory "
       "holds 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTempDir temp("tmp");
    std::string bytes = whole;
    c.damage(bytes);
    WriteBytes("case.pro++", bytes);
    const Outcome outcome = Open("case.pro++");
    EXPECT_FALSE(outcome.opened);
    EXPECT_EQ(c.reason, outcome.reason);
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
}

// An index that names a file the archive lacks: the open is refused with
// the missing files named, before any log is read.
TEST(ArchiveHostile, IndexesNamingFilesTheArchiveLacksAreRefused) {
  const struct {
    const char* what;
    Entries entries;
    const char* reason;
  } cases[] = {
      {"a log", Without(SoundEntries(), "Well/1000/ASCI/1001.las"),
       "the archive lacks 1 file of the project: Well/1000/ASCI/1001.las"},
      {"a package and a template",
       With(With(SoundEntries(), "Well/1000/comp.ini", "1005|Package|2013-05-21\n\r\n"),
            "TEMPLATE/template.ini", "1003|Plot\n\r\n"),
       "the archive lacks 2 files of the project: Well/1000/COMP/1005.comp, "
       "TEMPLATE/1003.template"},
      {"six logs",
       With(Without(SoundEntries(), "Well/1000/ASCI/1001.las"), "Well/1000/asci.ini",
            "1001|A\n1002|B\n1003|C\n1004|D\n1005|E\n1006|F\n\r\n"),
       "the archive lacks 6 files of the project: Well/1000/ASCI/1001.las, "
       "Well/1000/ASCI/1002.las, Well/1000/ASCI/1003.las, Well/1000/ASCI/1004.las, "
       "Well/1000/ASCI/1005.las, ..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTempDir temp("tmp");
    WriteZip("case.pro++", c.entries);
    const Outcome outcome = Open("case.pro++");
    EXPECT_FALSE(outcome.opened);
    EXPECT_EQ(c.reason, outcome.reason);
    EXPECT_TRUE(outcome.fileErrors.empty());
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
}

// More files of a kind than an index may list are refused before any entry
// is unpacked.
TEST(ArchiveHostile, MoreFilesOfAKindThanAnIndexMayListAreRefusedBeforeUnpacking) {
  ScopedTempDir temp("tmp");
  Entries entries = SoundEntries();
  // Ids of one length, so the last in name order is the one too many.
  const size_t last = 100000 + ProjectUnpacker::kMaxObjects;
  for (size_t id = 100000; id <= last; ++id)
    entries.emplace_back("TEMPLATE/" + std::to_string(id) + ".template", "");
  WriteZip("case.pro++", entries);
  wxFileName::Mkdir("unpacked", 0777, wxPATH_MKDIR_FULL);
  WorkerPool pool(2);
  ProjectUnpacker unpacker(pool);
  EXPECT_FALSE(unpacker.Unpack("case.pro++", wxFileName::GetCwd() + "/unpacked"));
  EXPECT_EQ("the archive holds more than " + std::to_string(ProjectUnpacker::kMaxObjects) +
                " files like 'TEMPLATE/" + std::to_string(last) +
                ".template', more than an index may list",
            unpacker.GetFailure());
  EXPECT_TRUE(TreeBelow("unpacked").empty()) << "nothing is unpacked";
}
