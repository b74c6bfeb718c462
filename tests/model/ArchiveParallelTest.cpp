// The archive compressed and read on worker threads: entries cut into blocks
// that are deflated side by side must come back byte for byte, through the
// program's readers and other tools alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ArchiveTestSupport.h"
#include "BasicUI.h"
#include "FakeUserServices.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "SampleProject.h"
#include "TestSupport.h"
#include "WorkerPool.h"
#include "ZipArchiveReader.h"
#include "ZipArchiveWriter.h"
#include "ZipSupport.h"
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
  ASSERT_TRUE(testsupport::ExtractZipFiles("big.pro++", "unpacked"));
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

// Entries of every size the writer handles its own way (deflated on the
// writing thread, gathered with others into one task, a task of their own,
// many blocks) in a random order come back each whole in its own place.
TEST(ArchiveParallel, EntriesOfEverySizeInAnyOrderComeBackWhole) {
  std::mt19937 random(7);
  const size_t sizes[] = {0,      1,     700,   2047,   2048,          2049,    30000,
                          65535,  65536, 65537, 200000, (1 << 20) - 1, 1 << 20, (1 << 20) + 1,
                          2500000};
  std::vector<std::string> texts;
  for (int round = 0; round < 6; ++round)
    for (const size_t size : sizes) {
      std::string text(size, ' ');
      // Words from a small vocabulary: compressible, and unlike each other.
      for (size_t i = 0; i < size; ++i) text[i] = "abcdefgh \n"[random() % 10];
      texts.push_back(text);
    }
  std::shuffle(texts.begin(), texts.end(), random);
  {
    WorkerPool pool(3);
    ZipArchiveWriter zip("sizes.zip", pool);
    for (size_t i = 0; i < texts.size(); ++i) {
      const std::string& text = texts[i];
      ASSERT_TRUE(zip.AddEntry(
          wxString::Format("e/%zu.txt", i), [&text](const ZipArchiveWriter::Sink& sink) {
            // Handed over in uneven pieces, as writers do.
            for (size_t at = 0; at < text.size(); at += 70001)
              if (!sink(text.data() + at, std::min<size_t>(70001, text.size() - at))) return false;
            return true;
          }));
    }
    ASSERT_TRUE(zip.Finish());
  }
  EXPECT_TRUE(UnzipAccepts("sizes.zip"));
  ZipArchiveReader reader;
  ASSERT_TRUE(reader.Open("sizes.zip"));
  ASSERT_EQ(texts.size(), reader.GetEntries().size());
  for (size_t i = 0; i < texts.size(); ++i) {
    const ZipDirectory::Entry& entry = reader.GetEntries()[i];
    ASSERT_EQ("e/" + std::to_string(i) + ".txt", entry.name);
    std::string text;
    ASSERT_EQ(ZipArchiveReader::Result::Done, reader.Inflate(entry, [&text](const char* data,
                                                                            size_t size) {
      text.append(data, size);
      return true;
    })) << entry.name;
    ASSERT_TRUE(text == texts[i]) << entry.name << ": " << text.size() << " bytes of "
                                  << texts[i].size();
  }
}

// An archive the zip tool writes in ZIP64 form, with data descriptors,
// opens like any other; a damaged log in it fails the open.
TEST(ArchiveParallel, AZip64ArchiveOfTheZipToolOpensAndADamagedLogFailsIt) {
  testsupport::ErrorLog shown;
  ScopedTempDir temp("tmp");
  const LasLog log = LongLog("Run", 40000, 9);
  for (const auto& [name, data] :
       WithProjectFiles({{"Well/well.ini", "1000|W1|10|20\n\r\n"},
                         {"Well/1000/asci.ini", "1001|Run\n\r\n"},
                         {"Well/1000/ASCI/1001.las", LasBytes(log, "run.las")}}))
    WriteBytesMakingFolders("tree/" + name, data);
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
  EXPECT_EQ(
      "the log 'Run' of the well 'W1' (Well/1000/ASCI/1001.las) cannot be read: the archive's "
      "entry 'Well/1000/ASCI/1001.las' is damaged: its data does not unpack to what the "
      "directory states",
      reason);
  EXPECT_TRUE(contents.wells.empty());
  EXPECT_TRUE(TreeBelow(temp.path).empty());
  // The reason says it, in the open's one message.
  shown.ExpectOne(nullptr);
}

