/*
 * Finds xdg-open in the absolute folders of a PATH-style list and starts it on the help file with
 * an argument vector, without a shell and without waiting. ShowHelpFile checks the file first and
 * the viewer second, and ends each failure in a message box. It then gives the launcher a callback
 * that reports a nonzero exit if the viewer ends within the failure window. The exit status
 * reaches that callback through an ExitWatcher, which deletes itself once the program has ended.
 */
#include "HelpViewer.h"

#include <wx/filename.h>
#include <wx/process.h>
#include <wx/time.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <vector>

#include "BasicUI.h"
#include "function.h"

namespace {

// A viewer that fails does so at once; one that ends later ran a browser the
// user has closed again, whatever it returned.
const long kViewerFailureMillis = 15000;

// Hands the exit status of a started program on, then goes.
class ExitWatcher : public wxProcess {
 public:
  explicit ExitWatcher(ExitHandler handler) : handler_(std::move(handler)) {}
  void OnTerminate(int, int status) override {
    // The handler is moved into a local before delete this, so it can still be called once the
    // watcher is gone.
    const ExitHandler handler = std::move(handler_);
    delete this;
    if (handler) handler(status);
  }

 private:
  ExitHandler handler_;
};

}  // namespace

wxString HelpFilePath() { return RuntimePath("doc/stravik++.html"); }

wxString FindHelpViewer(const wxString& searchPath) {
  wxString folders = searchPath;
  if (folders.empty()) wxGetEnv("PATH", &folders);
  // wxTOKEN_STRTOK drops empty tokens, so "a::b" or a leading ":" yields no empty folder name.
  wxStringTokenizer tokens(folders, ":", wxTOKEN_STRTOK);
  while (tokens.HasMoreTokens()) {
    const wxString folder = tokens.GetNextToken();
    if (!wxFileName::DirName(folder).IsAbsolute()) continue;
    wxFileName candidate(folder, "xdg-open");
    if (candidate.FileExists() && candidate.IsFileExecutable()) return candidate.GetFullPath();
  }
  return wxString();
}

wxArrayString HelpViewerArguments(const wxString& viewer, const wxString& file) {
  wxArrayString argv;
  argv.Add(viewer);
  argv.Add(file);
  return argv;
}

bool LaunchDetached(const wxArrayString& argv, const ExitHandler& onExit) {
  if (argv.empty()) return false;
  // The wide buffers must outlive the wxExecute call because pointers holds only their data, and
  // the array ends in nullptr as an argument list must.
  std::vector<wxWCharBuffer> buffers;
  for (const wxString& arg : argv) buffers.push_back(arg.wc_str());
  std::vector<const wchar_t*> pointers;
  for (const wxWCharBuffer& buffer : buffers) pointers.push_back(buffer.data());
  pointers.push_back(nullptr);
  // With no onExit, no watcher is made and wxExecute gets null, so nothing reports the program's
  // end.
  auto* watcher = onExit ? new ExitWatcher(onExit) : nullptr;
  if (wxExecute(pointers.data(), wxEXEC_ASYNC, watcher) > 0) return true;
  // A start that returns 0 leaves the watcher unused, so it is freed here.
  delete watcher;
  return false;
}

bool ShowHelpFile(const wxString& path) {
  return ShowHelpFile(path, FindHelpViewer(), LaunchDetached);
}

bool ShowHelpFile(const wxString& path, const wxString& viewer, const ProgramLauncher& launch) {
  // An absolute path can never be read by the viewer as one of its options.
  wxFileName file(path);
  file.MakeAbsolute();
  const wxString fullPath = file.GetFullPath();
  if (path.empty() || !file.FileExists()) {
    BasicUI::ShowMessageBox("The help file could not be found:\n" + fullPath);
    return false;
  }
  if (viewer.empty()) {
    BasicUI::ShowMessageBox(
        "No program to show the help file was found (xdg-open is not installed).\n"
        "Please open this file in a web browser:\n" +
        fullPath);
    return false;
  }
  // Taken before the launch so that the callback can tell how long the viewer ran.
  const wxLongLong started = wxGetLocalTimeMillis();
  auto ended = [fullPath, started](int status) {
    // Example: xdg-open ending with status 3 after 2000 ms is reported, while the same status
    // after 20000 ms, or status 0 at any time, is not.
    if (status == 0 || wxGetLocalTimeMillis() - started > kViewerFailureMillis) return;
    BasicUI::ShowMessageBox(
        "The help file could not be shown: no web browser or other program for it was found.\n"
        "Please open this file in a web browser:\n" +
        fullPath);
  };
  // A null launcher counts the same as a failed start.
  if (!launch || !launch(HelpViewerArguments(viewer, fullPath), ended)) {
    BasicUI::ShowMessageBox(
        "The help viewer could not be started.\nPlease open this file in a web browser:\n" +
        fullPath);
    return false;
  }
  return true;
}
