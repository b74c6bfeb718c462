/*
 * Reads a key=value file through ReadTextLines into three lists kept in step: keys, trimmed values
 * and untrimmed values. A lookup walks the keys in file order, so the first match wins. Load runs
 * from the constructor and empties the lists only when the file exists.
 */
#include "IniReader.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include "BasicUI.h"
#include "function.h"

IniReader::IniReader(const wxString& filePath) : path(filePath) { Load(); }

void IniReader::Load() {
  if (!wxFileExists(path)) return;
  keys.clear();
  values.clear();
  untrimmedValues.clear();
  bool tooMany = false;
  auto take = [this, &tooMany](const wxString& rawLine) {
    wxString line = Trimmed(rawLine);
    // Lines starting with "//" after trimming are comments: they are skipped and not counted
    // against kMaxLines.
    if (line.StartsWith("//")) return true;
    // The check comes before adding, so the lists never pass kMaxLines entries; returning false
    // stops the read.
    if (keys.size() == kMaxLines) {
      tooMany = true;
      return false;
    }
    // A line without "=" becomes a key with an empty value.
    wxString key = line.BeforeFirst('=');
    // Only the text up to a second "=" belongs to the value.
    const wxString untrimmed = rawLine.AfterFirst('=').BeforeFirst('=');
    // For "a = b = c", the key is "a", the value "b" and the untrimmed value " b ".
    keys.push_back(key.Trim(true).Trim(false));
    values.push_back(Trimmed(untrimmed));
    untrimmedValues.push_back(untrimmed);
    return true;
  };
  ReadTextLines(path, take, kMaxLineBytes);
  // A file that was cut short keeps none of the lines it already read.
  if (tooMany) {
    BasicUI::ShowError(wxString::Format("Can not read '%s': it holds more than %s lines.", path,
                                        IntToString(static_cast<long>(kMaxLines))));
    keys.clear();
    values.clear();
    untrimmedValues.clear();
  }
}

wxString IniReader::GetValue(const wxString& key, const wxString& defaultValue) const {
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return values[i];
  return defaultValue;
}

wxString IniReader::GetUntrimmedValue(const wxString& key, const wxString& defaultValue) const {
  // The lists are public, so the loop also stops at the end of untrimmedValues if it is shorter
  // than keys.
  for (size_t i = 0; i < keys.size() && i < untrimmedValues.size(); ++i)
    if (keys[i] == key) return untrimmedValues[i];
  return defaultValue;
}