namespace {

// The LAS text of log number n: rows of whole and half numbers, which read
// back exactly, different in every log. Some span many inflate blocks.
std::string NumberedLas(int n, int rows) {
  std::string text =
      "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\nGR.GAPI :\n~A\n";
  for (int r = 0; r < rows; ++r)
    text += std::to_string(1000 + r * 0.5) + " " + std::to_string(n * 100000 + r) + "\n";
  return text;
}

int RowsOf(int n) { return n % 3 == 0 ? 30000 : 1 + n * 37; }

// A project of six wells of four logs each, logs numbered 0 to 23 in index
// order; the logs whose number broken holds are no LAS text.
Entries ManyLogs(const std::vector<int>& broken = {}) {
  Entries entries;
  std::string wells;
  int n = 0;
  for (int w = 0; w < 6; ++w) {
    const std::string well = std::to_string(1000 + w * 10);
    wells += well + "|W" + std::to_string(w) + "|0|0\n";
    std::string logs;
    for (int l = 0; l < 4; ++l, ++n) {
      const std::string id = std::to_string(2000 + n);
      logs += id + "|Log " + std::to_string(n) + "\n";
      const bool isBroken = std::find(broken.begin(), broken.end(), n) != broken.end();
      entries.emplace_back("Well/" + well + "/ASCI/" + id + ".las",
                           isBroken ? "not a log\n" : NumberedLas(n, RowsOf(n)));
    }
    entries.emplace_back("Well/" + well + "/asci.ini", logs + "\r\n");
  }
  entries.emplace_back("Well/well.ini", wells + "\r\n");
  return WithProjectFiles(entries);
}

// Flips a byte in the middle of the named entry's packed data, past its
// local header.
bool DamageEntry(const std::string& archive, const std::string& name, std::string& bytes) {
  ZipArchiveReader reader;
  if (!reader.Open(archive)) return false;
  const ZipDirectory::Entry* entry = nullptr;
  for (const ZipDirectory::Entry& e : reader.GetEntries())
    if (e.name == name) entry = &e;
  if (!entry || entry->compressedSize == 0) return false;
  const size_t header = entry->localHeaderOffset;
  const size_t data = header + 30 + static_cast<unsigned char>(bytes[header + 26]) +
                      256 * static_cast<unsigned char>(bytes[header + 27]) +
                      static_cast<unsigned char>(bytes[header + 28]) +
                      256 * static_cast<unsigned char>(bytes[header + 29]);
  bytes[data + entry->compressedSize / 2] ^= 0x55;
  return true;
}

}  // namespace

