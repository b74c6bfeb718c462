/*
 * Tests for packing a folder into an archive and unpacking one, plus the checks on entry names
 * that decide what may be unpacked. Each test builds its files relative to the current directory,
 * packs them with ZipFolder or writes an archive directly, then reads the result back through
 * EntryNames, UnzipAccepts or ExtractZipFiles. The unpacked tree is compared with FilesBelow and
 * ReadBytes. An ErrorLog made before the call under test gathers the messages that call reports.
 * IsSafeEntryName and ZipEntryNameText are checked on their own against tables of names.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"
#include "ZipFiles.h"
#include "ZipSupport.h"
#include "function.h"

namespace {

using archivetest::EntryNames;
using archivetest::UnzipAccepts;
using archivetest::WriteZip;
using testsupport::ExtractZipFiles;
using testsupport::ReadBytes;
using testsupport::WriteBytes;
using testsupport::WriteBytesMakingFolders;
using testsupport::ZipFolder;

// Returns every file under folder, named relative to it by cutting the folder and one separator,
// so "out/a/b.txt" under "out" gives "a/b.txt". Folders appear only through the files in them, so
// an empty folder is never listed. A missing folder gives an empty set, which lets a test check
// that nothing was unpacked.
std::set<std::string> FilesBelow(const wxString& folder) {
  std::set<std::string> files;
  if (!wxDir::Exists(folder)) return files;
  wxArrayString paths;
  wxDir::GetAllFiles(folder, &paths, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
  for (const wxString& path : paths)
    files.insert(std::string(path.Mid(folder.length() + 1).utf8_str()));
  return files;
}

// Data that is partly compressible, partly not, and bigger than one copy buffer.
std::string MixedData(size_t size) {
  std::string data(size, '\0');
  // A fixed seed, so every call with the same size returns the same bytes.
  unsigned state = 12345;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    // Alternating 4096-byte blocks: even blocks repeat a seven-letter pattern that compresses
    // well, odd blocks take the top byte of a linear congruential generator, which hardly
    // compresses. Byte 10 lies in block 0 and gets 'a' + 10 % 7 = 'd'; byte 5000 lies in block 1
    // and gets a generator byte.
    data[i] = (i / 4096) % 2 ? static_cast<char>(state >> 24) : static_cast<char>('a' + i % 7);
  }
  return data;
}

using testsupport::ErrorLog;

// Two files and one empty folder; ZipFolder stores files only, so TEMPLATE is absent from every
// expected entry set below.
void MakeProjectTree(const wxString& folder) {
  WriteBytesMakingFolders(folder + "/Well/well.ini", "1000|Well A|0|0\n\r\n");
  WriteBytesMakingFolders(folder + "/Well/1000/ASCI/1001.las", MixedData(3 * 1024 * 1024 + 17));
  wxFileName::Mkdir(folder + "/TEMPLATE", 0777, wxPATH_MKDIR_FULL);
}

}  // namespace

// The same three entry names must come out whether the folder is given bare, with a trailing slash
// or as an absolute path, and a hidden file is stored like any other.
TEST(ZipTest, ZipFolderStoresFilesOnlyWithRelativeNames) {
  MakeProjectTree("pack");
  WriteBytesMakingFolders("pack/.hidden", "h");
  const std::set<std::string> expected = {"Well/well.ini", "Well/1000/ASCI/1001.las", ".hidden"};

  ZipFolder("plain.pro++", "pack");
  EXPECT_EQ(expected, EntryNames("plain.pro++"));
  ZipFolder("slash.pro++", "pack/");
  EXPECT_EQ(expected, EntryNames("slash.pro++"));
  ZipFolder("absolute.pro++", wxFileName::GetCwd() + "/pack");
  EXPECT_EQ(expected, EntryNames("absolute.pro++"));
  EXPECT_TRUE(UnzipAccepts("plain.pro++"));
  // Compressed, not stored.
  EXPECT_LT(ReadBytes("plain.pro++").size(), 2 * 1024 * 1024u);
}

TEST(ZipTest, ZipFolderReplacesAnExistingArchive) {
  MakeProjectTree("pack");
  // An existing file larger than the new archive must be replaced whole; otherwise its trailing
  // bytes would survive and unzip would reject the result.
  WriteBytes("old.pro++", MixedData(5 * 1024 * 1024));
  ZipFolder("old.pro++", "pack");
  EXPECT_TRUE(UnzipAccepts("old.pro++"));
  EXPECT_EQ((std::set<std::string>{"Well/well.ini", "Well/1000/ASCI/1001.las"}),
            EntryNames("old.pro++"));
}

TEST(ZipTest, RoundTripRecreatesTheTree) {
  MakeProjectTree("pack");
  ZipFolder("project.pro++", "pack");
  // The log exists before the extraction so that any error the extraction reports is caught and
  // checked as empty.
  ErrorLog log;
  ASSERT_TRUE(ExtractZipFiles("project.pro++", "unpacked/fresh"));
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ((std::set<std::string>{"Well/well.ini", "Well/1000/ASCI/1001.las"}),
            FilesBelow("unpacked/fresh"));
  EXPECT_EQ(ReadBytes("pack/Well/well.ini"), ReadBytes("unpacked/fresh/Well/well.ini"));
  // Compared with == inside EXPECT_TRUE so that a failure does not print both 3 MB strings.
  EXPECT_TRUE(ReadBytes("pack/Well/1000/ASCI/1001.las") ==
              ReadBytes("unpacked/fresh/Well/1000/ASCI/1001.las"));
}

TEST(ZipTest, ExtractReadsArchivesOfOtherToolsWithFolderEntries) {
  MakeProjectTree("pack");
  // Needs the external zip command. Its -r run stores folder entries too, so the empty TEMPLATE
  // folder must be recreated on extraction.
  ASSERT_EQ(0, std::system("cd pack && zip -qr ../tool.zip . >/dev/null 2>&1"));
  ASSERT_TRUE(ExtractZipFiles("tool.zip", "out"));
  EXPECT_TRUE(wxDir::Exists("out/TEMPLATE"));
  EXPECT_EQ(ReadBytes("pack/Well/1000/ASCI/1001.las"), ReadBytes("out/Well/1000/ASCI/1001.las"));
}

TEST(ZipTest, ANonZipFileUnpacksNothing) {
  WriteBytes("notzip.pro++", "this is plain text, not an archive\r\n");
  ErrorLog log;
  // A file that is not an archive still counts as success but unpacks no file.
  EXPECT_TRUE(ExtractZipFiles("notzip.pro++", "out"));
  EXPECT_TRUE(FilesBelow("out").empty());
}

TEST(ZipTest, AMissingArchiveIsReported) {
  ErrorLog log;
  EXPECT_FALSE(ExtractZipFiles("missing.pro++", "out"));
  EXPECT_EQ(std::vector<std::string>{"Can not open file 'missing.pro++'."}, log.errors);
  // The target folder is created only once the archive opens, so a missing archive leaves no empty
  // "out".
  EXPECT_FALSE(wxFileName::Exists("out"));
}

TEST(ZipTest, EntriesPointingOutsideAreRefused) {
  const std::string absolute = std::string(wxFileName::GetCwd().fn_str()) + "/absolute.txt";
  // Four names leave the target, each by a leading "..", by ".." past the root, as a folder entry,
  // or as an absolute path. The last two only climb back inside their own folder. The target sits
  // one level inside "box", so an entry escaping by one ".." would land where FilesBelow("box")
  // sees it.
  WriteZip("hostile.zip", {{"../up.txt", "1"},
                           {"a/../../up2.txt", "2"},
                           {"../evil/", ""},
                           {absolute, "3"},
                           {"ok/inside.txt", "4"},
                           {"b/../also-inside.txt", "5"}});
  ErrorLog log;
  // One refused entry makes the whole extraction report failure, but the safe entries are unpacked
  // all the same, with one error for each refused one.
  EXPECT_FALSE(ExtractZipFiles("hostile.zip", "box/dest"));
  EXPECT_EQ(4u, log.errors.size());
  EXPECT_FALSE(wxFileName::Exists("absolute.txt"));
  EXPECT_EQ((std::set<std::string>{"dest/ok/inside.txt", "dest/also-inside.txt"}),
            FilesBelow("box"))
      << "only the safe entries are unpacked";
  EXPECT_FALSE(wxDir::Exists("box/evil"));
  EXPECT_EQ("4", ReadBytes("box/dest/ok/inside.txt"));
}

// Names are judged part by part, as text and as the bytes an archive
// stores, alike.
TEST(ZipTest, AnEntryNameIsSafeOnlyWhileItStaysBelowItsFolder) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {
      {"a/b.txt", true},    {"./a", true},        {"a/../b", true},  {"a/./..", true},
      {"...", true},        {"a/..b/..c", true},  {"a//b/", true},   {"", false},
      {"/a", false},        {"..", false},        {"../a", false},   {"a/../../b", false},
      {"a//..//..", false}, {"a/./../..", false}, {"./../a", false},
  };
  // Both overloads must agree on every name. "a/./.." ends at the folder itself and is safe;
  // "a//..//.." skips the empty parts and climbs one level above it.
  for (const auto& c : cases) {
    EXPECT_EQ(c.safe, IsSafeEntryName(wxString(c.name))) << c.name;
    EXPECT_EQ(c.safe, IsSafeEntryName(std::string(c.name))) << c.name;
  }
}

// A name is shown as text when it is one; a damaged one (no text, or a
// control character in it) is shown with those bytes escaped. The tests keep
// the "C" locale, as the program does, so a name the entry does not call
// UTF-8 is read as UTF-8 too.
TEST(ZipTest, ADamagedEntryNameIsShownWithItsBytesEscaped) {
  const struct {
    std::string stored;
    bool utf8;
    const char* shown;  // in UTF-8
    bool damaged;
  } cases[] = {
      {"Well/well.ini", false, "Well/well.ini", false},
      {"Bohrung S\u00FCd/a.las", true, "Bohrung S\u00FCd/a.las", false},
      {"Bohrung S\u00FCd/a.las", false, "Bohrung S\u00FCd/a.las", false},
      {"Well/1000/\xE9x/1001.las", true, "Well/1000/\\xE9x/1001.las", true},
      {"Well/1000/\xC1SCI/1001.las", false, "Well/1000/\\xC1SCI/1001.las", true},
      {"cut \xE2\x82", true, "cut \\xE2\\x82", true},
      {"S\u00FCd\xFF", true, "S\u00FCd\\xFF", true},
      {"setting.in\x09", false, "setting.in\\x09", true},
      {"a\x7F", false, "a\\x7F", true},
      {"a\xC2\x85", true, "a\\xC2\\x85", true},
      {std::string("set\0ting.ini", 12), false, "set\\x00ting.ini", true},
      {"", false, "", true},
  };
  // The return value tells whether the name is undamaged, and the text is compared as UTF-8. The
  // empty name counts as damaged yet is shown empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    wxString text;
    EXPECT_EQ(!c.damaged, ZipEntryNameText(c.stored, c.utf8, text));
    EXPECT_EQ(c.shown, testsupport::Utf8(text));
  }
}

TEST(ZipTest, ADamagedEntryIsNotReportedAsUnpacked) {
  {
    // zip is declared after file, so it is destroyed first and finishes the archive before the
    // file stream closes; the block ends both before the bytes are read.
    wxFFileOutputStream file("damaged.zip", "wb");
    wxZipOutputStream zip(file);
    auto* entry = new wxZipEntry("data.txt");
    // Stored uncompressed so that the entry's text appears as it is in the file and can be found
    // and altered.
    entry->SetMethod(wxZIP_METHOD_STORE);
    zip.PutNextEntry(entry);
    zip.Write("hello world, stored as is", 25);
  }
  std::string bytes = ReadBytes("damaged.zip");
  const size_t at = bytes.find("hello world");
  ASSERT_NE(std::string::npos, at);
  // One byte of the entry's data is changed after packing, so the data no longer matches the
  // checksum the archive recorded for it.
  bytes[at] = 'J';
  WriteBytes("damaged.zip", bytes);

  ErrorLog log;
  EXPECT_FALSE(ExtractZipFiles("damaged.zip", "out"));
  EXPECT_EQ(std::vector<std::string>{"Can not read zip entry 'data.txt'."}, log.errors);
}

TEST(ZipTest, AnUnwritableTargetIsReported) {
  WriteZip("one.zip", {{"sub/file.txt", "x"}});
  // A file stands where the entry needs the folder "out/sub", so creating the entry's file fails
  // and is reported by its full target path.
  WriteBytesMakingFolders("out/sub", "a file where a folder is needed");
  ErrorLog log;
  EXPECT_FALSE(ExtractZipFiles("one.zip", "out"));
  ASSERT_EQ(1u, log.errors.size());
  EXPECT_EQ("Can not create file 'out/sub/file.txt'.", log.errors[0]);
}
