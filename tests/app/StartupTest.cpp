// Start-up: the scratch folder, the splash window and the real program.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "FrameFixture.h"
#include "Resources.h"
#include "ScratchFolder.h"
#include "X11Windows.h"
#include "mySplash.h"

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

bool IsEmptyRealFolder(const fs::path& path) {
  return fs::is_directory(fs::symlink_status(path)) && fs::is_empty(path);
}

// A folder outside the working folder that the cleanup must never reach.
class StartupScratchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/stravik-outside-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    outside = pattern;
    Touch(outside / "keep.txt");
    fs::create_directory(outside / "inner");
    Touch(outside / "inner" / "keep.txt");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(outside, ec);
  }
  void ExpectOutsideIntact() {
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(outside / "inner" / "keep.txt"));
  }
  fs::path outside;
};

}  // namespace

TEST_F(StartupScratchTest, MissingFolderIsCreatedEmpty) {
  ASSERT_FALSE(fs::exists("TEMP"));
  EXPECT_TRUE(ResetScratchFolder("TEMP"));
  EXPECT_TRUE(IsEmptyRealFolder("TEMP"));
}

TEST_F(StartupScratchTest, FilesAndSubfoldersAreRemoved) {
  fs::create_directories("TEMP/a/b");
  Touch("TEMP/one.las");
  Touch("TEMP/a/b/two.tmp");
  EXPECT_TRUE(ResetScratchFolder("TEMP"));
  EXPECT_TRUE(IsEmptyRealFolder("TEMP"));
}

TEST_F(StartupScratchTest, LinksInsideAreRemovedButNotFollowed) {
  fs::create_directories("TEMP/deeper");
  fs::create_directory_symlink(outside, "TEMP/to-outside");
  fs::create_directory_symlink(outside, "TEMP/deeper/to-outside");
  fs::create_symlink(outside / "keep.txt", "TEMP/file-link");
  EXPECT_TRUE(ResetScratchFolder("TEMP"));
  EXPECT_TRUE(IsEmptyRealFolder("TEMP"));
  ExpectOutsideIntact();
}

TEST_F(StartupScratchTest, FolderThatIsALinkIsReplacedNotEmptied) {
  fs::create_directory_symlink(outside, "TEMP");
  EXPECT_TRUE(ResetScratchFolder("TEMP"));
  EXPECT_TRUE(IsEmptyRealFolder("TEMP"));
  ExpectOutsideIntact();
}

TEST_F(StartupScratchTest, FileInItsPlaceIsReplaced) {
  Touch("TEMP");
  EXPECT_TRUE(ResetScratchFolder("TEMP"));
  EXPECT_TRUE(IsEmptyRealFolder("TEMP"));
}

TEST_F(StartupScratchTest, NewFolderIsNeverWorldWritable) {
  const mode_t previous = umask(0);
  const bool made = ResetScratchFolder("TEMP");
  umask(previous);
  ASSERT_TRUE(made);
  struct stat info;
  ASSERT_EQ(stat("TEMP", &info), 0);
  EXPECT_EQ(info.st_mode & S_IWOTH, 0u);
  EXPECT_NE(info.st_mode & S_IWUSR, 0u);
}

// The main window resets the scratch folder of its working folder.
TEST(StartupFrameTest, MainWindowEmptiesTheScratchFolder) {
  fs::create_directories("TEMP/left/over");
  Touch("TEMP/left/over/file");
  auto* frame = new Stravik2Frame(nullptr);
  EXPECT_TRUE(IsEmptyRealFolder("TEMP"));
  frame->Destroy();
  wxTheApp->ProcessIdle();
}

TEST(StartupSplashTest, SplashIsTheShapedPictureCentredOnScreen) {
  const wxBitmap picture = LoadResourceBitmap("splash");
  ASSERT_TRUE(picture.IsOk());
  ASSERT_EQ(picture.GetSize(), wxSize(621, 344));
  auto* splash = new mySplash(nullptr);
  EXPECT_EQ(splash->GetTitle(), "Stravik++");
  EXPECT_EQ(splash->GetName(), "frame");
  EXPECT_EQ(splash->GetSize(), picture.GetSize());
  EXPECT_EQ(splash->GetParent(), nullptr);
  const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
  const wxPoint expected((screen.width - 621) / 2, (screen.height - 344) / 2);
  EXPECT_NEAR(splash->GetPosition().x, expected.x, 1);
  EXPECT_NEAR(splash->GetPosition().y, expected.y, 1);
  delete splash;
}

// The program blocks right after showing the splash, so the picture must be
// on the screen before that, not at the next turn of the event loop. It reads
// the screen itself, so it runs while no other test has windows there.
TEST(StartupSplashOnScreenTest, PictureIsOnTheScreenBeforeThePause) {
  const wxImage picture = LoadResourceBitmap("splash").ConvertToImage();
  ASSERT_TRUE(picture.IsOk());
  auto* splash = new mySplash(nullptr);
  splash->Show();
  splash->PaintNow();
  const wxPoint origin = splash->GetScreenPosition();
  wxBitmap grab(picture.GetWidth(), picture.GetHeight());
  {
    wxScreenDC screen;
    wxMemoryDC memory(grab);
    memory.Blit(0, 0, grab.GetWidth(), grab.GetHeight(), &screen, origin.x, origin.y);
  }
  delete splash;
  const wxImage shown = grab.ConvertToImage();
  // Sample the middle of the picture, away from its transparent border.
  for (const wxPoint& p : {wxPoint(310, 172), wxPoint(100, 100), wxPoint(500, 250)}) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    EXPECT_NEAR(shown.GetRed(p.x, p.y), picture.GetRed(p.x, p.y), 8);
    EXPECT_NEAR(shown.GetGreen(p.x, p.y), picture.GetGreen(p.x, p.y), 8);
    EXPECT_NEAR(shown.GetBlue(p.x, p.y), picture.GetBlue(p.x, p.y), 8);
  }
}

// Starts the built program in a working folder, waits for its main window
// and closes it through the window's close request, as a user would.
TEST(StartupProgramTest, StartsIgnoringItsArgumentsShowsItsMainWindowAndCloses) {
  const std::string program = std::string(STRAVIK_BINARY_DIR) + "/app/stravik++";
  ASSERT_TRUE(fs::exists(program)) << program;
  ASSERT_NE(getenv("DISPLAY"), nullptr);
  // The command line is never read: neither the toolkit's switches nor a file.
  std::string help = "--help", file = "project.pro++";
  char* const argv[] = {const_cast<char*>(program.c_str()), help.data(), file.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);

  using Clock = std::chrono::steady_clock;
  const auto waitFor = [&](auto condition, std::chrono::seconds limit) {
    for (const auto end = Clock::now() + limit; Clock::now() < end;) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  };
  int status = 0;
  bool exited = false;
  const auto hasExited = [&] {
    if (!exited && waitpid(pid, &status, WNOHANG) == pid) exited = true;
    return exited;
  };
  // The main window is larger than the splash and has the same title.
  const bool shown =
      waitFor([&] { return hasExited() || x11windows::HasWindow("Stravik++", 800, 600, pid); },
              std::chrono::seconds(60));
  EXPECT_TRUE(shown && !exited) << "no main window appeared";
  if (shown && !exited) {
    EXPECT_TRUE(IsEmptyRealFolder("TEMP"));
    EXPECT_TRUE(x11windows::RequestClose("Stravik++", 800, 600, pid));
    waitFor(hasExited, std::chrono::seconds(30));
  }
  if (!hasExited()) {
    ADD_FAILURE() << "the program did not end after its window was closed";
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return;
  }
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