// Logs read side by side on the workers come back each whole, each in its
// own place; the reader's complaint reaches the caller on the caller's own
// thread, and the first log it refuses, in index order, refuses the open.
TEST(ArchiveParallel, ManyLogsOpenWholeInTheirPlacesOrTheFirstRefusedOneRefusesTheOpen) {
  ScopedTempDir temp("tmp");
  WriteZip("many.pro++", ManyLogs());
  ProjectContents contents;
  NullProgressSink progress;
  wxString reason;
  ASSERT_TRUE(ReadProjectArchive(
      "many.pro++", Project(), contents, progress, [](const wxString&) {}, &reason))
      << reason;
  ASSERT_EQ(6u, contents.wells.size());
  for (int n = 0; n < 24; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(4u, contents.wells[n / 4].logs.size());
    const LasLog& log = contents.wells[n / 4].logs[n % 4];
    EXPECT_EQ(wxString::Format("Log %d", n), log.name);
    ASSERT_EQ(2u, log.curves.size());
    const std::vector<double>& depths = log.curves[0].samples;
    const std::vector<double>& values = log.curves[1].samples;
    ASSERT_EQ(static_cast<size_t>(RowsOf(n)), values.size());
    bool exact = true;
    for (int r = 0; r < RowsOf(n) && exact; ++r)
      exact = depths[r] == 1000 + r * 0.5 && values[r] == n * 100000 + r;
    EXPECT_TRUE(exact);
  }
  // Every log is an object of its own.
  std::set<int> ids;
  for (const ProjectContents::WellEntry& entry : contents.wells)
    for (const LasLog& log : entry.logs) ids.insert(log.GetID());
  EXPECT_EQ(24u, ids.size());
  contents = ProjectContents();

  // Logs 9, 22 and 1 are no LAS text: log 1 comes first in the indexes.
  WriteZip("broken.pro++", ManyLogs({9, 22, 1}));
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<wxString> complaints;
  bool elsewhere = false;
  EXPECT_FALSE(ReadProjectArchive(
      "broken.pro++", Project(), contents, progress,
      [&](const wxString& message) {
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
        complaints.push_back(message);
      },
      &reason));
  EXPECT_EQ(
      "the log 'Log 1' of the well 'W0' (Well/1000/ASCI/2001.las) cannot be read: Error! "
      "Missing log header section. Las File could not be opened.",
      reason);
  EXPECT_FALSE(elsewhere);
  ASSERT_EQ(1u, complaints.size());
  EXPECT_TRUE(complaints[0].EndsWith("/Well/1000/ASCI/2001.las")) << complaints[0];
  EXPECT_TRUE(contents.wells.empty());
  EXPECT_TRUE(TreeBelow(temp.path).empty());
}

