#include "IniReader.h"

#include <wx/filefn.h>

#include "function.h"

IniReader::IniReader(const wxString& filePath) : path(filePath) { Load(); }

void IniReader::Load() {
  if (!wxFileExists(path)) return;
  keys.clear();
  values.clear();
  wxString text;
  if (!ReadTextFile(path, text)) return;
  for (wxString line : SplitLines(text)) {
    line.Trim(true).Trim(false);
    if (line.StartsWith("//")) continue;
    wxString key = line.BeforeFirst('=');
    // Only the text up to a second "=" belongs to the value.
    wxString value = line.AfterFirst('=').BeforeFirst('=');
    keys.push_back(key.Trim(true).Trim(false));
    values.push_back(value.Trim(true).Trim(false));
  }
}

wxString IniReader::GetValue(const wxString& key, const wxString& defaultValue) const {
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return values[i];
  return defaultValue;
}
