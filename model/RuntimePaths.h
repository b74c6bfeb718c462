// Paths of the files the program finds in its working folder, and of the
// files it writes.
#pragma once

#include <wx/string.h>

// Finds a runtime file below the working folder whatever the letter case of
// each folder and file name ("Data/x" finds "data/x"). Where a part is
// missing, the folders found so far are kept and the rest is as given, so a
// file about to be written lands in the folder that is there ("Data/new"
// gives "data/new"), and a file not found is reported where it was looked
// for.
wxString RuntimePath(const wxString& relative);

// The path with the extension (".png") added when its file name lacks it, in
// any letter case; an empty path stays empty.
wxString WithExtension(const wxString& path, const wxString& extension);

// The tool database's picture list and record file, which every reader and
// writer of the database takes from here.
wxString ToolDBImageListPath();
wxString ToolDBRecordPath();
