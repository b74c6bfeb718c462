// Paths of the files the program finds in its working folder, and of the
// files it writes.
#pragma once

#include <wx/string.h>

// Finds a runtime file below the working folder whatever the letter case of
// each folder and file name ("Data/x" finds "data/x"); returns the path as
// given when nothing matches, so callers report the name they asked for.
wxString RuntimePath(const wxString& relative);

// The path with the extension (".png") added when its file name lacks it, in
// any letter case; an empty path stays empty.
wxString WithExtension(const wxString& path, const wxString& extension);
