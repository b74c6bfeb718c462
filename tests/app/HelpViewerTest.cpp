/*
 * Tests the help viewer: ShowHelpFile hands a help file to a viewer program, FindHelpViewer
 * searches a PATH-style list for xdg-open, and HelpFilePath names the shipped guide. ShowHelpFile
 * takes its launcher as a callable given the argument vector and an ExitHandler, so most tests
 * record or fake launches, and two use LaunchDetached to start real scripts. Every file is made
 * relative to the working folder. Tests that expect message boxes skip without a GUI application,
 * and a failure reported after start arrives through the exit handler, not the return value.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include "ExpectMessage.h"
#include "HelpViewer.h"

namespace {

using testsupport::ExpectMessage;
using testsupport::ExpectMessagePrefix;

// Exact bytes: the stand-in viewer below is a shell script.
void WriteFile(const wxString& path, const wxString& text) {
  // An ASSERT here returns only from WriteFile, not from the calling test, which then goes on
  // after a failed write.
  wxFFile file(path, "wb");
  ASSERT_TRUE(file.IsOpened());
  ASSERT_TRUE(file.Write(text, wxConvUTF8));
}

wxString ReadFile(const wxString& path) {
  wxFFile file(path, "rb");
  wxString text;
  // A missing file gives an empty string, not a failure, so callers can compare before the file
  // exists.
  if (file.IsOpened()) file.ReadAll(&text, wxConvUTF8);
  return text;
}

// MakeAbsolute resolves the relative name against the current working folder, as the code under
// test is expected to.
wxString Absolute(const wxString& path) {
  wxFileName name(path);
  name.MakeAbsolute();
  return name.GetFullPath();
}

}  // namespace

TEST(HelpViewer, HandsTheViewerTheAbsoluteFileAsOneArgument) {
  // A semicolon, a shell command substitution and a word led by a dash, all of which must reach
  // the viewer as one unchanged argument.
  const wxString file = "my guide; $(touch pwned) -x.html";
  WriteFile(file, "<html></html>");
  std::vector<wxArrayString> calls;
  // Records the argv, reports a successful launch and never calls the exit handler.
  auto record = [&](const wxArrayString& argv, const ExitHandler&) {
    calls.push_back(argv);
    return true;
  };
  EXPECT_TRUE(ShowHelpFile(file, "/usr/bin/xdg-open", record));
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ(calls[0].size(), 2u);
  EXPECT_EQ(calls[0][0], "/usr/bin/xdg-open");
  // The argument vector is exactly the viewer's path and the absolute file, nothing more.
  EXPECT_EQ(calls[0][1], Absolute(file));
  EXPECT_TRUE(calls[0][1].StartsWith("/"));
}

TEST(HelpViewer, TellsTheUserWhenItCannotShowTheFile) {
  if (!wxTheApp || !wxTheApp->IsGUI()) GTEST_SKIP() << "message boxes need a GUI application";
  struct Case {
    const char* what;
    bool fileExists;
    const char* viewer;
    bool launchWorks;
    int exitStatus;  // the viewer's, when it starts
    int expectedLaunches;
    bool shown;
    const char* message;
  };
  // The first two cases fail before any launch, the third when the launcher reports failure, and
  // the fourth launches fine, returns true, and only then reports the exit status 3 through the
  // handler.
  const Case cases[] = {
      {"missing file", false, "/usr/bin/xdg-open", true, 0, 0, false,
       "The help file could not be found:\n"},
      {"no viewer", true, "", true, 0, 0, false,
       "No program to show the help file was found (xdg-open is not installed).\n"
       "Please open this file in a web browser:\n"},
      {"viewer fails", true, "/usr/bin/xdg-open", false, 0, 1, false,
       "The help viewer could not be started.\nPlease open this file in a web browser:\n"},
      // xdg-open without any browser to hand the file to ends with 3.
      {"no browser", true, "/usr/bin/xdg-open", true, 3, 1, true,
       "The help file could not be shown: no web browser or other program for it was found.\n"
       "Please open this file in a web browser:\n"},
  };
  WriteFile("guide.html", "<html></html>");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const wxString file = c.fileExists ? "guide.html" : "nothing-here.html";
    int launches = 0;
    auto launch = [&](const wxArrayString&, const ExitHandler& onExit) {
      ++launches;
      // The exit handler is called from inside the launch, so its message appears while
      // wxTEST_DIALOG is still watching.
      if (c.launchWorks && onExit) onExit(c.exitStatus);
      return c.launchWorks;
    };
    // Starts as the opposite of the expected result, so a call that never assigns it fails the
    // check.
    bool shown = !c.shown;
    wxTEST_DIALOG(shown = ShowHelpFile(file, c.viewer, launch),
                  ExpectMessagePrefix(c.message));  // then the file's path
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(launches, c.expectedLaunches);
  }
}

// What Help / How To calls: with no xdg-open on PATH the user is told, and
// nothing is started.
TEST(HelpViewer, HowToWithoutAViewerOnThePathTellsTheUser) {
  if (!wxTheApp || !wxTheApp->IsGUI()) GTEST_SKIP() << "message boxes need a GUI application";
  wxString path;
  wxGetEnv("PATH", &path);
  ASSERT_TRUE(wxMkdir("empty"));
  // A PATH of one empty folder, so no xdg-open can be found on it.
  wxSetEnv("PATH", wxGetCwd() + "/empty");
  bool shown = true;
  wxTEST_DIALOG(shown = ShowHelpFile(HelpFilePath()),
                ExpectMessagePrefix(
                    "No program to show the help file was found (xdg-open is not installed).\n"
                    "Please open this file in a web browser:\n"));  // then the file's path
  // PATH is restored right after the call, so later tests find the original one.
  wxSetEnv("PATH", path);
  EXPECT_FALSE(shown);
}

TEST(HelpViewer, FindsTheViewerOnlyAsAnExecutableInAnAbsoluteFolder) {
  const wxString cwd = wxGetCwd();
  // plain holds a file without execute permission, exec an executable one, and relative an
  // executable one named by a relative path.
  for (const char* folder : {"plain", "exec", "relative"}) ASSERT_TRUE(wxMkdir(folder));
  WriteFile("plain/xdg-open", "#!/bin/sh\n");
  WriteFile("exec/xdg-open", "#!/bin/sh\n");
  WriteFile("relative/xdg-open", "#!/bin/sh\n");
  ASSERT_TRUE(wxFileName("exec/xdg-open").SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_EXECUTE));
  ASSERT_TRUE(
      wxFileName("relative/xdg-open").SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_EXECUTE));

  // The folders are tried in order: missing has no file, plain is not executable, so exec's viewer
  // is returned.
  EXPECT_EQ(FindHelpViewer(cwd + "/missing:" + cwd + "/plain:" + cwd + "/exec"),
            cwd + "/exec/xdg-open");
  // The relative folder is passed over although its file can be run.
  EXPECT_EQ(FindHelpViewer("relative:" + cwd + "/plain"), "");
  EXPECT_EQ(FindHelpViewer(cwd + "/missing"), "");
}

// A stand-in viewer that writes down its arguments: shows that the help file
// reaches the program unchanged, with nothing in its name run by a shell.
TEST(HelpViewer, StartsTheViewerWithoutAShell) {
  const wxString cwd = wxGetCwd();
  // The script writes each argument on its own line to a temporary file and then renames it, so
  // args.txt only ever appears complete.
  WriteFile("viewer.sh",
            "#!/bin/sh\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
            "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
  ASSERT_TRUE(wxFileName("viewer.sh")
                  .SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE | wxPOSIX_USER_EXECUTE));
  const wxString file = "guide $(touch pwned); *.html";
  WriteFile(file, "<html></html>");

  EXPECT_TRUE(ShowHelpFile(file, cwd + "/viewer.sh", LaunchDetached));

  // Polls up to 500 times 20 ms, ten seconds, for the detached viewer to finish.
  for (int i = 0; i < 500 && !wxFileExists("args.txt"); ++i) wxMilliSleep(20);
  EXPECT_EQ(ReadFile("args.txt"), Absolute(file) + "\n");
  // No file named pwned in the working folder, so the command substitution in the file's name
  // never ran.
  EXPECT_FALSE(wxFileExists("pwned"));
}

// A viewer that ends well says nothing; one that ends in failure soon after
// it started (as xdg-open does without a browser) has the user told.
TEST(HelpViewer, AViewerEndingInFailureIsReported) {
  if (!wxTheApp || !wxTheApp->IsGUI()) GTEST_SKIP() << "message boxes need a GUI application";
  const wxString cwd = wxGetCwd();
  WriteFile("guide.html", "<html></html>");
  for (int status : {0, 3}) {
    SCOPED_TRACE(status);
    const wxString script = wxString::Format("viewer%d.sh", status);
    WriteFile(script, wxString::Format("#!/bin/sh\nexit %d\n", status));
    ASSERT_TRUE(wxFileName(script).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_EXECUTE));
    bool ended = false;
    auto launch = [&](const wxArrayString& argv, const ExitHandler& onExit) {
      // Forwards the exit code to ShowHelpFile's handler first, then marks the run as ended.
      return LaunchDetached(argv, [&ended, onExit](int code) {
        onExit(code);
        ended = true;
      });
    };
    auto showAndWait = [&] {
      EXPECT_TRUE(ShowHelpFile("guide.html", cwd + "/" + script, launch));
      // Yield lets the toolkit deliver the child's exit, for up to 500 times 10 ms.
      for (int i = 0; i < 500 && !ended; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
      }
    };
    if (status == 0)
      showAndWait();  // an unexpected message would fail the test
    else
      wxTEST_DIALOG(showAndWait(),
                    ExpectMessagePrefix(
                        "The help file could not be shown: no web browser or other program for it "
                        "was found.\nPlease open this file in a web browser:\n"));  // then the path
    // In both cases the exit handler ran, so a status 0 that showed no message was really seen.
    EXPECT_TRUE(ended);
  }
}

TEST(HelpViewer, ShipsTheUserGuideInTheWorkingFolder) {
  const wxString path = HelpFilePath();
  ASSERT_TRUE(wxFileExists(path)) << path;
  // The shipped file must be the guide itself, its title beginning with the program's name.
  EXPECT_TRUE(ReadFile(path).Contains("<title>Stravik++"));
}
