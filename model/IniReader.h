// Reads key=value files. Keys may repeat; the first one counts.
#pragma once

#include <wx/string.h>

#include <vector>

class IniReader {
 public:
  explicit IniReader(const wxString& filePath);

  // A missing file leaves the lists as they are; an unreadable one empties them.
  void Load();
  wxString GetValue(const wxString& key, const wxString& defaultValue) const;

  std::vector<wxString> keys;
  std::vector<wxString> values;
  wxString path;
};