// One damaged log among many, wherever it stands, refuses the whole open
// with the entry named; the logs read before and beside it are dropped.
TEST(ArchiveParallel, ADamagedLogAmongManyRefusesTheOpen) {
  for (const int damaged : {0, 11, 23}) {
    SCOPED_TRACE(damaged);
    ScopedTempDir temp("tmp");
    WriteZip("many.pro++", ManyLogs());
    const std::string name = "Well/" + std::to_string(1000 + damaged / 4 * 10) + "/ASCI/" +
                             std::to_string(2000 + damaged) + ".las";
    std::string bytes = ReadBytes("many.pro++");
    ASSERT_TRUE(DamageEntry("many.pro++", name, bytes));
    WriteBytes("damaged.pro++", bytes);

    testsupport::FakeUserServices services;
    ProjectContents contents;
    NullProgressSink progress;
    wxString reason;
    EXPECT_FALSE(ReadProjectArchive(
        "damaged.pro++", Project(), contents, progress, [](const wxString&) {}, &reason));
    const wxString entry = wxString::FromUTF8(name.c_str());
    EXPECT_EQ(wxString::Format("the log 'Log %d' of the well 'W%d' (", damaged, damaged / 4) +
                  entry + ") cannot be read: the archive's entry '" + entry +
                  "' is damaged: its data does not unpack to what the directory states",
              reason);
    EXPECT_TRUE(contents.wells.empty());
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
}

// Entries stored and deflated come out whole whatever the block asked for,
// and a checksum that does not hold is told once the bytes are out.
TEST(ArchiveParallel, AnEntryInflatesWholeInBlocksOfAnySize) {
  std::string text;
  for (int i = 0; i < 40000; ++i) text += std::to_string(i * 7 % 1000) + (i % 9 ? " " : "\n");
  {
    wxFFileOutputStream file("kinds.zip", "wb");
    wxZipOutputStream zip(file);
    for (const bool stored : {true, false}) {
      auto* entry = new wxZipEntry(stored ? "stored.txt" : "deflated.txt");
      entry->SetMethod(stored ? wxZIP_METHOD_STORE : wxZIP_METHOD_DEFLATE);
      zip.PutNextEntry(entry);
      zip.Write(text.data(), text.size());
    }
  }
  ZipArchiveReader reader;
  ASSERT_TRUE(reader.Open("kinds.zip"));
  ASSERT_EQ(2u, reader.GetEntries().size());
  EXPECT_EQ(0, reader.GetEntries()[0].method);
  EXPECT_EQ(8, reader.GetEntries()[1].method);
  for (ZipDirectory::Entry entry : reader.GetEntries())
    for (const bool wrongChecksum : {false, true})
      for (const size_t block : {size_t(1), size_t(1000), size_t(1) << 18}) {
        SCOPED_TRACE(entry.name + " block " + std::to_string(block) +
                     (wrongChecksum ? " wrong checksum" : ""));
        ZipDirectory::Entry read = entry;
        if (wrongChecksum) read.crc ^= 1;
        ZipEntryInflater inflater(reader, read);
        std::string out = "before:";
        size_t calls = 0;
        while (inflater.Append(out, block)) ++calls;
        EXPECT_TRUE(out == "before:" + text);
        EXPECT_GE(calls, text.size() / block);
        EXPECT_EQ(
            wrongChecksum ? ZipArchiveReader::Result::Damaged : ZipArchiveReader::Result::Done,
            inflater.GetResult());
        EXPECT_FALSE(inflater.Append(out, block));
      }
  // An entry stating fewer bytes than it holds hands on no byte beyond them.
  ZipDirectory::Entry shorter = reader.GetEntries()[1];
  shorter.size = 1000;
  ZipEntryInflater inflater(reader, shorter);
  std::string out;
  while (inflater.Append(out, 300)) {
  }
  EXPECT_EQ(ZipArchiveReader::Result::Damaged, inflater.GetResult());
  EXPECT_LE(out.size(), 1000u);
  EXPECT_TRUE(out == text.substr(0, out.size()));
}

// A reader running on a worker asks for no busy cursor: the services belong
// to the thread that shows windows.
TEST(ArchiveParallel, ABusyCursorOnAWorkerIsLeftToTheWindowsThread) {
  testsupport::FakeUserServices services;
  std::thread([] { BasicUI::BusyCursor busy; }).join();
  EXPECT_EQ(0, services.busyCursors);
  { BasicUI::BusyCursor busy; }
  EXPECT_EQ(1, services.busyCursors);
  EXPECT_EQ(0, services.busyDepth);
}

// The indexes and completion files, two or three per well, are read from
// memory side by side: every package comes back with its own items, and one
// damaged file among them, wherever it stands, refuses the open naming it.
TEST(ArchiveParallel, IndexesAndCompletionFilesOfManyWellsComeBackOrRefuseTheOpen) {
  ScopedTempDir temp("tmp");
  Project tools;
  ASSERT_TRUE(tools.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  Project project = testsupport::SampleProject(tools);
  constexpr int kWells = 300;
  for (int i = 0; i < kWells; ++i) {
    Well well("W" + IntToString(i), i, -i);
    CompPackage package;
    package.name = "P" + IntToString(i);
    CompItem item;
    item.Set("Item " + IntToString(i), project.tools.at(i % 4), 1000 + i, 1001.5 + i);
    package.items.push_back(item);
    well.packages = {package};
    project.wells.push_back(well);
  }
  ProjectContents contents;
  ASSERT_TRUE(SaveAndReopen(project, project, contents));
  ASSERT_EQ(project.wells.size(), contents.wells.size());
  const size_t first = project.wells.size() - kWells;
  for (int i = 0; i < kWells; ++i) {
    SCOPED_TRACE(i);
    const ProjectContents::WellEntry& read = contents.wells[first + i];
    EXPECT_EQ("W" + IntToString(i), read.well.name);
    ASSERT_EQ(1u, read.packages.size());
    EXPECT_EQ("P" + IntToString(i), read.packages[0].name);
    ASSERT_EQ(1u, read.packages[0].items.size());
    const CompItem& item = read.packages[0].items[0];
    EXPECT_EQ("Item " + IntToString(i), item.name);
    EXPECT_EQ(project.tools.at(i % 4).name, item.GetTool().name);
    EXPECT_EQ(1000 + i, item.top);
    EXPECT_EQ(1001.5 + i, item.bottom);
  }
  EXPECT_EQ(project.templates.size(), contents.templates.size());
  contents = ProjectContents();

  const auto wellFolder = [&project](size_t index) {
    return "Well/" + std::to_string(project.wells[index].GetID()) + "/";
  };
  const Well& last = project.wells.back();
  const std::string damagedNames[] = {
      "Well/well.ini",
      wellFolder(0) + "asci.ini",
      wellFolder(first + kWells / 2) + "comp.ini",
      wellFolder(project.wells.size() - 1) + "COMP/" + std::to_string(last.packages[0].GetID()) +
          ".comp",
      "TEMPLATE/template.ini",
  };
  NullProgressSink progress;
  wxString reason;
  for (const std::string& name : damagedNames) {
    SCOPED_TRACE(name);
    std::string bytes = ReadBytes("field.pro++");
    ASSERT_TRUE(DamageEntry("field.pro++", name, bytes));
    WriteBytes("damaged.pro++", bytes);
    testsupport::FakeUserServices services;
    EXPECT_FALSE(ReadProjectArchive(
        "damaged.pro++", project, contents, progress, [](const wxString&) {}, &reason));
    EXPECT_EQ("the archive's entry '" + wxString::FromUTF8(name.c_str()) +
                  "' is damaged: its data does not unpack to what the directory states",
              reason);
    EXPECT_TRUE(contents.wells.empty());
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
}

// Thousands of short logs, more than the save formats ahead at once, come
// back each whole and in its own place.
TEST(ArchiveParallel, ThousandsOfShortLogsComeBackEachInItsPlace) {
  ScopedTempDir temp("tmp");
  constexpr int kWells = 600;
  constexpr int kLogs = 10;
  constexpr int kRows = 200;
  Project project;
  for (int w = 0; w < kWells; ++w) {
    Well well("W" + IntToString(w), w, w);
    for (int l = 0; l < kLogs; ++l) {
      LasLog log;
      log.SetName("Run " + IntToString(l));
      for (const char* curve : {"DEPT", "GR", "RHOB"}) log.AddCurve(curve);
      for (int r = 0; r < kRows; ++r) {
        log.curves[0].samples.push_back(1000 + r * 0.5);
        log.curves[1].samples.push_back(w * 100 + l);
        log.curves[2].samples.push_back(r);
      }
      log.UpdateMinMax();
      well.logs.push_back(log);
    }
    project.wells.push_back(well);
  }
  ProjectContents contents;
  ASSERT_TRUE(SaveAndReopen(project, Project(), contents));
  ASSERT_EQ(static_cast<size_t>(kWells), contents.wells.size());
  for (int w = 0; w < kWells; ++w) {
    const std::vector<LasLog>& logs = contents.wells[w].logs;
    ASSERT_EQ(static_cast<size_t>(kLogs), logs.size()) << "well " << w;
    for (int l = 0; l < kLogs; ++l) {
      const LasLog& log = logs[l];
      ASSERT_EQ("Run " + IntToString(l), log.name) << "well " << w;
      ASSERT_EQ(3u, log.curves.size()) << "well " << w << " log " << l;
      ASSERT_EQ(static_cast<size_t>(kRows), log.curves[1].samples.size());
      bool whole = true;
      for (int r = 0; r < kRows && whole; ++r)
        whole = log.curves[1].samples[r] == w * 100 + l && log.curves[2].samples[r] == r;
      ASSERT_TRUE(whole) << "well " << w << " log " << l;
    }
  }
}
