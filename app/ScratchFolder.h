// The scratch folder "TEMP" in the working folder, emptied at every start.
#pragma once

#include <wx/string.h>

// Removes the folder at path with everything in it and creates it again,
// empty. Symbolic links met on the way are removed as links: nothing outside
// the folder is touched. The new folder gets the user's default permissions
// but never write access for others. False when it could not be made empty.
bool ResetScratchFolder(const wxString& path);
