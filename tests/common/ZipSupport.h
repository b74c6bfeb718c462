// A folder packed into a zip archive and an archive unpacked below a
// folder, for tests that build an archive by hand or look at what a save
// wrote. Unpacking keeps the checks an archive from elsewhere needs: an entry
// that climbs out of the folder is refused, as is one built to fill the disk.
#pragma once

#include <wx/string.h>

namespace testsupport {

// False when any file could not be packed or the archive not be written
// whole; the packing still goes on with what it can do.
bool ZipFolder(const wxString& archivePath, const wxString& folder);
// False when the archive cannot be opened, an entry cannot be read or
// written, or an entry was refused; each is shown to the user as an error.
bool ExtractZipFiles(const wxString& archivePath, const wxString& folder);

}  // namespace testsupport
