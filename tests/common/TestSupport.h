#pragma once
#include <wx/string.h>

namespace testsupport {
// A fixture file below tests/data/.
wxString TestDataPath(const wxString& name);
// A file below the source runtime/ folder (tests run in a copy of it).
wxString RuntimeSourcePath(const wxString& name);
}  // namespace testsupport
