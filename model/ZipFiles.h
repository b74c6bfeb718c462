// The checks an archive from elsewhere needs before the project reader
// unpacks it: names that are damaged or climb out of the folder, entries
// built to fill the disk, a disk too small for what the archive states.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>

// Whether an archive's entry name stays below the folder it is unpacked
// into: not absolute, and no ".." climbing above its start.
bool IsSafeEntryName(const wxString& name);
// The same for a name of plain ASCII bytes as the archive stores it.
bool IsSafeEntryName(const std::string& name);
// An entry's name as the user reads it: UTF-8 when the entry says so
// (utf8), else the system's encoding or, failing that, UTF-8, which this
// program writes. False when the name is damaged: empty, no text by those
// rules, or holding a control character; text then shows its bytes, those
// that are no character and the control characters as \xNN.
bool ZipEntryNameText(const std::string& stored, bool utf8, wxString& text);
// Whether bytes unpacked from the archive below folder fit on its disk; when
// not, refusal (when given) says why, or else the user is shown an error.
bool FitsOnDisk(const wxString& archivePath, const wxString& folder, uint64_t bytes,
                wxString* refusal = nullptr);
// Whether an entry unpacks to more than a thousand times its packed size,
// past a few megabytes: an entry built to fill the disk.
bool ZipEntryOutOfProportion(uint64_t size, uint64_t compressedSize);
