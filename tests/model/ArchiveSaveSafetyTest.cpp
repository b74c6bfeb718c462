/*
 * Checks that saving a project archive never harms what is already on disk. A save replaces the
 * archive through a temporary file beside it and keeps the archive before it as one ".bak". A
 * failed save, a folder at the backup name or a target that cannot hold a file leaves archive and
 * backup untouched and returns a message beginning "Unable to save the project". The tests also
 * check that scratch folders are distinct and owner-only and that removing them does not follow
 * links. They check that a save removes the temporary files left by killed saves of the same
 * target, and only those. The tests use POSIX calls (fork, symlink, stat) directly.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "ArchiveTestSupport.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "TempFolder.h"
#include "TestSupport.h"

using namespace archivetest;

namespace {

// Projects built with different well names give different archive bytes, so it is visible which
// save produced the archive.
Project NamedProject(const wxString& wellName) {
  Project project;
  project.wells = {Well(wellName, 1, 2)};
  return project;
}

// The files a save may leave in the working folder.
std::set<std::string> ProjectFiles() {
  // Collects names anywhere under the working folder that contain ".pro++" or start with
  // "folder.", covering the archive, its ".tmp" and ".bak" names, and debris of a save aimed at
  // "folder".
  std::set<std::string> files;
  for (const std::string& name : TreeBelow("."))
    if (name.find(".pro++") != std::string::npos || name.rfind("folder.", 0) == 0)
      files.insert(name);
  return files;
}

// Saves, and checks that the progress ends at 100 whatever the outcome.
bool Save(const Project& project, const wxString& path, wxString* error = nullptr) {
  // Every save, even a failed one, must report its last step as (100, "").
  RecordingProgress progress;
  const bool saved = SaveProjectArchive(project, path, progress, error);
  EXPECT_FALSE(progress.steps.empty());
  if (!progress.steps.empty()) {
    EXPECT_EQ(std::make_pair(100, wxString()), progress.steps.back());
  }
  return saved;
}

}  // namespace

TEST(ArchiveSaveSafety, EachSaveKeepsThePreviousArchiveAsBackup) {
  ScopedTempDir temp("tmp");
  ASSERT_TRUE(Save(NamedProject("First"), "field.pro++"));
  const std::string first = ReadBytes("field.pro++");
  ASSERT_TRUE(Save(NamedProject("Second"), "field.pro++"));
  const std::string second = ReadBytes("field.pro++");
  EXPECT_NE(first, second);
  EXPECT_EQ(first, ReadBytes("field.pro++.bak"));

  // One generation only; a leftover ".tmp" of an earlier save is no obstacle.
  WriteBytes("field.pro++.tmp", "left over from a crash");
  ASSERT_TRUE(Save(NamedProject("Third"), "field.pro++"));
  EXPECT_EQ(second, ReadBytes("field.pro++.bak"));
  EXPECT_FALSE(wxFileExists("field.pro++.tmp"));
  EXPECT_TRUE(UnzipAccepts("field.pro++"));
  // After three saves only the archive and its backup remain.
  EXPECT_EQ((std::set<std::string>{"field.pro++", "field.pro++.bak"}), ProjectFiles());
}

// Whatever step fails, the archive and its backup stay exactly as they were,
// also when the failing save is repeated.
TEST(ArchiveSaveSafety, AFailedSaveLeavesTheArchiveAndBackupAlone) {
  // Captures the errors shown to the user during the test.
  testsupport::ErrorLog log;
  ScopedTempDir temp("tmp");
  ASSERT_TRUE(Save(NamedProject("Old"), "field.pro++"));
  ASSERT_TRUE(Save(NamedProject("Good"), "field.pro++"));
  const std::string good = ReadBytes("field.pro++");
  const std::string backup = ReadBytes("field.pro++.bak");

  const struct {
    const char* what;
    void (*breakIt)();
    void (*mendIt)();
  } cases[] = {
      {"the new archive cannot be written",
       [] { wxFileName::Mkdir("field.pro++.tmp", 0777, wxPATH_MKDIR_FULL); },
       [] { wxFileName::Rmdir("field.pro++.tmp"); }},
      {"the scratch folder cannot be made", [] { setenv("TMPDIR", "/proc", 1); }, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTempDir sandbox("tmp");
    c.breakIt();
    // The save runs twice, so the first failure must not have rotated the good archive into the
    // backup or left anything that changes the second outcome.
    for (int attempt = 0; attempt < 2; ++attempt) {
      wxString error;
      EXPECT_FALSE(Save(NamedProject("New"), "field.pro++", &error));
      EXPECT_TRUE(error.StartsWith("Unable to save the project")) << error;
      EXPECT_EQ(good, ReadBytes("field.pro++"));
      EXPECT_EQ(backup, ReadBytes("field.pro++.bak"));
    }
    c.mendIt();
    // After mending, no temporary archive is left behind.
    EXPECT_FALSE(wxFileExists("field.pro++.tmp"));
  }
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}

TEST(ArchiveSaveSafety, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
  ScopedTempDir temp("tmp");
  WriteBytes("victim.txt", "precious");
  // The temporary name is a link to another file. The save must replace the link rather than write
  // through it, and afterwards nothing, not even a dangling link, may remain at that name.
  ASSERT_EQ(0, symlink("victim.txt", "field.pro++.tmp"));
  ASSERT_TRUE(Save(NamedProject("W"), "field.pro++"));
  EXPECT_EQ("precious", ReadBytes("victim.txt"));
  EXPECT_TRUE(UnzipAccepts("field.pro++"));
  EXPECT_FALSE(wxFileName::Exists("field.pro++.tmp", wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));
}

TEST(ArchiveSaveSafety, TheBackupNameTakenByAFolderStopsTheSave) {
  testsupport::ErrorLog log;
  ScopedTempDir temp("tmp");
  ASSERT_TRUE(Save(NamedProject("Good"), "field.pro++"));
  const std::string good = ReadBytes("field.pro++");
  // A non-empty folder at the backup name cannot be replaced, so the save must stop before
  // touching the archive.
  wxFileName::Mkdir("field.pro++.bak/inside", 0777, wxPATH_MKDIR_FULL);
  wxString error;
  EXPECT_FALSE(Save(NamedProject("New"), "field.pro++", &error));
  EXPECT_EQ(good, ReadBytes("field.pro++"));
  EXPECT_TRUE(wxDirExists("field.pro++.bak/inside"));
  EXPECT_FALSE(wxFileExists("field.pro++.tmp"));
  // The error log must hold exactly this one message, naming the backup, the target and the system
  // error.
  EXPECT_EQ(log.errors,
            (std::vector<std::string>{"Cannot keep the previous file as \"field.pro++.bak\" to "
                                      "replace \"field.pro++\": Is a directory."}));
}

TEST(ArchiveSaveSafety, ATargetThatCannotHoldAnArchiveIsRefused) {
  testsupport::ErrorLog log;
  ScopedTempDir temp("tmp");
  wxFileName::Mkdir("folder/inside", 0777, wxPATH_MKDIR_FULL);
  // A target under a missing folder, a name taken by a folder, and an empty name.
  const char* targets[] = {"missing/field.pro++", "folder", ""};
  for (const char* target : targets) {
    SCOPED_TRACE(target);
    wxString error;
    EXPECT_FALSE(Save(NamedProject("W"), target, &error));
    EXPECT_TRUE(error.StartsWith("Unable to save the project")) << error;
  }
  // The save makes no missing parent folders.
  EXPECT_FALSE(wxDirExists("missing"));
  EXPECT_TRUE(ProjectFiles().empty());
  EXPECT_TRUE(wxDirExists("folder/inside"));
  EXPECT_TRUE(TreeBelow(temp.path).empty());
  // Only the missing folder produces a logged error; the other two targets are refused through the
  // returned message alone.
  EXPECT_EQ(log.errors,
            (std::vector<std::string>{
                "Cannot write the file \"missing/field.pro++\": No such file or directory."}));
}

TEST(ArchiveSaveSafety, ScratchFoldersArePrivateAndUnpredictable) {
  ScopedTempDir temp("tmp");
  TempFolder first;
  TempFolder second;
  ASSERT_TRUE(first.Create("Temp"));
  ASSERT_TRUE(second.Create("Temp"));
  EXPECT_NE(first.GetPath(), second.GetPath());
  for (const TempFolder* folder : {&first, &second}) {
    // Both folders sit directly in TMPDIR under a name starting with the given prefix, and only
    // the owner may read, write or enter them.
    EXPECT_TRUE(folder->GetPath().StartsWith(temp.path + "/Temp")) << folder->GetPath();
    struct stat info;
    ASSERT_EQ(0, stat(folder->GetPath().fn_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777u);
  }

  // Removal takes links away without following them.
  WriteBytesMakingFolders("outside/keep.txt", "keep");
  WriteBytesMakingFolders(first.GetPath() + "/sub/file.txt", "x");
  ASSERT_EQ(0, symlink(wxString(wxFileName::GetCwd() + "/outside").fn_str(),
                       wxString(first.GetPath() + "/sub/link").fn_str()));
  // The link inside first points outside the temporary area; Remove must delete the link and leave
  // the file it points to.
  first.Remove();
  EXPECT_EQ("keep", ReadBytes("outside/keep.txt"));
  EXPECT_EQ((std::set<std::string>{wxFileName(second.GetPath()).GetFullName().ToStdString()}),
            TreeBelow(temp.path));

  // Under /proc, Create fails and leaves the path empty.
  setenv("TMPDIR", "/proc", 1);
  TempFolder impossible;
  EXPECT_FALSE(impossible.Create("Temp"));
  EXPECT_TRUE(impossible.GetPath().empty());
}

namespace {

// A process that wrote the temporary archive beside base and was killed
// before it finished, as kill -9 leaves it: the file named by its pid stays.
pid_t KilledWriter(const std::string& base) {
  // The child writes the start of an archive at "<base>.~<pid>-0" and then kills itself. The
  // parent reaps it and expects death by signal, so the returned pid names no running process.
  const pid_t child = fork();
  if (child == 0) {
    char name[4096];
    snprintf(name, sizeof name, "%s.~%ld-0", base.c_str(), static_cast<long>(getpid()));
    // O_EXCL makes the child create the file rather than write into one already there.
    const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) (void)!write(fd, "PK\3\4 half an archive", 20);
    raise(SIGKILL);
    // Reached only if raise returns.
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  return child;
}

}  // namespace

TEST(ArchiveSaveSafety, ASaveRemovesWhatAKilledSaveOfThatFileLeft) {
  ScopedTempDir temp("tmp");
  const pid_t dead = KilledWriter("field.pro++.tmp");
  // The file the killed child left, named by its pid and number 0.
  const std::string leftover = "field.pro++.tmp.~" + std::to_string(dead) + "-0";
  ASSERT_TRUE(wxFileExists(leftover));
  // A save that still runs in another process keeps its file.
  const pid_t running = fork();
  if (running == 0) {
    pause();
    _exit(0);
  }
  const std::string live = "field.pro++.tmp.~" + std::to_string(running) + "-4";
  const std::string deadPid = std::to_string(dead);
  // Names of other files, or of another form, are not this save's debris.
  const std::vector<std::string> kept = {
      live,
      "other.pro++.tmp.~" + deadPid + "-0",
      "field.pro++.~" + deadPid + "-0",
      "field.pro++.tmp.~" + deadPid + "-0x",
      "field.pro++.tmp.~" + deadPid + "-",
      "field.pro++.tmp.~" + deadPid,
      "field.pro++.tmp.~-" + deadPid + "-1",
      "field.pro++.tmp.~+" + deadPid + "-1",
      "xfield.pro++.tmp.~" + deadPid + "-0",
      "field.pro++.tmp.~" + deadPid + "-0.bak",
  };
  for (const std::string& name : kept) WriteBytes(name, "not debris");
  // Nor are a folder and a link of that form: a save writes plain files.
  // (Unlinking cannot take a folder, so the link is what shows a save that
  // removed whatever bears the name.)
  const std::string folder = "field.pro++.tmp.~" + deadPid + "-7";
  ASSERT_TRUE(wxFileName::Mkdir(folder));
  WriteBytes("pointed-at.txt", "not debris");
  const std::string link = "field.pro++.tmp.~" + deadPid + "-8";
  ASSERT_EQ(0, symlink("pointed-at.txt", link.c_str()));

  ASSERT_TRUE(Save(NamedProject("North"), "field.pro++"));
  // The running child is killed and reaped only after the save, so during the save it stood for a
  // live process.
  kill(running, SIGKILL);
  waitpid(running, nullptr, 0);
  // Only the killed save's file is removed; everything else must keep its contents, and the link
  // must remain and still point at an untouched file.
  EXPECT_FALSE(wxFileExists(leftover));
  for (const std::string& name : kept) EXPECT_EQ(ReadBytes(name), "not debris") << name;
  EXPECT_TRUE(wxDirExists(folder));
  EXPECT_TRUE(wxFileName::Exists(link, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
  EXPECT_EQ(ReadBytes("pointed-at.txt"), "not debris");
  EXPECT_TRUE(UnzipAccepts("field.pro++"));
}
