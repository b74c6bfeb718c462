// Packing a folder into a zip archive and unpacking one, with the checks an
// archive from elsewhere needs: entries that climb out of the folder, entries
// built to fill the disk, a disk too small for what the archive states.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>

// False when any file could not be packed or the archive not be written
// whole; the packing still goes on with what it can do.
bool ZipFolder(const wxString& archivePath, const wxString& folder);
bool ExtractZipFiles(const wxString& archivePath, const wxString& folder);
// Whether an archive's entry name stays below the folder it is unpacked
// into: not absolute, and no ".." climbing above its start.
bool IsSafeEntryName(const wxString& name);
// The same for a name of plain ASCII bytes as the archive stores it.
bool IsSafeEntryName(const std::string& name);
// Whether bytes unpacked from the archive below folder fit on its disk; when
// not, refusal (when given) says why, or else the user is shown an error.
bool FitsOnDisk(const wxString& archivePath, const wxString& folder, uint64_t bytes,
                wxString* refusal = nullptr);
// The memory the machine can still give this program, in bytes: what the
// system reports available, within the process's address-space limit.
uint64_t AvailableMemory();
// Whether an entry unpacks to more than a thousand times its packed size,
// past a few megabytes: an entry built to fill the disk.
bool ZipEntryOutOfProportion(uint64_t size, uint64_t compressedSize);
