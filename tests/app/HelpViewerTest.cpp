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

// Exact bytes: the stand-in viewer below is a shell script.
void WriteFile(const wxString& path, const wxString& text) {
  wxFFile file(path, "wb");
  ASSERT_TRUE(file.IsOpened());
  ASSERT_TRUE(file.Write(text, wxConvUTF8));
}

wxString ReadFile(const wxString& path) {
  wxFFile file(path, "rb");
  wxString text;
  if (file.IsOpened()) file.ReadAll(&text, wxConvUTF8);
  return text;
}

wxString Absolute(const wxString& path) {
  wxFileName name(path);
  name.MakeAbsolute();
  return name.GetFullPath();
}

}  // namespace

TEST(HelpViewer, HandsTheViewerTheAbsoluteFileAsOneArgument) {
  const wxString file = "my guide; $(touch pwned) -x.html";
  WriteFile(file, "<html></html>");
  std::vector<wxArrayString> calls;
  auto record = [&](const wxArrayString& argv) {
    calls.push_back(argv);
    return true;
  };
  EXPECT_TRUE(ShowHelpFile(file, "/usr/bin/xdg-open", record));
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ(calls[0].size(), 2u);
  EXPECT_EQ(calls[0][0], "/usr/bin/xdg-open");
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
    int expectedLaunches;
    const char* message;
  };
  const Case cases[] = {
      {"missing file", false, "/usr/bin/xdg-open", true, 0, "could not be found"},
      {"no viewer", true, "", true, 0, "xdg-open is not installed"},
      {"viewer fails", true, "/usr/bin/xdg-open", false, 1, "could not be started"},
  };
  WriteFile("guide.html", "<html></html>");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const wxString file = c.fileExists ? "guide.html" : "nothing-here.html";
    int launches = 0;
    auto launch = [&](const wxArrayString&) {
      ++launches;
      return c.launchWorks;
    };
    bool shown = true;
    wxTEST_DIALOG(shown = ShowHelpFile(file, c.viewer, launch), ExpectMessage(c.message));
    EXPECT_FALSE(shown);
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
  wxSetEnv("PATH", wxGetCwd() + "/empty");
  bool shown = true;
  wxTEST_DIALOG(shown = ShowHelpFile(HelpFilePath()), ExpectMessage("xdg-open is not installed"));
  wxSetEnv("PATH", path);
  EXPECT_FALSE(shown);
}

TEST(HelpViewer, FindsTheViewerOnlyAsAnExecutableInAnAbsoluteFolder) {
  const wxString cwd = wxGetCwd();
  for (const char* folder : {"plain", "exec", "relative"}) ASSERT_TRUE(wxMkdir(folder));
  WriteFile("plain/xdg-open", "#!/bin/sh\n");
  WriteFile("exec/xdg-open", "#!/bin/sh\n");
  WriteFile("relative/xdg-open", "#!/bin/sh\n");
  ASSERT_TRUE(wxFileName("exec/xdg-open").SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_EXECUTE));
  ASSERT_TRUE(
      wxFileName("relative/xdg-open").SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_EXECUTE));

  EXPECT_EQ(FindHelpViewer(cwd + "/missing:" + cwd + "/plain:" + cwd + "/exec"),
            cwd + "/exec/xdg-open");
  EXPECT_EQ(FindHelpViewer("relative:" + cwd + "/plain"), "");
  EXPECT_EQ(FindHelpViewer(cwd + "/missing"), "");
}

// A stand-in viewer that writes down its arguments: shows that the help file
// reaches the program unchanged, with nothing in its name run by a shell.
TEST(HelpViewer, StartsTheViewerWithoutAShell) {
  const wxString cwd = wxGetCwd();
  WriteFile("viewer.sh",
            "#!/bin/sh\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
            "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
  ASSERT_TRUE(wxFileName("viewer.sh")
                  .SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE | wxPOSIX_USER_EXECUTE));
  const wxString file = "guide $(touch pwned); *.html";
  WriteFile(file, "<html></html>");

  EXPECT_TRUE(ShowHelpFile(file, cwd + "/viewer.sh", LaunchDetached));

  for (int i = 0; i < 500 && !wxFileExists("args.txt"); ++i) wxMilliSleep(20);
  EXPECT_EQ(ReadFile("args.txt"), Absolute(file) + "\n");
  EXPECT_FALSE(wxFileExists("pwned"));
}

TEST(HelpViewer, ShipsTheUserGuideInTheWorkingFolder) {
  const wxString path = HelpFilePath();
  ASSERT_TRUE(wxFileExists(path)) << path;
  EXPECT_TRUE(ReadFile(path).Contains("<title>Stravik++"));
}
