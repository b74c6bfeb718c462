// Help / How To: shows the user guide in the desktop's own viewer.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

// Called with a started program's exit status when it ends.
using ExitHandler = std::function<void(int status)>;
// Starts argv[0] with the rest of argv as its arguments, without a shell and
// without waiting for it; false when it could not be started. onExit, when
// set, is called on the GUI thread once the program has ended.
using ProgramLauncher = std::function<bool(const wxArrayString& argv, const ExitHandler& onExit)>;

// The user guide, found in the working folder (doc/stravik++.html).
wxString HelpFilePath();

// The desktop's file opener (xdg-open) found in the folders of searchPath,
// a PATH-style list (the process's PATH when empty); "" when there is none.
// Folders given as relative paths are skipped, so the working folder never
// supplies the program.
wxString FindHelpViewer(const wxString& searchPath = wxString());

// The argument vector that opens the file in the viewer.
wxArrayString HelpViewerArguments(const wxString& viewer, const wxString& file);

// The real launcher: wxExecute with an argument vector, asynchronous.
bool LaunchDetached(const wxArrayString& argv, const ExitHandler& onExit = ExitHandler());

// Opens the help file (a relative path is taken from the working folder) in
// the desktop's viewer and returns at once. When the file or the viewer is
// missing, or the viewer cannot be started, tells the user in a message box
// and returns false. A viewer that soon ends in failure (xdg-open without any
// web browser to hand the file to) has the user told then.
bool ShowHelpFile(const wxString& path);
// The same with the viewer and the launcher given, so tests start nothing.
bool ShowHelpFile(const wxString& path, const wxString& viewer, const ProgramLauncher& launch);
