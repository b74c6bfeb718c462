// The archive compressed and read on worker threads: entries cut into blocks
// that are deflated side by side must come back byte for byte, through the
// program's readers and other tools alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "ArchiveTestSupport.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "WorkerPool.h"
#include "ZipArchiveReader.h"
#include "ZipArchiveWriter.h"
#include "function.h"

using namespace archivetest;

namespace {

// A log whose text spans several blocks of the writer, with samples that
// repeat in places (so blocks lean on the ones before them) and vary in
// others.
LasLog LongLog(const wxString& name, int rows, unsigned seed) {
  LasLog log;
  log.SetName(name);
  for (const char* curve : {"DEPT", "GR", "RHOB", "NPHI"}) log.AddCurve(curve);
  unsigned state = seed;
  for (int row = 0; row < rows; ++row) {
    state = state * 1103515245u + 12345u;
    log.curves[0].samples.push_back(1000 + row * 0.1524);
    log.curves[1].samples.push_back(row % 5000 < 2500 ? -999.25 : (state >> 8) % 15000 / 100.0);
    log.curves[2].samples.push_back(2.0 + (row % 700) * 0.001);
    log.curves[3].samples.push_back((state >> 4) % 1000 / 1000.0);
  }
  log.UpdateMinMax();
  return log;
}

std::string LasBytes(const LasLog& log, const wxString& path) {
  EXPECT_TRUE(log.Save(false, path));
  return ReadBytes(path);
}

}  // namespace

TEST(ArchiveParallel, LogsOfManyBlocksComeBackWholeThroughEveryReader) {
  ScopedTempDir temp("tmp");
  Project project;
  Well well("W1", 1, 2);
  well.logs.push_back(LongLog("Long", 120000, 3));
  well.logs.push_back(LongLog("Short", 3, 4));
  well.logs.push_back(LongLog("Other", 90000, 5));
  project.wells.push_back(std::move(well));
  project.wells.push_back(Well("W2"));
  const Well& saved = project.wells[0];
  ASSERT_GT(LasBytes(saved.logs[0], "long.las").size(), 3 * ZipArchiveWriter::kBlockSize);

  NullProgressSink progress;
  wxString error;
  ASSERT_TRUE(SaveProjectArchive(project, "big.pro++", progress, &error)) << error;
  EXPECT_TRUE(UnzipAccepts("big.pro++"));

  // The toolkit's zip reader, as the program used before, and unzip itself.
  ASSERT_TRUE(ExtractZipFiles("big.pro++", "unpacked"));
  ASSERT_EQ(0, std::system("unzip -q big.pro++ -d tool >/dev/null 2>&1"));
  for (const LasLog& log : saved.logs) {
    const std::string entry =
        "Well/" + Utf8(IntToString(saved.id)) + "/ASCI/" + Utf8(IntToString(log.id)) + ".las";
    const std::string expected = LasBytes(log, "expected.las");
    EXPECT_TRUE(expected == ReadBytes(wxString::FromUTF8("unpacked/" + entry))) << entry;
    EXPECT_TRUE(expected == ReadBytes(wxString::FromUTF8("tool/" + entry))) << entry;
  }

  ProjectContents contents;
  std::vector<wxString> errors;
  ASSERT_TRUE(ReadProjectArchive("big.pro++", Project(), contents, progress,
                                 [&errors](const wxString& m) { errors.push_back(m); }));
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(2u, contents.wells.size());
  ASSERT_EQ(3u, contents.wells[0].logs.size());
  // The same as the log read back from a file of the text it was saved as.
  for (size_t l = 0; l < saved.logs.size(); ++l) {
    SCOPED_TRACE(l);
    LasLog fromFile;
    LasBytes(saved.logs[l], "expected.las");
    ASSERT_TRUE(fromFile.Load("expected.las"));
    const LasLog& read = contents.wells[0].logs[l];
    EXPECT_EQ(saved.logs[l].name, read.name);
    ASSERT_EQ(fromFile.curves.size(), read.curves.size());
    for (size_t c = 0; c < read.curves.size(); ++c)
      EXPECT_TRUE(fromFile.curves[c].samples == read.curves[c].samples) << c;
  }
}

// Past 65,535 entries the archive's end records are those of ZIP64; the
// tools and the program's own directory reader still take it.
TEST(ArchiveParallel, AnArchiveOfManyEntriesStaysReadable) {
  const size_t count = 70000;
  {
    WorkerPool pool(3);
    ZipArchiveWriter zip("many.zip", pool);
    for (size_t i = 0; i < count; ++i) {
      const std::string text = "entry " + std::to_string(i);
      ASSERT_TRUE(zip.AddEntry(
          wxString::Format("e/%zu.txt", i),
          [&text](const ZipArchiveWriter::Sink& sink) { return sink(text.data(), text.size()); }));
    }
    ASSERT_TRUE(zip.Finish());
  }
  EXPECT_TRUE(UnzipAccepts("many.zip"));
  ZipArchiveReader reader;
  ASSERT_TRUE(reader.Open("many.zip"));
  ASSERT_EQ(count, reader.GetEntries().size());
  const ZipDirectory::Entry& last = reader.GetEntries().back();
  EXPECT_EQ("e/69999.txt", last.name);
  std::string text;
  EXPECT_EQ(ZipArchiveReader::Result::Done,
            reader.Inflate(last, [&text](const char* data, size_t size) {
              text.append(data, size);
              return true;
            }));
  EXPECT_EQ("entry 69999", text);
}

// An archive the zip tool writes in ZIP64 form, with data descriptors,
// opens like any other; a damaged log in it fails the open.
TEST(ArchiveParallel, AZip64ArchiveOfTheZipToolOpensAndADamagedLogFailsIt) {
  testsupport::ErrorLog shown;
  ScopedTempDir temp("tmp");
  const LasLog log = LongLog("Run", 40000, 9);
  WriteBytesMakingFolders("tree/Well/well.ini", "1000|W1|10|20\n\r\n");
  WriteBytesMakingFolders("tree/Well/1000/asci.ini", "1001|Run\n\r\n");
  WriteBytesMakingFolders("tree/Well/1000/ASCI/1001.las", LasBytes(log, "run.las"));
  ASSERT_EQ(0, std::system("cd tree && zip -q -r -fz - . > ../z64.pro++"));
  ProjectContents contents;
  NullProgressSink progress;
  wxString reason;
  ASSERT_TRUE(
      ReadProjectArchive("z64.pro++", Project(), contents, progress, LasMessageSink(), &reason))
      << reason;
  ASSERT_EQ(1u, contents.wells[0].logs.size());
  LasLog fromFile;
  ASSERT_TRUE(fromFile.Load("run.las"));
  EXPECT_TRUE(fromFile.curves[3].samples == contents.wells[0].logs[0].curves[3].samples);
  contents = ProjectContents();

  // A byte of the log's data changed: its checksum no longer holds.
  std::string bytes = ReadBytes("z64.pro++");
  const size_t data = bytes.find("1001.las") + 200;
  bytes[data] = static_cast<char>(bytes[data] ^ 0x55);
  WriteBytes("damaged.pro++", bytes);
  EXPECT_FALSE(ReadProjectArchive(
      "damaged.pro++", Project(), contents, progress, [](const wxString&) {}, &reason));
  EXPECT_EQ("the archive could not be unpacked entirely", reason);
  EXPECT_TRUE(contents.wells.empty());
  EXPECT_TRUE(TreeBelow(temp.path).empty());
  // The failure is shown to the user.
  EXPECT_FALSE(shown.errors.empty());
}
