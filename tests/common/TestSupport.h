#pragma once
#include <wx/string.h>

#include <string>

namespace testsupport {
// A fixture file below tests/data/.
wxString TestDataPath(const wxString& name);
// A file below the source runtime/ folder (tests run in a copy of it).
wxString RuntimeSourcePath(const wxString& name);

// The file's exact bytes; empty when it cannot be read.
std::string ReadBytes(const wxString& path);
// Replaces the file by exactly these bytes; a file that cannot be opened
// fails the test, since what follows would test the wrong input.
void WriteBytes(const wxString& path, const std::string& bytes);
// The same, making the folders of the path first.
void WriteBytesMakingFolders(const wxString& path, const std::string& bytes);

std::string Utf8(const wxString& text);
}  // namespace testsupport
