// Help / How To: shows the user guide in the desktop's own viewer.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

// Starts argv[0] with the rest of argv as its arguments, without a shell and
// without waiting for it; false when it could not be started.
using ProgramLauncher = std::function<bool(const wxArrayString& argv)>;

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
bool LaunchDetached(const wxArrayString& argv);

// Opens the help file (a relative path is taken from the working folder) in
// the desktop's viewer and returns at once. When the file or the viewer is
// missing, or the viewer cannot be started, tells the user in a message box
// and returns false.
bool ShowHelpFile(const wxString& path);
// The same with the viewer and the launcher given, so tests start nothing.
bool ShowHelpFile(const wxString& path, const wxString& viewer, const ProgramLauncher& launch);
